      * DISPLAY and ACCEPT of items and literals with screen attributes
      * at a position: F12 ends the ACCEPT.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CRTITEMS.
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
       01 WS-GREETING PIC X(9) VALUE "Greetings".
       01 WS-DATE PIC 99/99/99 VALUE ZERO.
       01 WS-CURSOR PIC 9(4) VALUE 0.
       01 WS-STATUS PIC X(4) VALUE SPACES.
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY WS-GREETING "!" AT LINE 5 COLUMN 10
               WITH FOREGROUND-COLOR 2.
           DISPLAY "Date:" AT LINE 7 COLUMN 1.
           ACCEPT WS-DATE AT LINE 7 COLUMN 7 WITH UNDERLINE.
           OPEN OUTPUT RESULT-FILE.
           MOVE "DATE" TO R-LABEL.
           MOVE WS-DATE TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "STATUS" TO R-LABEL.
           MOVE WS-STATUS TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "CURSOR" TO R-LABEL.
           MOVE WS-CURSOR TO R-VALUE.
           WRITE RESULT-LINE.
           CLOSE RESULT-FILE.
           STOP RUN.
