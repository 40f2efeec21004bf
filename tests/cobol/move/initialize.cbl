      * INITIALIZE without phrases stores an item's VALUE clause (cobc
      * moves SPACE or ZERO instead): the fourth line shows VAL-A as
      * "DEF" where cobc shows blanks.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INITIALIZE-ITEMS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 REC.
          05 REC-A      PIC X(3).
          05 REC-N      PIC 9(3).
          05 FILLER     PIC X VALUE '*'.
          05 REC-E      PIC ZZ9.
          05 REC-T      OCCURS 3.
             10 REC-TN  PIC 9.
             10 REC-TX  PIC X.
       01 VALS.
          05 VAL-A      PIC X(3) VALUE 'DEF'.
          05 VAL-N      PIC 9(2).
       PROCEDURE DIVISION.
           MOVE ALL 'Q' TO REC.
           INITIALIZE REC.
           DISPLAY '[' REC ']'.
           MOVE ALL 'Q' TO REC.
           INITIALIZE REC REPLACING NUMERIC BY 7.
           DISPLAY '[' REC ']'.
           MOVE ALL 'Q' TO REC.
           INITIALIZE REC WITH FILLER
               REPLACING ALPHANUMERIC BY 'ab' NUMERIC BY 42.
           DISPLAY '[' REC ']'.
           MOVE ALL 'Z' TO VALS.
           INITIALIZE VALS.
           DISPLAY '[' VALS ']'.
           MOVE ALL 'Q' TO REC.
           INITIALIZE REC-T (2).
           DISPLAY '[' REC ']'.
           STOP RUN.
