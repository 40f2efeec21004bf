       IDENTIFICATION DIVISION.
       PROGRAM-ID. LSEXTEND.
      * EXTEND of a line sequential file whose last line has no line
      * feed: the first record added starts a line of its own. cobc
      * 3.1.2 writes it onto the end of that last line instead and
      * reads back "OLD2NEW1"; we do not join records.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RAW-FILE ASSIGN TO "lsextend.txt"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS FS.
           SELECT LS-FILE ASSIGN TO "lsextend.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD RAW-FILE.
       01 RAW-REC.
          05 RAW-FIRST PIC X(4).
          05 RAW-FEED  PIC X.
          05 RAW-LAST  PIC X(4).
       FD LS-FILE.
       01 LS-REC PIC X(10).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       PROCEDURE DIVISION.
       MAIN-PARA.
      * Two lines, the second without its line feed.
           OPEN OUTPUT RAW-FILE.
           MOVE "OLD1" TO RAW-FIRST.
           MOVE X"0A" TO RAW-FEED.
           MOVE "OLD2" TO RAW-LAST.
           WRITE RAW-REC.
           CLOSE RAW-FILE.
           OPEN EXTEND LS-FILE.
           DISPLAY "OPEN EXTEND " FS.
           MOVE "NEW1" TO LS-REC.
           WRITE LS-REC.
           MOVE "NEW2" TO LS-REC.
           WRITE LS-REC.
           CLOSE LS-FILE.
      * A file that ends with its line feed gets no other.
           OPEN EXTEND LS-FILE.
           MOVE "NEW3" TO LS-REC.
           WRITE LS-REC.
           CLOSE LS-FILE.
           OPEN INPUT LS-FILE.
           PERFORM UNTIL FS NOT = "00"
               READ LS-FILE
               IF FS = "00" DISPLAY "[" LS-REC "]"
           END-PERFORM.
           DISPLAY "END " FS.
           CLOSE LS-FILE.
           STOP RUN.
