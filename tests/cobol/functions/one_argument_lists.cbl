       IDENTIFICATION DIVISION.
       PROGRAM-ID. ONE-ARGUMENT-LISTS.
      * The functions of a list of arguments given a single one: a
      * text, a number, an item and a table entry, and a table of one
      * entry under ALL. A single value is its own extreme, mean,
      * median and sum, at position 1, with a range and a variance of
      * zero; the program builds without a warning. cobc takes no ALL
      * subscript: its output was recorded with ONE(1) for ONE(ALL).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 WORD          PIC X(7) VALUE "x yoAze".
       01 AMOUNT        PIC S9(3)V9 VALUE -12.5.
       01 TABLES.
          05 ENTRIES    PIC 9(3) OCCURS 3 VALUE 42.
          05 ONE        PIC 9(3) OCCURS 1 VALUE 8.
          05 NAMES      PIC X(4) OCCURS 3 VALUE "pear".
       01 RESULT        PIC S9(4)V99.
       01 SHOWN         PIC -(4)9.99.
       PROCEDURE DIVISION.
           COMPUTE RESULT = FUNCTION ORD-MAX("x yoAze").
           PERFORM SHOW-RESULT.
           COMPUTE RESULT = FUNCTION ORD-MIN(WORD).
           PERFORM SHOW-RESULT.
           COMPUTE RESULT = FUNCTION ORD-MAX(NAMES(2)).
           PERFORM SHOW-RESULT.
           COMPUTE RESULT = FUNCTION ORD-MIN(7).
           PERFORM SHOW-RESULT.
           COMPUTE RESULT = FUNCTION ORD-MAX(ENTRIES(3)).
           PERFORM SHOW-RESULT.
           COMPUTE RESULT = FUNCTION ORD-MIN(ONE(ALL)).
           PERFORM SHOW-RESULT.
           COMPUTE RESULT = FUNCTION MAX(AMOUNT).
           PERFORM SHOW-RESULT.
           COMPUTE RESULT = FUNCTION MIN(ENTRIES(2)).
           PERFORM SHOW-RESULT.
           COMPUTE RESULT = FUNCTION MEAN(AMOUNT).
           PERFORM SHOW-RESULT.
           COMPUTE RESULT = FUNCTION MEDIAN(7).
           PERFORM SHOW-RESULT.
           COMPUTE RESULT = FUNCTION MIDRANGE(AMOUNT).
           PERFORM SHOW-RESULT.
           COMPUTE RESULT = FUNCTION RANGE(AMOUNT).
           PERFORM SHOW-RESULT.
           COMPUTE RESULT = FUNCTION SUM(ONE(ALL)).
           PERFORM SHOW-RESULT.
           COMPUTE RESULT = FUNCTION VARIANCE(AMOUNT).
           PERFORM SHOW-RESULT.
           COMPUTE RESULT = FUNCTION STANDARD-DEVIATION(ONE(ALL)).
           PERFORM SHOW-RESULT.
           COMPUTE RESULT = FUNCTION MAX(ONE(ALL)).
           PERFORM SHOW-RESULT.
           DISPLAY "[" FUNCTION MAX(WORD) "]".
           DISPLAY "[" FUNCTION MIN(NAMES(1)) "]".
           DISPLAY "[" FUNCTION MAX("abc") "]".
           STOP RUN.

       SHOW-RESULT.
           MOVE RESULT TO SHOWN.
           DISPLAY SHOWN.
