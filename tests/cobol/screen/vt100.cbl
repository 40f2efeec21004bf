      * On a terminal without colours (vt100) reverse video is the
      * terminal's own and colours are left out. The CURSOR item set
      * before the ACCEPT starts it at the start of the field that
      * covers line 3 column 14, the second one, where the first key
      * clears the field (cobc starts at column 14 and types over).
       IDENTIFICATION DIVISION.
       PROGRAM-ID. VT100.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           CURSOR IS WS-CURSOR
           CRT STATUS IS WS-STATUS.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           COPY "result-select.cpy".
       DATA DIVISION.
       FILE SECTION.
       COPY "result-record.cpy".
       WORKING-STORAGE SECTION.
       01 WS-FIRST PIC X(5) VALUE "AAAAA".
       01 WS-SECOND PIC X(5) VALUE "BBBBB".
       01 WS-CURSOR PIC 9(4) VALUE 0314.
       01 WS-STATUS PIC X(4) VALUE SPACES.
       SCREEN SECTION.
       01 PAIR-SCREEN.
          05 LINE 1 COLUMN 1 VALUE "Colours" FOREGROUND-COLOR 4
             BACKGROUND-COLOR 7.
          05 LINE 2 COLUMN 1 VALUE "First:".
          05 LINE 2 COLUMN 12 PIC X(5) USING WS-FIRST.
          05 LINE 3 COLUMN 1 VALUE "Second:".
          05 LINE 3 COLUMN 12 PIC X(5) USING WS-SECOND
             REVERSE-VIDEO.
       PROCEDURE DIVISION.
       MAIN-PARA.
           ACCEPT PAIR-SCREEN.
           OPEN OUTPUT RESULT-FILE.
           MOVE "FIRST" TO R-LABEL.
           MOVE WS-FIRST TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "SECOND" TO R-LABEL.
           MOVE WS-SECOND TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "STATUS" TO R-LABEL.
           MOVE WS-STATUS TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "CURSOR" TO R-LABEL.
           MOVE WS-CURSOR TO R-VALUE.
           WRITE RESULT-LINE.
           CLOSE RESULT-FILE.
           STOP RUN.
