      * A run that ends with a message after a screen statement leaves
      * the screen first: the report of an OPEN that fails without FILE
      * STATUS stays on the terminal once the program has ended, where
      * it would vanish with the screen if written while it was in use.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. OPENFAIL.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           COPY "result-select.cpy".
           SELECT MISSING-FILE ASSIGN TO "no-such-file.dat"
               ORGANIZATION IS LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       COPY "result-record.cpy".
       FD MISSING-FILE.
       01 MISSING-RECORD PIC X(10).
       WORKING-STORAGE SECTION.
       01 WS-CODE PIC X(4) VALUE SPACES.
       SCREEN SECTION.
       01 CODE-SCREEN BLANK SCREEN.
          05 LINE 1 COLUMN 1 VALUE "Code:".
          05 LINE 1 COLUMN 7 PIC X(4) TO WS-CODE.
       PROCEDURE DIVISION.
       MAIN-PARA.
           ACCEPT CODE-SCREEN.
           OPEN OUTPUT RESULT-FILE.
           MOVE "CODE" TO R-LABEL.
           MOVE WS-CODE TO R-VALUE.
           WRITE RESULT-LINE.
           CLOSE RESULT-FILE.
           OPEN INPUT MISSING-FILE.
           DISPLAY "not reached".
           STOP RUN.
