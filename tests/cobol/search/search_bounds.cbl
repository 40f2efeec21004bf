       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEARCHBOUNDS.
      * SEARCH starting from an index outside the table: below the
      * first entry it steps up to the table without reading before
      * it; past the last entry it ends at once.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 T.
          05 E PIC X OCCURS 3 INDEXED BY IX.
       PROCEDURE DIVISION.
           MOVE "ABC" TO T
           SET IX TO 0
           SEARCH E
              AT END DISPLAY "END"
              WHEN E (IX) = "B" DISPLAY "FOUND"
           END-SEARCH
           SET IX TO 5
           SEARCH E
              AT END DISPLAY "END"
              WHEN E (IX) = "B" DISPLAY "FOUND"
           END-SEARCH
           STOP RUN.
