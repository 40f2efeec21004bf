       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEARCH-TABLE.
      * SEARCH steps the index from where it stands; the first WHEN that
      * holds ends it, AT END runs when the index passes the last entry.
      * SEARCH ALL starts at the first entry. A table with OCCURS
      * DEPENDING ON ends at its DEPENDING value. A VARYING item steps
      * with the index; it starts equal to the index here, since cobc
      * sets it to the index instead of stepping it.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 T-VALUES PIC X(15) VALUE "003007007009012".
       01 T REDEFINES T-VALUES.
          05 E PIC 9(3) OCCURS 5 ASCENDING KEY IS E INDEXED BY I.
       01 N PIC 9(2) VALUE 3.
       01 V.
          05 F PIC 9(3) OCCURS 1 TO 5 DEPENDING ON N INDEXED BY J.
       01 U.
          05 G PIC X OCCURS 5 INDEXED BY K.
       01 COUNTER PIC 9(3) VALUE 1.
       01 SHOW PIC 9(3).
       PROCEDURE DIVISION.
           SET I TO 6
           SEARCH E AT END DISPLAY "PAST THE END: AT END"
             WHEN E(I) = 3 DISPLAY "NOT SHOWN"
           END-SEARCH
           SET I TO 1
           SEARCH E AT END DISPLAY "NOT SHOWN"
             WHEN E(I) = 9 DISPLAY "FIRST WHEN"
             WHEN E(I) = 7 DISPLAY "SECOND WHEN"
           END-SEARCH
           SET SHOW TO I
           DISPLAY "FOUND AT " SHOW
           SET I TO 5
           SEARCH ALL E AT END DISPLAY "NOT SHOWN"
             WHEN E(I) = 3 DISPLAY "SEARCH ALL FROM THE START"
           END-SEARCH
           SET SHOW TO I
           DISPLAY "FOUND AT " SHOW
           MOVE 3 TO F(1) MOVE 4 TO F(2) MOVE 5 TO F(3)
           MOVE 9 TO F(4)
           SET J TO 1
           SEARCH F AT END DISPLAY "DEPENDING VALUE ENDS THE SEARCH"
             WHEN F(J) = 9 DISPLAY "NOT SHOWN"
           END-SEARCH
           SET I TO 1
           SET K TO 1
           SEARCH E VARYING K AT END DISPLAY "NOT SHOWN"
             WHEN E(I) = 12 DISPLAY "VARYING ANOTHER INDEX"
           END-SEARCH
           SET SHOW TO K
           DISPLAY "OTHER INDEX AT " SHOW
           SET I TO 1
           SEARCH E VARYING COUNTER AT END DISPLAY "NOT SHOWN"
             WHEN E(I) = 9 DISPLAY "VARYING A COUNTER"
           END-SEARCH
           DISPLAY "COUNTER " COUNTER
           STOP RUN.
