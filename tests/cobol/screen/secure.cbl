      * A SECURE field takes the password without showing it, and so
      * does ACCEPT of an item WITH SECURE.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SECURE.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           COPY "result-select.cpy".
       DATA DIVISION.
       FILE SECTION.
       COPY "result-record.cpy".
       WORKING-STORAGE SECTION.
       01 WS-USER PIC X(6) VALUE SPACES.
       01 WS-PASS PIC X(8) VALUE SPACES.
       01 WS-PIN PIC X(4) VALUE SPACES.
       SCREEN SECTION.
       01 LOGIN-SCREEN.
          05 LINE 1 COLUMN 1 VALUE "User:".
          05 S-USER LINE 1 COLUMN 11 PIC X(6) TO WS-USER.
          05 LINE 2 COLUMN 1 VALUE "Password:".
          05 S-PASS LINE 2 COLUMN 11 PIC X(8) TO WS-PASS SECURE.
       PROCEDURE DIVISION.
       MAIN-PARA.
           ACCEPT LOGIN-SCREEN.
           DISPLAY "Pin:" AT LINE 4 COLUMN 1.
           ACCEPT WS-PIN AT LINE 4 COLUMN 11 WITH SECURE.
           OPEN OUTPUT RESULT-FILE.
           MOVE "USER" TO R-LABEL.
           MOVE WS-USER TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "PASSWORD" TO R-LABEL.
           MOVE WS-PASS TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "PIN" TO R-LABEL.
           MOVE WS-PIN TO R-VALUE.
           WRITE RESULT-LINE.
           CLOSE RESULT-FILE.
           STOP RUN.
