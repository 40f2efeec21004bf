       IDENTIFICATION DIVISION.
       PROGRAM-ID. ROOTS-AND-COMP2.
      * Square roots are exact where the root is: SQRT, STANDARD-
      * DEVIATION and ** 0.5 of an exact square store the root itself,
      * not the value just below it that a root through a double gives
      * (0.2999 for 0.3). Arithmetic into COMP-2 items with ON SIZE
      * ERROR keeps the whole COMP-2 range: only a result beyond it is
      * a size error, and the item then keeps its value.
      * Kept difference from cobc: cobc works 1 / 10 ** 144 out as 0,
      * which its intermediate decimals cannot hold, and then finds the
      * division by it a size error; a COMP-2 item holds 10 ** -144,
      * and the expected output is the standard's.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 ROOT         PIC 9V9(4).
       01 ROOT-SHOWN   PIC 9.9(4).
       01 TENTHS       PIC 99.
       01 TENTH        PIC 9V9.
       01 SQUARE       PIC 99V99.
       01 WRONG        PIC 99 VALUE 0.
       01 X            PIC 9V99 VALUE 0.09.
       01 Y            PIC 9V99 VALUE 0.04.
       01 LONG-ROOT    PIC 9V9(30).
       01 LONG-SHOWN   PIC 9.9(30).
       01 QUOTIENT     PIC 99V9(4).
       01 QUOTIENT-SHOWN PIC 99.9(4).
       01 BIG          PIC 9(16) VALUE 9999999999999999.
       01 BIG-ROOT     PIC 9(16)V9(16).
       01 BIG-SHOWN    PIC 9(16).9(16).
       01 BIG-SQUARE   PIC 9(32).
       01 HUGE-1       COMP-2.
       01 HUGE-2       COMP-2.
       01 TINY         COMP-2.
       01 RESULT       COMP-2.
       01 SMALL        COMP-1.
       01 FACTOR       PIC 9V9 VALUE 2.5.
      * A COMP-2 value shown as a mantissa and a power of ten.
       01 WORK         COMP-2.
       01 MANTISSA     PIC 9.9999.
       01 POWER        PIC S999 SIGN LEADING SEPARATE.
       PROCEDURE DIVISION.
           COMPUTE ROOT = FUNCTION SQRT (0.09).
           MOVE ROOT TO ROOT-SHOWN.
           DISPLAY "SQRT (0.09)            " ROOT-SHOWN.
           COMPUTE ROOT = FUNCTION STANDARD-DEVIATION (0.2 0.8).
           MOVE ROOT TO ROOT-SHOWN.
           DISPLAY "STANDARD-DEVIATION     " ROOT-SHOWN.
           COMPUTE ROOT = X ** 0.5.
           MOVE ROOT TO ROOT-SHOWN.
           DISPLAY "0.09 ** 0.5            " ROOT-SHOWN.
           COMPUTE ROOT = Y ** 1.5.
           MOVE ROOT TO ROOT-SHOWN.
           DISPLAY "0.04 ** 1.5            " ROOT-SHOWN.
           COMPUTE QUOTIENT = Y ** -0.5.
           MOVE QUOTIENT TO QUOTIENT-SHOWN.
           DISPLAY "0.04 ** -0.5           " QUOTIENT-SHOWN.
      * The squares 0.01 to 9.61 of 0.1 to 3.1.
           PERFORM VARYING TENTHS FROM 1 BY 1 UNTIL TENTHS > 31
               COMPUTE TENTH = TENTHS / 10
               COMPUTE SQUARE = TENTH * TENTH
               COMPUTE ROOT = FUNCTION SQRT (SQUARE)
               IF ROOT NOT = TENTH
                   ADD 1 TO WRONG
                   MOVE ROOT TO ROOT-SHOWN
                   DISPLAY "SQRT (" SQUARE ") GAVE " ROOT-SHOWN
               END-IF
           END-PERFORM.
           DISPLAY "ROOTS OF 31 SQUARES NOT EXACT: " WRONG.
      * More digits than a double holds.
           COMPUTE LONG-ROOT = FUNCTION SQRT (2).
           MOVE LONG-ROOT TO LONG-SHOWN.
           DISPLAY "SQRT (2)               " LONG-SHOWN.
           COMPUTE BIG-SQUARE = BIG * BIG.
           COMPUTE BIG-ROOT = FUNCTION SQRT (BIG-SQUARE).
           DISPLAY "SQRT (" BIG-SQUARE ")".
           MOVE BIG-ROOT TO BIG-SHOWN.
           DISPLAY "                       " BIG-SHOWN.
           SUBTRACT 1 FROM BIG-SQUARE.
           COMPUTE BIG-ROOT = FUNCTION SQRT (BIG-SQUARE).
           DISPLAY "SQRT (" BIG-SQUARE ")".
           MOVE BIG-ROOT TO BIG-SHOWN.
           DISPLAY "                       " BIG-SHOWN.
      * COMP-2 values far beyond 10 ** 99 and below 10 ** -99.
           MOVE 1000000000 TO HUGE-1.
           PERFORM 4 TIMES
               MULTIPLY HUGE-1 BY HUGE-1
           END-PERFORM.
           MOVE HUGE-1 TO WORK.
           PERFORM SHOW-WORK.
           COMPUTE HUGE-2 = HUGE-1 / 1000000000000000000000000000000.
           MOVE HUGE-2 TO WORK.
           PERFORM SHOW-WORK.
           COMPUTE RESULT = HUGE-1 * HUGE-2
               ON SIZE ERROR DISPLAY "PRODUCT: SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "PRODUCT: STORED"
           END-COMPUTE.
           PERFORM SHOW-RESULT.
           COMPUTE RESULT = HUGE-1 * HUGE-1
               ON SIZE ERROR DISPLAY "SQUARE: SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "SQUARE: STORED"
           END-COMPUTE.
           PERFORM SHOW-RESULT.
           COMPUTE RESULT = HUGE-1 * HUGE-1 * HUGE-1
               ON SIZE ERROR DISPLAY "CUBE: SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "CUBE: STORED"
           END-COMPUTE.
           PERFORM SHOW-RESULT.
           COMPUTE RESULT = HUGE-1 * FACTOR - HUGE-2
               ON SIZE ERROR DISPLAY "MIXED: SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "MIXED: STORED"
           END-COMPUTE.
           PERFORM SHOW-RESULT.
           COMPUTE TINY = 1 / HUGE-1
               ON SIZE ERROR DISPLAY "RECIPROCAL: SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "RECIPROCAL: STORED"
           END-COMPUTE.
           MOVE TINY TO WORK.
           PERFORM SHOW-WORK.
           COMPUTE RESULT = TINY / 0
               ON SIZE ERROR DISPLAY "BY ZERO: SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "BY ZERO: STORED"
           END-COMPUTE.
           PERFORM SHOW-RESULT.
           MOVE HUGE-2 TO RESULT.
           ADD HUGE-1 TO RESULT
               ON SIZE ERROR DISPLAY "ADD: SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "ADD: STORED"
           END-ADD.
           PERFORM SHOW-RESULT.
           SUBTRACT HUGE-2 FROM RESULT
               ON SIZE ERROR DISPLAY "SUBTRACT: SIZE ERROR"
           END-SUBTRACT.
           PERFORM SHOW-RESULT.
           MULTIPLY HUGE-2 BY RESULT
               ON SIZE ERROR DISPLAY "MULTIPLY: SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "MULTIPLY: STORED"
           END-MULTIPLY.
           PERFORM SHOW-RESULT.
           MULTIPLY HUGE-1 BY RESULT
               ON SIZE ERROR DISPLAY "MULTIPLY AGAIN: SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "MULTIPLY AGAIN: STORED"
           END-MULTIPLY.
           PERFORM SHOW-RESULT.
           DIVIDE HUGE-1 INTO RESULT
               ON SIZE ERROR DISPLAY "DIVIDE: SIZE ERROR"
           END-DIVIDE.
           PERFORM SHOW-RESULT.
           DIVIDE TINY INTO HUGE-1 GIVING RESULT
               ON SIZE ERROR DISPLAY "DIVIDE GIVING: SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "DIVIDE GIVING: STORED"
           END-DIVIDE.
           PERFORM SHOW-RESULT.
           MULTIPLY TINY BY HUGE-2 GIVING RESULT
               ON SIZE ERROR DISPLAY "MULTIPLY GIVING: SIZE ERROR"
           END-MULTIPLY.
           PERFORM SHOW-RESULT.
           ADD HUGE-1 HUGE-2 GIVING RESULT WORK
               ON SIZE ERROR DISPLAY "ADD GIVING: SIZE ERROR"
           END-ADD.
           PERFORM SHOW-RESULT.
           SUBTRACT HUGE-2 FROM HUGE-1 GIVING RESULT
               ON SIZE ERROR DISPLAY "SUBTRACT GIVING: SIZE ERROR"
           END-SUBTRACT.
           PERFORM SHOW-RESULT.
           ADD HUGE-2 TO RESULT WORK
               ON SIZE ERROR DISPLAY "ADD TO TWO: SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "ADD TO TWO: STORED"
           END-ADD.
           PERFORM SHOW-RESULT.
           COMPUTE SMALL = HUGE-2
               ON SIZE ERROR DISPLAY "INTO COMP-1: SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "INTO COMP-1: STORED"
           END-COMPUTE.
           STOP RUN.
       SHOW-RESULT.
           MOVE RESULT TO WORK.
           PERFORM SHOW-WORK.
       SHOW-WORK.
           IF WORK = 0
               DISPLAY "  HOLDS 0"
           ELSE
               PERFORM SHOW-POWER
           END-IF.
       SHOW-POWER.
           MOVE 0 TO POWER.
           PERFORM UNTIL WORK < 9.99995
               DIVIDE 10 INTO WORK
               ADD 1 TO POWER
           END-PERFORM.
           PERFORM UNTIL WORK NOT < 0.999995
               MULTIPLY 10 BY WORK
               SUBTRACT 1 FROM POWER
           END-PERFORM.
           COMPUTE MANTISSA ROUNDED = WORK.
           DISPLAY "  HOLDS " MANTISSA "E" POWER.
