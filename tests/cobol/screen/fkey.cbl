      * A function key ends the ACCEPT: ON EXCEPTION runs and the three
      * bytes of CRT STATUS hold 1 and the key's number. (cobc takes
      * only a four-byte CRT STATUS; three bytes are kept on purpose.)
      * The text typed before the key is kept; the first key typed in
      * the second ACCEPT clears the field (cobc keeps XY12).
       IDENTIFICATION DIVISION.
       PROGRAM-ID. FKEY.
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
       01 WS-CODE PIC X(6) VALUE SPACES.
       01 WS-PATH PIC X(9) VALUE SPACES.
       01 WS-CURSOR PIC 9(4) VALUE 0.
       01 WS-STATUS PIC X(3) VALUE SPACES.
       SCREEN SECTION.
       01 CODE-SCREEN.
          05 LINE 1 COLUMN 1 VALUE "Code:".
          05 S-CODE LINE 1 COLUMN 7 PIC X(6) USING WS-CODE.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT RESULT-FILE.
           ACCEPT CODE-SCREEN
               ON EXCEPTION MOVE "EXCEPTION" TO WS-PATH
               NOT ON EXCEPTION MOVE "NORMAL" TO WS-PATH
           END-ACCEPT.
           PERFORM WRITE-RESULT.
           ACCEPT CODE-SCREEN
               ON EXCEPTION MOVE "EXCEPTION" TO WS-PATH
               NOT ON EXCEPTION MOVE "NORMAL" TO WS-PATH
           END-ACCEPT.
           PERFORM WRITE-RESULT.
           CLOSE RESULT-FILE.
           STOP RUN.
       WRITE-RESULT.
           MOVE "CODE" TO R-LABEL.
           MOVE WS-CODE TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "PATH" TO R-LABEL.
           MOVE WS-PATH TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "STATUS" TO R-LABEL.
           MOVE WS-STATUS TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "CURSOR" TO R-LABEL.
           MOVE WS-CURSOR TO R-VALUE.
           WRITE RESULT-LINE.
