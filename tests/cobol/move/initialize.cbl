      * Kept differences from cobc. INITIALIZE without phrases stores
      * an item's VALUE clause where cobc moves SPACE or ZERO: line 4
      * is [DEF0007], cobc's [   0000]. A category TO VALUE phrase
      * takes only the items of its category, and REPLACING serves the
      * others: lines 7 and 8, where cobc shows [DEFZZ07] twice. A
      * JUSTIFIED item's VALUE is stored as at the start of the run,
      * from the left: the last two lines (cobc's last is [    ]).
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
          05 VAL-M      PIC 9(2) VALUE 7.
       01 VAL-J         PIC X(4) JUSTIFIED RIGHT VALUE 'AB'.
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
           MOVE ALL 'Z' TO VALS.
           INITIALIZE VALS ALL TO VALUE.
           DISPLAY '[' VALS ']'.
           MOVE ALL 'Z' TO VALS.
           INITIALIZE VALS ALPHANUMERIC TO VALUE.
           DISPLAY '[' VALS ']'.
           MOVE ALL 'Z' TO VALS.
           INITIALIZE VALS NUMERIC TO VALUE
               REPLACING ALPHANUMERIC BY 'x'.
           DISPLAY '[' VALS ']'.
           DISPLAY '[' VAL-J ']'.
           MOVE ALL 'Q' TO VAL-J.
           INITIALIZE VAL-J.
           DISPLAY '[' VAL-J ']'.
           STOP RUN.
