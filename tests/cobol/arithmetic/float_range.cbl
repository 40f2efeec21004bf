       IDENTIFICATION DIVISION.
       PROGRAM-ID. FLOAT-RANGE.
      * A store beyond what a COMP-1 or COMP-2 item holds is a size
      * error at that store, in decimal and in native floating-point
      * arithmetic and in a MOVE: ON SIZE ERROR runs and the item keeps
      * its value, with or without the phrase. No item ever holds an
      * infinity. The expected output is the standard's: cobc stores
      * 2 ** 128 into COMP-1 without a size error and reads it back as
      * 0, and lets native COMP-1 and COMP-2 arithmetic overflow.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SHORT-1 COMP-1 VALUE 1.5.
       01 SHORT-2 COMP-1.
       01 LONG-1  COMP-2.
       01 BIG     PIC 9(30) VALUE 999999999999999999999999999999.
      * The value shown as a mantissa and a power of ten.
       01 WORK     COMP-2.
       01 MANTISSA PIC 9.9999.
       01 POWER    PIC 999.
       PROCEDURE DIVISION.
           COMPUTE SHORT-1 = 2 ** 128
               ON SIZE ERROR DISPLAY "2**128 INTO COMP-1: SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "2**128 INTO COMP-1: STORED"
           END-COMPUTE.
           PERFORM SHOW-SHORT-1.
           COMPUTE SHORT-1 = 2 ** 127
               ON SIZE ERROR DISPLAY "2**127 INTO COMP-1: SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "2**127 INTO COMP-1: STORED"
           END-COMPUTE.
           PERFORM SHOW-SHORT-1.
      * Without the phrase the item keeps its value all the same.
           COMPUTE SHORT-1 = BIG * BIG.
           PERFORM SHOW-SHORT-1.
           MOVE 1.5 TO SHORT-1.
           PERFORM 2 TIMES
               MULTIPLY BIG BY SHORT-1
                   ON SIZE ERROR DISPLAY "DECIMAL PRODUCT: SIZE ERROR"
                   NOT ON SIZE ERROR DISPLAY "DECIMAL PRODUCT: STORED"
               END-MULTIPLY
               PERFORM SHOW-SHORT-1
           END-PERFORM.
      * Native COMP-1 arithmetic, which a statement without the
      * phrase gets.
           COMPUTE SHORT-2 = 10 ** 20.
           MULTIPLY SHORT-2 BY SHORT-1.
           PERFORM SHOW-SHORT-1.
           COMPUTE SHORT-2 = 10 ** -30.
           DIVIDE SHORT-2 INTO SHORT-1.
           PERFORM SHOW-SHORT-1.
           ADD SHORT-1 TO SHORT-1.
           PERFORM SHOW-SHORT-1.
           COMPUTE SHORT-2 = 10 ** 20.
           MULTIPLY SHORT-2 BY SHORT-1
               ON SIZE ERROR DISPLAY "COMP-1 PRODUCT: SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "COMP-1 PRODUCT: STORED"
           END-MULTIPLY.
           PERFORM SHOW-SHORT-1.
      * COMP-2 into COMP-1.
           COMPUTE LONG-1 = BIG * BIG.
           MOVE LONG-1 TO SHORT-1.
           PERFORM SHOW-SHORT-1.
      * Native COMP-2 arithmetic: 10 ** 180 fits, 10 ** 360 does not.
           COMPUTE LONG-1 = 10 ** 90.
           PERFORM 2 TIMES
               MULTIPLY LONG-1 BY LONG-1
               MOVE LONG-1 TO WORK
               PERFORM SHOW-WORK
           END-PERFORM.
           MULTIPLY LONG-1 BY LONG-1
               ON SIZE ERROR DISPLAY "COMP-2 PRODUCT: SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "COMP-2 PRODUCT: STORED"
           END-MULTIPLY.
           MOVE LONG-1 TO WORK.
           PERFORM SHOW-WORK.
           STOP RUN.
       SHOW-SHORT-1.
           MOVE SHORT-1 TO WORK.
           PERFORM SHOW-WORK.
       SHOW-WORK.
           MOVE 0 TO POWER.
           PERFORM UNTIL WORK < 9.99995
               DIVIDE 10 INTO WORK
               ADD 1 TO POWER
           END-PERFORM.
           COMPUTE MANTISSA ROUNDED = WORK.
           DISPLAY "  HOLDS " MANTISSA "E" POWER.
