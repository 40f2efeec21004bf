       IDENTIFICATION DIVISION.
       PROGRAM-ID. RECORDSEQUENTIAL.
      * ORGANIZATION IS RECORD SEQUENTIAL, as other compilers take it:
      * the plain sequential file of fixed records without line ends,
      * also written without IS and as RECORD SEQUENTIAL alone. The
      * file written through one entry is read back through the others,
      * once as records of twice the size: two records in one, with
      * nothing between them.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT OUT-FILE ASSIGN TO "recordsequential.dat"
               ORGANIZATION IS RECORD SEQUENTIAL
               ACCESS MODE IS SEQUENTIAL
               FILE STATUS IS FS.
           SELECT IN-FILE ASSIGN TO "recordsequential.dat"
               ORGANIZATION RECORD SEQUENTIAL
               FILE STATUS IS FS.
           SELECT PAIR-FILE ASSIGN TO "recordsequential.dat"
               RECORD SEQUENTIAL FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD OUT-FILE.
       01 OUT-REC PIC X(6).
       FD IN-FILE.
       01 IN-REC PIC X(6).
       FD PAIR-FILE.
       01 PAIR-REC PIC X(12).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 COUNTER PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT OUT-FILE
           MOVE "AB" TO OUT-REC
           WRITE OUT-REC
           MOVE "CDE" TO OUT-REC
           WRITE OUT-REC
           MOVE "FGHIJK" TO OUT-REC
           WRITE OUT-REC
           MOVE "L" TO OUT-REC
           WRITE OUT-REC
           CLOSE OUT-FILE
           OPEN INPUT IN-FILE
           PERFORM UNTIL FS NOT = "00"
               READ IN-FILE
                   AT END DISPLAY "END " FS
                   NOT AT END ADD 1 TO COUNTER
                       DISPLAY COUNTER " [" IN-REC "]"
               END-READ
           END-PERFORM
           CLOSE IN-FILE
           OPEN INPUT PAIR-FILE
           PERFORM UNTIL FS NOT = "00"
               READ PAIR-FILE
                   AT END DISPLAY "END " FS
                   NOT AT END DISPLAY "PAIR [" PAIR-REC "]"
               END-READ
           END-PERFORM
           CLOSE PAIR-FILE
           STOP RUN.
