      * A console ACCEPT after a screen statement shows the characters
      * as they are typed, at the cursor where the console DISPLAY left
      * it; Backspace takes one back, and after Enter the next console
      * DISPLAY starts on the next line. A line of Enter alone leaves
      * the item blank. A DISPLAY of several operands writes them in
      * turn at the cursor, and its line end takes the cursor to the
      * next line.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CONSOLELINE.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           COPY "result-select.cpy".
       DATA DIVISION.
       FILE SECTION.
       COPY "result-record.cpy".
       WORKING-STORAGE SECTION.
       01 WS-NAME PIC X(6) VALUE SPACES.
       01 WS-COUNT PIC 9(3) VALUE ZERO.
       01 WS-DONE PIC X VALUE "?".
       01 WS-WAIT PIC X.
       SCREEN SECTION.
       01 TITLE-SCREEN BLANK SCREEN.
          05 LINE 1 COLUMN 1 VALUE "Console lines".
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY TITLE-SCREEN.
           DISPLAY "Name? " WITH NO ADVANCING.
           ACCEPT WS-NAME.
           DISPLAY "Count? " WITH NO ADVANCING.
           ACCEPT WS-COUNT.
           DISPLAY "Thanks " WS-NAME WITH NO ADVANCING.
           ACCEPT WS-DONE.
           DISPLAY "Got " WS-NAME "/" WS-COUNT.
           DISPLAY "Bye" WITH NO ADVANCING.
           ACCEPT WS-WAIT.
           OPEN OUTPUT RESULT-FILE.
           MOVE "NAME" TO R-LABEL.
           MOVE WS-NAME TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "COUNT" TO R-LABEL.
           MOVE WS-COUNT TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "DONE" TO R-LABEL.
           MOVE WS-DONE TO R-VALUE.
           WRITE RESULT-LINE.
           CLOSE RESULT-FILE.
           STOP RUN.
