      * JUSTIFIED RIGHT fields keep what the operator typed at their
      * right end, without the blanks that follow it in the field as
      * it is shown: a field shown wider than its item, one shown
      * narrower, one of its own size, and an item accepted with a
      * size. cobc 3.1.2 has no SIZE clause in a screen and stores
      * typed text at the left of a JUSTIFIED field ("EF    ").
       IDENTIFICATION DIVISION.
       PROGRAM-ID. JUSTRIGHT.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           COPY "result-select.cpy".
       DATA DIVISION.
       FILE SECTION.
       COPY "result-record.cpy".
       WORKING-STORAGE SECTION.
       01 WS-WIDE PIC X(6) JUSTIFIED RIGHT VALUE SPACES.
       01 WS-NARROW PIC X(6) JUSTIFIED RIGHT VALUE SPACES.
       01 WS-PLAIN PIC X(6) JUSTIFIED RIGHT VALUE SPACES.
       01 WS-ITEM PIC X(6) JUSTIFIED RIGHT VALUE SPACES.
       01 WS-SHOWN.
          05 FILLER PIC X VALUE "[".
          05 WS-SHOWN-VALUE PIC X(6).
          05 FILLER PIC X VALUE "]".
       SCREEN SECTION.
       01 J-SCREEN.
          05 LINE 2 COLUMN 1 VALUE "Wide:".
          05 S-WIDE LINE 2 COLUMN 10 PIC X(6) USING WS-WIDE
             JUSTIFIED RIGHT SIZE 9.
          05 LINE 3 COLUMN 1 VALUE "Narrow:".
          05 S-NARROW LINE 3 COLUMN 10 PIC X(6) USING WS-NARROW
             JUSTIFIED RIGHT SIZE 3.
          05 LINE 4 COLUMN 1 VALUE "Plain:".
          05 S-PLAIN LINE 4 COLUMN 10 PIC X(6) USING WS-PLAIN
             JUSTIFIED RIGHT.
       PROCEDURE DIVISION.
       MAIN-PARA.
           ACCEPT J-SCREEN.
           DISPLAY "Item:" AT LINE 6 COLUMN 1.
           ACCEPT WS-ITEM AT LINE 6 COLUMN 10 WITH SIZE 8.
           OPEN OUTPUT RESULT-FILE.
           MOVE "WIDE" TO R-LABEL.
           MOVE WS-WIDE TO WS-SHOWN-VALUE.
           MOVE WS-SHOWN TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "NARROW" TO R-LABEL.
           MOVE WS-NARROW TO WS-SHOWN-VALUE.
           MOVE WS-SHOWN TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "PLAIN" TO R-LABEL.
           MOVE WS-PLAIN TO WS-SHOWN-VALUE.
           MOVE WS-SHOWN TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "ITEM" TO R-LABEL.
           MOVE WS-ITEM TO WS-SHOWN-VALUE.
           MOVE WS-SHOWN TO R-VALUE.
           WRITE RESULT-LINE.
           CLOSE RESULT-FILE.
           STOP RUN.
