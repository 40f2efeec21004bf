       IDENTIFICATION DIVISION.
       PROGRAM-ID. LINESTATUS.
      * A line sequential file read to its end closes with "00"; a
      * variable record reports the length of each record read.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT LINE-FILE ASSIGN TO "lines.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
           SELECT VAR-FILE ASSIGN TO "var.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD LINE-FILE.
       01 LINE-REC PIC X(12).
       FD VAR-FILE RECORD IS VARYING IN SIZE FROM 1 TO 20
               DEPENDING ON LEN.
       01 VAR-REC PIC X(20).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 LEN PIC 99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT LINE-FILE.
           DISPLAY "OPEN OUTPUT " FS.
           MOVE "FIRST LINE" TO LINE-REC.
           WRITE LINE-REC.
           DISPLAY "WRITE " FS.
           MOVE "SECOND" TO LINE-REC.
           WRITE LINE-REC.
           DISPLAY "WRITE " FS.
           CLOSE LINE-FILE.
           DISPLAY "CLOSE " FS.
           OPEN INPUT LINE-FILE.
           DISPLAY "OPEN INPUT " FS.
           READ LINE-FILE AT END DISPLAY "EARLY END".
           DISPLAY "READ " FS " [" LINE-REC "]".
           READ LINE-FILE AT END DISPLAY "EARLY END".
           DISPLAY "READ " FS " [" LINE-REC "]".
           READ LINE-FILE AT END DISPLAY "AT END".
           DISPLAY "READ " FS.
           READ LINE-FILE AT END DISPLAY "AT END AGAIN".
           DISPLAY "READ PAST END " FS.
           CLOSE LINE-FILE.
           DISPLAY "CLOSE AFTER END " FS.
           OPEN OUTPUT VAR-FILE.
           MOVE "ABCDEFGHIJKLMNOPQRST" TO VAR-REC.
           MOVE 5 TO LEN.
           WRITE VAR-REC.
           DISPLAY "WRITE 5 " FS.
           MOVE 12 TO LEN.
           WRITE VAR-REC.
           DISPLAY "WRITE 12 " FS.
           CLOSE VAR-FILE.
           MOVE 0 TO LEN.
           OPEN INPUT VAR-FILE.
           READ VAR-FILE.
           DISPLAY "READ " FS " " LEN.
           READ VAR-FILE.
           DISPLAY "READ " FS " " LEN.
           READ VAR-FILE.
           DISPLAY "READ " FS " " LEN.
           CLOSE VAR-FILE.
           STOP RUN.
