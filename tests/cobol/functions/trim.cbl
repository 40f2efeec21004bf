       IDENTIFICATION DIVISION.
       PROGRAM-ID. TRIM-FUNCTION.
      * FUNCTION TRIM takes away leading and trailing spaces, or only
      * the side that LEADING or TRAILING names. Its value has the
      * length that is left, none for an argument of spaces only, and
      * stands wherever an alphanumeric function stands: DISPLAY, MOVE
      * (its receiver filled with spaces; to numeric, edited and
      * justified items), INITIALIZE, STRING, UNSTRING,
      * comparisons, EVALUATE, conditions tested again and again, and as
      * the argument of LENGTH and of other functions, with reference
      * modification of its value. The value is a copy of the
      * characters: moved back into its own argument, or to several
      * receivers of which that argument is one, it stays whole.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 W PIC X(10) VALUE "  AB CD   ".
       01 S PIC X(10) VALUE SPACES.
       01 L PIC X(6) VALUE "xyz".
       01 R PIC X(12).
       01 R2 PIC X(12).
       01 N PIC 9(4).
       01 T PIC X(40) VALUE SPACES.
       01 P PIC 99.
       01 K PIC 99.
       01 E PIC ZZZ9 VALUE 42.
       01 G.
          05 G1 PIC X(3) VALUE " G ".
          05 G2 PIC X(3) VALUE "H  ".
       01 TB.
          05 TE PIC X(6) OCCURS 3.
       01 U1 PIC X(5).
       01 U2 PIC X(5).
       01 V PIC X(8).
       01 NUM PIC 9(4).
       01 NE PIC ZZ9.99.
       01 J PIC X(8) JUSTIFIED RIGHT.
       PROCEDURE DIVISION.
           DISPLAY "BOTH      [" FUNCTION TRIM (W) "]"
           DISPLAY "LEADING   [" FUNCTION TRIM (W LEADING) "]"
           DISPLAY "TRAILING  [" FUNCTION TRIM (W TRAILING) "]"
           DISPLAY "SPACES    [" FUNCTION TRIM (S) "]"
           DISPLAY "SPACES L  [" FUNCTION TRIM (S LEADING) "]"
           DISPLAY "SPACES T  [" FUNCTION TRIM (S TRAILING) "]"
           DISPLAY "LITERAL   [" FUNCTION TRIM ("  lit  ") "]"
           DISPLAY "FIGURATIVE[" FUNCTION TRIM (SPACES) "]"
           DISPLAY "EDITED    [" FUNCTION TRIM (E) "]"
           DISPLAY "GROUP     [" FUNCTION TRIM (G) "]"
           DISPLAY "REF-MOD   [" FUNCTION TRIM (W (1:5)) "]"
           DISPLAY "NO SPACES [" FUNCTION TRIM (L TRAILING) "]"
      * LENGTH and the other functions.
           MOVE FUNCTION LENGTH (FUNCTION TRIM (W)) TO N
           DISPLAY "LENGTH    " N
           MOVE FUNCTION LENGTH (FUNCTION TRIM (W LEADING)) TO N
           DISPLAY "LENGTH L  " N
           MOVE FUNCTION LENGTH (FUNCTION TRIM (W TRAILING)) TO N
           DISPLAY "LENGTH T  " N
           MOVE FUNCTION LENGTH (FUNCTION TRIM (S)) TO N
           DISPLAY "LENGTH S  " N
           MOVE FUNCTION LENGTH (FUNCTION TRIM (SPACES)) TO N
           DISPLAY "LENGTH SP " N
           MOVE FUNCTION LENGTH (FUNCTION UPPER-CASE
                (FUNCTION TRIM (W))) TO N
           DISPLAY "LENGTH UC " N
           DISPLAY "UPPER     [" FUNCTION UPPER-CASE
                                (FUNCTION TRIM ("  ab c  ")) "]"
           DISPLAY "OF UPPER  [" FUNCTION TRIM
                                (FUNCTION UPPER-CASE (W)) "]"
           DISPLAY "REVERSE   [" FUNCTION REVERSE (FUNCTION TRIM (W))
                   "]"
           DISPLAY "NESTED    [" FUNCTION TRIM
                                (FUNCTION TRIM (W LEADING) TRAILING) "]"
           MOVE FUNCTION ORD (FUNCTION TRIM (W)) TO N
           DISPLAY "ORD       " N
           COMPUTE N = FUNCTION NUMVAL (FUNCTION TRIM (E)) + 1
           DISPLAY "NUMVAL    " N
           DISPLAY "MAX       [" FUNCTION MAX (FUNCTION TRIM (W)
                                 FUNCTION TRIM (" AC ")) "]"
      * Reference modification of the value.
           DISPLAY "(2:3)     [" FUNCTION TRIM (W) (2:3) "]"
           MOVE 4 TO P
           DISPLAY "(P:)      [" FUNCTION TRIM (W) (P:) "]"
      * MOVE: spaces fill the receiver; the value is a copy.
           MOVE ALL "X" TO R
           MOVE FUNCTION TRIM (W) TO R
           DISPLAY "MOVE      [" R "]"
           MOVE FUNCTION TRIM (S) TO R
           DISPLAY "MOVE S    [" R "]"
           MOVE FUNCTION TRIM (W TRAILING) TO R
           DISPLAY "MOVE T    [" R "]"
           MOVE W TO V
           MOVE FUNCTION TRIM (V) TO V
           DISPLAY "OWN ITEM  [" V "]"
           MOVE W TO V
           MOVE FUNCTION TRIM (V) TO R V R2
           DISPLAY "RECEIVERS [" R "][" V "][" R2 "]"
           MOVE FUNCTION TRIM ("  12  ") TO NUM
           DISPLAY "NUMERIC   [" NUM "]"
           MOVE FUNCTION TRIM (" 3.5 ") TO NE
           DISPLAY "EDITED TO [" NE "]"
           MOVE FUNCTION TRIM (W) TO J
           DISPLAY "JUSTIFIED [" J "]"
           INITIALIZE G REPLACING ALPHANUMERIC BY FUNCTION TRIM (W)
           DISPLAY "INITIALIZE[" G "]"
      * STRING and UNSTRING.
           MOVE 1 TO P
           STRING FUNCTION TRIM (W) DELIMITED BY SIZE "|"
                  FUNCTION TRIM (S) DELIMITED BY SIZE "|"
                  FUNCTION TRIM (W TRAILING) DELIMITED BY SIZE "|"
                  FUNCTION TRIM (W LEADING) DELIMITED BY SPACE "|"
              INTO T WITH POINTER P
           DISPLAY "STRING    [" T "] " P
           MOVE SPACES TO T
           STRING "ab--cd" DELIMITED BY FUNCTION TRIM (" -- ") INTO T
           DISPLAY "DELIMITER [" T "]"
           UNSTRING FUNCTION TRIM (W) DELIMITED BY " " INTO U1 U2
           DISPLAY "UNSTRING  [" U1 "][" U2 "]"
      * Comparisons.
           IF FUNCTION TRIM (W) = "AB CD" DISPLAY "EQUAL" END-IF
           IF FUNCTION TRIM (S) = SPACES DISPLAY "EMPTY = SPACES" END-IF
           IF FUNCTION TRIM (W) < "AB CE" DISPLAY "LESS" END-IF
           IF "AB CD" = FUNCTION TRIM (W LEADING)
              DISPLAY "EQUAL LEADING"
           END-IF
           IF FUNCTION TRIM (W) = FUNCTION TRIM ("AB CD  ")
              DISPLAY "EQUAL TRIMS"
           END-IF
           IF FUNCTION TRIM (W TRAILING) NOT = "AB CD"
              DISPLAY "NOT EQUAL TRAILING"
           END-IF
           EVALUATE FUNCTION TRIM (W)
              WHEN "AB"    DISPLAY "EVALUATE AB"
              WHEN "AB CD" DISPLAY "EVALUATE AB CD"
              WHEN OTHER   DISPLAY "EVALUATE OTHER"
           END-EVALUATE
      * A condition tested again and again trims again each time.
           MOVE "Z" TO R
           MOVE 0 TO K
           PERFORM UNTIL FUNCTION TRIM (R) = "ZZZZ" OR K > 9
              ADD 1 TO K
              MOVE SPACES TO R2
              STRING " " FUNCTION TRIM (R) "Z" DELIMITED BY SIZE
                 INTO R2
              MOVE R2 TO R
           END-PERFORM
           DISPLAY "UNTIL     " K " [" R "]"
           MOVE 0 TO K
           PERFORM VARYING K FROM 1 BY 1
              UNTIL FUNCTION LENGTH (FUNCTION TRIM (R)) < 3
              MOVE R (2:) TO R2
              MOVE R2 TO R
           END-PERFORM
           DISPLAY "VARYING   " K " [" R "]"
           MOVE "  a" TO TE (1) MOVE " b " TO TE (2)
           MOVE "c  " TO TE (3)
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 3
              DISPLAY "TABLE     [" FUNCTION TRIM (TE (K)) "]"
           END-PERFORM
           STOP RUN.
