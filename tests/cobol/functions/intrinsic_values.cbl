       IDENTIFICATION DIVISION.
       PROGRAM-ID. INTRINSIC-VALUES.
      * Intrinsic functions as operands: positions of the extreme
      * arguments, statistics over a whole table with ALL, the larger of
      * two texts, lengths, text to number, and a square root that has
      * no value. cobc takes no ALL subscript: its output was recorded
      * with E(1) E(2) E(3) in place of E(ALL), the entries that the
      * DEPENDING ON value leaves in the table. Kept difference: the
      * square root of -4 has no value, which is a size error here, so
      * the phrase runs and R keeps its value; cobc stores 0.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N PIC 9(2) VALUE 3.
       01 T.
          05 E PIC 9(3) OCCURS 1 TO 10 DEPENDING ON N.
       01 A PIC 9(3) VALUE 9.
       01 B PIC 9(3) VALUE 7.
       01 X PIC X(5) VALUE "APPLE".
       01 Y PIC X(5) VALUE "PEAR".
       01 Z PIC X(5).
       01 MONEY PIC X(10) VALUE "$1,234.50".
       01 R PIC 9(5)V99 VALUE 123.
       01 SHOW PIC Z(4)9.99.
       PROCEDURE DIVISION.
           MOVE 10 TO E(1) MOVE 20 TO E(2) MOVE 30 TO E(3)
           COMPUTE R = FUNCTION ORD-MAX (3 7 7)
           MOVE R TO SHOW DISPLAY "ORD-MAX " SHOW
           COMPUTE R = FUNCTION ORD-MIN (5 1 1)
           MOVE R TO SHOW DISPLAY "ORD-MIN " SHOW
           COMPUTE R = FUNCTION SUM (E(ALL))
           MOVE R TO SHOW DISPLAY "SUM     " SHOW
           MOVE FUNCTION MAX (X Y) TO Z
           DISPLAY "MAX     " Z
           COMPUTE R = FUNCTION LENGTH (T)
           MOVE R TO SHOW DISPLAY "LENGTH  " SHOW
           COMPUTE R = FUNCTION MEAN (A B 2)
           MOVE R TO SHOW DISPLAY "MEAN    " SHOW
           COMPUTE R = FUNCTION NUMVAL-C (MONEY)
           MOVE R TO SHOW DISPLAY "NUMVAL-C" SHOW
           COMPUTE R = FUNCTION SQRT (FUNCTION SUM (A B))
           MOVE R TO SHOW DISPLAY "SQRT    " SHOW
           COMPUTE R = FUNCTION SQRT (-4)
             ON SIZE ERROR DISPLAY "SQRT (-4): SIZE ERROR"
           END-COMPUTE
           MOVE R TO SHOW DISPLAY "UNCHANGED" SHOW
           STOP RUN.
