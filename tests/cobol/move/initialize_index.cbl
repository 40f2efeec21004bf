      * Index data items, like FILLER, keep their values through
      * INITIALIZE of the group that holds them: plain, with REPLACING,
      * WITH FILLER, and in every occurrence of a table. Each index is
      * shown through SET of a numeric item.
      * cobc sets the index to zero on the lines plain, filler and
      * table, and to 3 on the line replacing.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INITIALIZE-INDEX.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 REC.
          05 REC-N      PIC 9(2).
          05 REC-IX     USAGE INDEX.
          05 REC-X      PIC X(2).
          05 FILLER     PIC X.
       01 TBL.
          05 TBL-E      OCCURS 2.
             10 TBL-N   PIC 9.
             10 TBL-IX  INDEX.
       01 SHOWN         PIC 9(2).
       01 SHOWN-2       PIC 9(2).
       PROCEDURE DIVISION.
           SET REC-IX TO 7.
           MOVE 99 TO REC-N.
           MOVE "AB" TO REC-X.
           INITIALIZE REC.
           SET SHOWN TO REC-IX.
           DISPLAY "plain [" REC-N REC-X "] " SHOWN.
           INITIALIZE REC REPLACING NUMERIC BY 3 ALPHANUMERIC BY "Q".
           SET SHOWN TO REC-IX.
           DISPLAY "replacing [" REC-N REC-X "] " SHOWN.
           SET REC-IX UP BY 1.
           INITIALIZE REC WITH FILLER.
           SET SHOWN TO REC-IX.
           DISPLAY "filler [" REC-N REC-X "] " SHOWN.
           SET TBL-IX (1) TO 4.
           SET TBL-IX (2) TO 5.
           MOVE 9 TO TBL-N (1) TBL-N (2).
           INITIALIZE TBL.
           SET SHOWN TO TBL-IX (1).
           SET SHOWN-2 TO TBL-IX (2).
           DISPLAY "table [" TBL-N (1) TBL-N (2) "] " SHOWN " " SHOWN-2.
           STOP RUN.
