       IDENTIFICATION DIVISION.
       PROGRAM-ID. BINSIZE.
      * Binary receiving items, which native stores can take: with ON
      * SIZE ERROR an item whose result does not fit its picture keeps
      * its value, the others are stored and the phrase runs; without
      * the phrase the result keeps the picture's low-order digits. Each
      * line: the case, SE or NSE (- without the phrase), then B1 (S99
      * COMP), B2 (99 BINARY), BV (S99V9 COMP), P1 (S99 PACKED-DECIMAL)
      * and W18 (S9(18) COMP).
      * DIVIDE ... REMAINDER ON SIZE ERROR whose quotient does not fit
      * leaves the remainder unchanged as well, as a remainder of a
      * quotient that was not stored means nothing; cobc stores it (49
      * in B2 on the line that shows 50).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       77 BIG     PIC S9(4) COMP VALUE 9999.
       77 ONE     PIC S9(4) COMP VALUE 1.
       77 TENTH   PIC S9V9 COMP VALUE 0.1.
       77 HALF    PIC S9V9 COMP VALUE 0.5.
       77 B1      PIC S99 COMP.
       77 B2      PIC 99 BINARY.
       77 BV      PIC S99V9 COMP.
       77 P1      PIC S99 PACKED-DECIMAL.
       77 W18     PIC S9(18) COMP.
       77 CASE-NAME PIC X(16).
       77 OUTCOME PIC X(3).
       01 SHOWN.
          05 E1   PIC -999.
          05 FILLER PIC X VALUE SPACE.
          05 E2   PIC -999.
          05 FILLER PIC X VALUE SPACE.
          05 E3   PIC -99.9.
          05 FILLER PIC X VALUE SPACE.
          05 E4   PIC -999.
          05 FILLER PIC X VALUE SPACE.
          05 E5   PIC -(19)9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE 'ADD TO SEVERAL' TO CASE-NAME
           PERFORM RESET-ITEMS
           ADD ONE TO B1 B2 BV P1 W18
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-ADD
           PERFORM SHOW
           PERFORM RESET-ITEMS
           ADD ONE TO B1 B2 BV P1 W18
           PERFORM SHOW

           MOVE 'ADD TENTH' TO CASE-NAME
           PERFORM RESET-ITEMS
           ADD TENTH TO BV B1
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-ADD
           PERFORM SHOW
           PERFORM RESET-ITEMS
           MOVE 98.9 TO BV
           ADD TENTH TO BV
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-ADD
           PERFORM SHOW

           MOVE 'SUBTRACT FROM' TO CASE-NAME
           PERFORM RESET-ITEMS
           SUBTRACT BIG FROM B1 B2 P1
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-SUBTRACT
           PERFORM SHOW
           PERFORM RESET-ITEMS
           SUBTRACT BIG FROM B1 B2 P1
           PERFORM SHOW
           PERFORM RESET-ITEMS
           SUBTRACT BIG FROM B2
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-SUBTRACT
           PERFORM SHOW
           PERFORM RESET-ITEMS
           SUBTRACT BIG FROM B2
           PERFORM SHOW

           MOVE 'ADD GIVING' TO CASE-NAME
           PERFORM RESET-ITEMS
           ADD ONE B1 GIVING B1 B2 BV P1
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-ADD
           PERFORM SHOW
           PERFORM RESET-ITEMS
           ADD ONE B1 GIVING B1 B2 BV P1
           PERFORM SHOW
           PERFORM RESET-ITEMS
           ADD ONE B2 GIVING B1
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-ADD
           PERFORM SHOW

           MOVE 'SUBTRACT GIVING' TO CASE-NAME
           PERFORM RESET-ITEMS
           SUBTRACT BIG FROM ZERO GIVING B1
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-SUBTRACT
           PERFORM SHOW
           PERFORM RESET-ITEMS
           SUBTRACT BIG FROM ZERO GIVING B1
           PERFORM SHOW
           PERFORM RESET-ITEMS
           SUBTRACT ONE FROM B2 GIVING B1 B2
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-SUBTRACT
           PERFORM SHOW

           MOVE 'MULTIPLY BY' TO CASE-NAME
           PERFORM RESET-ITEMS
           MULTIPLY B2 BY B1
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-MULTIPLY
           PERFORM SHOW
           PERFORM RESET-ITEMS
           MULTIPLY B2 BY B1
           PERFORM SHOW
           PERFORM RESET-ITEMS
           MULTIPLY ONE BY B1 B2 W18
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-MULTIPLY
           PERFORM SHOW
           PERFORM RESET-ITEMS
           MULTIPLY B2 BY B1 B2 W18
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-MULTIPLY
           PERFORM SHOW

           MOVE 'MULTIPLY GIVING' TO CASE-NAME
           PERFORM RESET-ITEMS
           MULTIPLY B1 BY B2 GIVING B1
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-MULTIPLY
           PERFORM SHOW
           PERFORM RESET-ITEMS
           MULTIPLY B1 BY B2 GIVING B1
           PERFORM SHOW
           PERFORM RESET-ITEMS
           MULTIPLY B1 BY B2 GIVING W18 B2
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-MULTIPLY
           PERFORM SHOW

           MOVE 'DIVIDE' TO CASE-NAME
           PERFORM RESET-ITEMS
           DIVIDE TENTH INTO B1 B2
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-DIVIDE
           PERFORM SHOW
           PERFORM RESET-ITEMS
           DIVIDE TENTH INTO B1 B2
           PERFORM SHOW
           PERFORM RESET-ITEMS
           DIVIDE ONE INTO BIG GIVING B1 B2
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-DIVIDE
           PERFORM SHOW
           PERFORM RESET-ITEMS
           DIVIDE ONE INTO BIG GIVING B1
           PERFORM SHOW
           PERFORM RESET-ITEMS
           DIVIDE BIG BY B2 GIVING B1 REMAINDER B2
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-DIVIDE
           PERFORM SHOW
           PERFORM RESET-ITEMS
           DIVIDE BIG BY B2 GIVING B1 REMAINDER B2
           PERFORM SHOW

           MOVE 'COMPUTE' TO CASE-NAME
           PERFORM RESET-ITEMS
           COMPUTE B1 = BIG * ONE
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-COMPUTE
           PERFORM SHOW
           PERFORM RESET-ITEMS
           COMPUTE B1 = BIG * ONE
           PERFORM SHOW
           PERFORM RESET-ITEMS
           COMPUTE B1 B2 W18 = B2 + ONE
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-COMPUTE
           PERFORM SHOW

           MOVE 'ROUNDED' TO CASE-NAME
           PERFORM RESET-ITEMS
           ADD HALF TO B1 ROUNDED B2 ROUNDED
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-ADD
           PERFORM SHOW
           PERFORM RESET-ITEMS
           ADD HALF TO B1 ROUNDED B2 ROUNDED
           PERFORM SHOW
           PERFORM RESET-ITEMS
           COMPUTE B1 ROUNDED = B1 + HALF
               ON SIZE ERROR MOVE 'SE' TO OUTCOME
               NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
           END-COMPUTE
           PERFORM SHOW
           PERFORM RESET-ITEMS
           COMPUTE B1 ROUNDED = B1 + HALF
           PERFORM SHOW
           STOP RUN.
       RESET-ITEMS.
           MOVE 99 TO B1
           MOVE 50 TO B2
           MOVE 99.9 TO BV
           MOVE 99 TO P1
           MOVE 999999999999999999 TO W18
           MOVE '-' TO OUTCOME.
       SHOW.
           MOVE B1 TO E1
           MOVE B2 TO E2
           MOVE BV TO E3
           MOVE P1 TO E4
           MOVE W18 TO E5
           DISPLAY CASE-NAME OUTCOME ' ' SHOWN.
