      * Screen entries in a table take FROM and TO items without
      * subscripts element by element, as USING does: each row shows
      * and receives the element of its own number. A FROM item with a
      * subscript shows that one element on every row. (cobc does not
      * build screen entries with OCCURS.)
       IDENTIFICATION DIVISION.
       PROGRAM-ID. TABLES.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           COPY "result-select.cpy".
       DATA DIVISION.
       FILE SECTION.
       COPY "result-record.cpy".
       WORKING-STORAGE SECTION.
       01 WS-DAYS VALUE "MONTUEWED".
          05 WS-DAY PIC X(3) OCCURS 3.
       01 WS-HOURS VALUE "080906".
          05 WS-HOUR PIC 99 OCCURS 3.
       01 WS-NOTES VALUE "OLD1OLD2OLD3".
          05 WS-NOTE PIC X(4) OCCURS 3.
       01 WS-I PIC 9.
       SCREEN SECTION.
       01 WEEK-SCREEN.
          05 LINE 1 COLUMN 1 VALUE "Day Hr Note".
          05 S-ROW OCCURS 3 LINE PLUS 1 COLUMN 1.
             10 PIC X(3) FROM WS-DAY.
             10 COLUMN PLUS 2 PIC 99 USING WS-HOUR.
             10 COLUMN PLUS 2 PIC X(4) TO WS-NOTE.
          05 S-AGAIN OCCURS 3 LINE PLUS 1 COLUMN 1 PIC X(3)
             FROM WS-DAY.
          05 S-FIRST OCCURS 3 LINE PLUS 1 COLUMN 1 PIC X(3)
             FROM WS-DAY (1).
       PROCEDURE DIVISION.
       MAIN-PARA.
           ACCEPT WEEK-SCREEN.
           OPEN OUTPUT RESULT-FILE.
           PERFORM VARYING WS-I FROM 1 BY 1 UNTIL WS-I > 3
               MOVE "DAY" TO R-LABEL
               MOVE WS-I TO R-LABEL (5:1)
               MOVE WS-DAY (WS-I) TO R-VALUE
               WRITE RESULT-LINE
               MOVE "HOUR" TO R-LABEL
               MOVE WS-I TO R-LABEL (6:1)
               MOVE WS-HOUR (WS-I) TO R-VALUE
               WRITE RESULT-LINE
               MOVE "NOTE" TO R-LABEL
               MOVE WS-I TO R-LABEL (6:1)
               MOVE WS-NOTE (WS-I) TO R-VALUE
               WRITE RESULT-LINE
           END-PERFORM.
           CLOSE RESULT-FILE.
           STOP RUN.
