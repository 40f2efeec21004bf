       IDENTIFICATION DIVISION.
       PROGRAM-ID. DISPLAY-INDEX.
      * DISPLAY of an index name shows the occurrence number it stands
      * for as a sign and nine digits, as other compilers show it: at
      * 0 and past the end of its table after SET DOWN and UP BY too,
      * alone, among other operands (items and literals whose places
      * are fixed around it), without advancing and UPON SYSERR. An
      * index of a containing program's GLOBAL table shows the same,
      * and so does an index data item (USAGE INDEX).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 W-TABLE VALUE "AABBCCDDEE" GLOBAL.
          05 W-ENTRY PIC XX OCCURS 5 TIMES INDEXED BY IX JX.
       01 W-GRID.
          05 W-ROW OCCURS 3 TIMES INDEXED BY RX.
             10 W-CELL PIC 9 OCCURS 4 TIMES INDEXED BY CX.
       01 W-LABEL PIC X(4) VALUE "NEXT".
       01 W-SAVED USAGE INDEX.
       PROCEDURE DIVISION.
           SET IX TO 4.
           DISPLAY IX.
           SET JX TO 2.
           DISPLAY "IX=" IX " JX=" JX ".".
           DISPLAY W-LABEL " " IX " " W-ENTRY (IX) " " W-LABEL.
           SET IX TO 1.
           SET IX DOWN BY 1.
           DISPLAY "AT ZERO " IX.
           SET IX TO 5.
           SET IX UP BY 3.
           DISPLAY "PAST THE END " IX.
           SET IX DOWN BY 10.
           DISPLAY "BELOW ZERO " IX.
           PERFORM VARYING IX FROM 1 BY 2 UNTIL IX > 5
               DISPLAY IX WITH NO ADVANCING
               DISPLAY " " W-ENTRY (IX)
           END-PERFORM.
           SET IX TO 1.
           SEARCH W-ENTRY
               WHEN W-ENTRY (IX) = "DD"
                   DISPLAY "FOUND AT " IX
           END-SEARCH.
           SET RX TO 3.
           SET CX TO 4.
           DISPLAY "GRID " RX " " CX.
           DISPLAY "ERROR AT " IX " OF " JX UPON SYSERR.
           SET W-SAVED TO JX.
           DISPLAY "SAVED " W-SAVED.
           SET W-SAVED DOWN BY 3.
           DISPLAY "SAVED " W-SAVED.
           CALL "SHOW-CONTAINER-INDEX".
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. SHOW-CONTAINER-INDEX.
       PROCEDURE DIVISION.
           SET JX UP BY 1.
           DISPLAY "CONTAINED " JX " " W-ENTRY (JX).
           EXIT PROGRAM.
       END PROGRAM SHOW-CONTAINER-INDEX.
       END PROGRAM DISPLAY-INDEX.
