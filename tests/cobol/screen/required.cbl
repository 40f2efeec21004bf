      * A REQUIRED field keeps the operator in it until it holds
      * something: the first Enter on the empty field is refused, so the
      * text typed after it still lands in that field.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. REQUIRED.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           CRT STATUS IS WS-STATUS.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           COPY "result-select.cpy".
       DATA DIVISION.
       FILE SECTION.
       COPY "result-record.cpy".
       WORKING-STORAGE SECTION.
       01 WS-ID PIC X(5) VALUE SPACES.
       01 WS-NOTE PIC X(5) VALUE SPACES.
       01 WS-STATUS PIC X(4) VALUE SPACES.
       SCREEN SECTION.
       01 ID-SCREEN.
          05 LINE 2 COLUMN 1 VALUE "Id:".
          05 S-ID LINE 2 COLUMN 7 PIC X(5) TO WS-ID REQUIRED.
          05 LINE 3 COLUMN 1 VALUE "Note:".
          05 S-NOTE LINE 3 COLUMN 7 PIC X(5) TO WS-NOTE.
       PROCEDURE DIVISION.
       MAIN-PARA.
           ACCEPT ID-SCREEN.
           OPEN OUTPUT RESULT-FILE.
           MOVE "ID" TO R-LABEL.
           MOVE WS-ID TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "NOTE" TO R-LABEL.
           MOVE WS-NOTE TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "STATUS" TO R-LABEL.
           MOVE WS-STATUS TO R-VALUE.
           WRITE RESULT-LINE.
           CLOSE RESULT-FILE.
           STOP RUN.
