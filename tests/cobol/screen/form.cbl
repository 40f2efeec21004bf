      * A form with a FROM field shown, a TO field and a USING field
      * entered, labels and colours; Enter ends the ACCEPT. The first key
      * typed into a field clears it, so typing 7 over the age 42 gives
      * 07 (cobc types over the first digit only and keeps 72).
       IDENTIFICATION DIVISION.
       PROGRAM-ID. FORM.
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
       01 WS-NAME PIC X(10) VALUE "ALICE".
       01 WS-CITY PIC X(8) VALUE "UNCHANGD".
       01 WS-AGE PIC 99 VALUE 42.
       01 WS-CURSOR PIC 9(4) VALUE 0.
       01 WS-STATUS PIC X(4) VALUE SPACES.
       SCREEN SECTION.
       01 FORM-SCREEN BLANK SCREEN.
          05 LINE 2 COLUMN 5 VALUE "Name:".
          05 S-NAME LINE 2 COLUMN 12 PIC X(10) FROM WS-NAME
             FOREGROUND-COLOR 2 HIGHLIGHT.
          05 LINE 3 COLUMN 5 VALUE "City:".
          05 S-CITY LINE 3 COLUMN 12 PIC X(8) TO WS-CITY
             FOREGROUND-COLOR 6 BACKGROUND-COLOR 1.
          05 LINE 4 COLUMN 5 VALUE "Age:".
          05 S-AGE LINE 4 COLUMN 12 PIC 99 USING WS-AGE
             REVERSE-VIDEO.
       PROCEDURE DIVISION.
       MAIN-PARA.
           ACCEPT FORM-SCREEN.
           OPEN OUTPUT RESULT-FILE.
           MOVE "NAME" TO R-LABEL.
           MOVE WS-NAME TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "CITY" TO R-LABEL.
           MOVE WS-CITY TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "AGE" TO R-LABEL.
           MOVE WS-AGE TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "STATUS" TO R-LABEL.
           MOVE WS-STATUS TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "CURSOR" TO R-LABEL.
           MOVE WS-CURSOR TO R-VALUE.
           WRITE RESULT-LINE.
           CLOSE RESULT-FILE.
           STOP RUN.
