      * Signed integer items compared with nonnumeric operands: ALL
      * literals, figurative constants with and without ALL and a plain
      * literal, in both orders. Such an item compares as if moved to
      * an alphanumeric item of its own size, which carries no sign: its
      * digits, then a space where a separate sign stands. So 111 and
      * -111 in S9(3) equal ALL "1" whatever the sign's form, while with
      * a separate sign the item reads "111 ", below ALL "1" ("1111").
      * ZERO and ALL ZEROS are numeric, and compare values.
      *
      * Each table row is one item: for each operand the relation of
      * the item to it, tested with =, < and > with the item on the
      * left, then on the right ("?" where not exactly one held). The
      * operands: ALL "1" (A1), ALL "12" (AT), ALL "0" (A0), "111" (LI),
      * ALL SPACES (AS), SPACE (SP), ALL HIGH-VALUES (AH), LOW-VALUES
      * (LV), ALL QUOTES (AQ), ZERO (ZE), ALL ZEROS (AZ).
      *
      * cobc prints otherwise on 12 lines, where it is wrong:
      * - a separate sign against "111" and the ALL literals (LEAD-SEP
      *   and TRAIL-SP against LI, LEAD-SEP 121 against A1, ALSO): cobc
      *   compares the sign character too ("+121" below "1111"), yet a
      *   move to an alphanumeric item carries no sign, and its place
      *   becomes a space ("121 " above "1111");
      * - ALL "0" against a negative value or a separate sign (A0): cobc
      *   takes it for ZERO and compares values, yet ALL "0" is a
      *   nonnumeric literal: -111 reads "111", above "000", and zero
      *   with a separate sign "000 ", below "0000";
      * - binary and packed items against ALL literals (BINARY PACKED):
      *   cobc compares them as longer numbers and finds 111 in 9(3)
      *   BINARY below ALL "1", yet an item of any usage reads as the
      *   digits of its picture, "111";
      * - a signed literal against text (SIGNED LITERAL): cobc compares
      *   "+21" with "21", yet the sign of a literal is not moved
      *   either.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. TEXTRELATIONS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 VALUES-TABLE.
          05 FILLER     PIC S9(3) VALUE 111.
          05 FILLER     PIC S9(3) VALUE -111.
          05 FILLER     PIC S9(3) VALUE 121.
          05 FILLER     PIC S9(3) VALUE 0.
       01 VALUE-ENTRIES REDEFINES VALUES-TABLE.
          05 V          PIC S9(3) OCCURS 4.
       01 TRAILING-TABLE.
          05 TT         PIC S9(3) OCCURS 4.
       01 LEADING-TABLE.
          05 TL         PIC S9(3) SIGN LEADING OCCURS 4.
       01 LEADING-SEPARATE-TABLE.
          05 TLS        PIC S9(3) SIGN LEADING SEPARATE OCCURS 4.
       01 TRAILING-SEPARATE-TABLE.
          05 TTS        PIC S9(3) SIGN TRAILING SEPARATE OCCURS 4.
       01 UNSIGNED-TABLE.
          05 TU         PIC 9(3) OCCURS 4.
       01 B-ITEM        PIC 9(3) BINARY.
       01 P-ITEM        PIC S9(3) PACKED-DECIMAL.
       01 SCALED        PIC S999PP.
       01 K             PIC 9.
       01 P             PIC 99.
       01 HITS          PIC 9.
       01 C             PIC X.
       01 ROW           PIC X(33) VALUE SPACES.
       01 SHOWN         PIC -999.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 4
              MOVE V (K) TO TT (K) TL (K) TLS (K) TTS (K) TU (K)
           END-PERFORM
           DISPLAY "ITEM      VAL A1 AT A0 LI AS SP AH LV AQ ZE AZ"
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 4
              MOVE V (K) TO SHOWN
              PERFORM TRAILING-ROW
              PERFORM LEADING-ROW
              PERFORM LEADING-SEPARATE-ROW
              PERFORM TRAILING-SEPARATE-ROW
              PERFORM UNSIGNED-ROW
           END-PERFORM
           PERFORM OTHER-FORMS
           STOP RUN.
       TRAILING-ROW.
           COPY "textrow.cpy" REPLACING ==ITEM== BY ==TT (K)==
               ==LABEL== BY =="TRAIL   "==.
       LEADING-ROW.
           COPY "textrow.cpy" REPLACING ==ITEM== BY ==TL (K)==
               ==LABEL== BY =="LEAD    "==.
       LEADING-SEPARATE-ROW.
           COPY "textrow.cpy" REPLACING ==ITEM== BY ==TLS (K)==
               ==LABEL== BY =="LEAD-SEP"==.
       TRAILING-SEPARATE-ROW.
           COPY "textrow.cpy" REPLACING ==ITEM== BY ==TTS (K)==
               ==LABEL== BY =="TRAIL-SP"==.
       UNSIGNED-ROW.
           COPY "textrow.cpy" REPLACING ==ITEM== BY ==TU (K)==
               ==LABEL== BY =="UNSIGNED"==.
       PUT-RELATION.
           IF HITS NOT = 1 MOVE "?" TO C END-IF
           MOVE C TO ROW (P:1)
           ADD 1 TO P.
      * The same rule through the other forms of relation: NOT, <=
      * and >=, abbreviated combined conditions, EVALUATE subjects and
      * objects; a reference-modified item, which compares as its
      * characters, also against a number; an item with scaling
      * positions, which reads as the digits its picture has; a
      * separate-sign item holding a fill.
       OTHER-FORMS.
           MOVE -111 TO TT (1)
           IF TT (1) NOT = ALL "1" DISPLAY "NOT = N" ELSE
               DISPLAY "NOT = Y" END-IF
           IF TT (1) NOT < ALL "1" AND TT (1) <= ALL "1"
               AND ALL "12" >= TT (1)
               DISPLAY "<= >= Y" ELSE DISPLAY "<= >= N" END-IF
           IF TT (1) = ALL "0" OR > ALL "2" OR = ALL "1"
               DISPLAY "ABBREVIATED Y" ELSE DISPLAY "ABBREVIATED N"
           END-IF
           IF TT (1) = ALL "1" AND NOT < "111" AND NOT > ALL "1"
               DISPLAY "ABBREVIATED NOT Y"
           ELSE
               DISPLAY "ABBREVIATED NOT N"
           END-IF
           EVALUATE TT (1)
              WHEN ALL "0" DISPLAY "SUBJECT ALL 0"
              WHEN ALL "1" DISPLAY "SUBJECT ALL 1"
              WHEN OTHER DISPLAY "SUBJECT OTHER"
           END-EVALUATE
           EVALUATE ALL "1"
              WHEN TL (1) DISPLAY "OBJECT TL"
              WHEN TT (1) DISPLAY "OBJECT TT"
              WHEN OTHER DISPLAY "OBJECT OTHER"
           END-EVALUATE
           EVALUATE TRUE ALSO TTS (2)
              WHEN TTS (2) < ALL "1" ALSO "111 " DISPLAY "ALSO Y"
              WHEN OTHER DISPLAY "ALSO N"
           END-EVALUATE
           IF TT (1) (1:2) = ALL "1" DISPLAY "REFMOD Y"
           ELSE DISPLAY "REFMOD N" END-IF
           IF TLS (2) (2:3) = ALL "1" DISPLAY "REFMOD SEP Y"
           ELSE DISPLAY "REFMOD SEP N" END-IF
           IF TU (3) (2:2) < 3 AND 3 > TU (3) (2:2)
               AND TU (3) (2:2) = 21
               DISPLAY "REFMOD NUMBER Y"
           ELSE
               DISPLAY "REFMOD NUMBER N"
           END-IF
           IF TU (3) (2:2) = +21 AND -21 = TU (3) (2:2)
               DISPLAY "SIGNED LITERAL Y"
           ELSE
               DISPLAY "SIGNED LITERAL N"
           END-IF
           MOVE 11100 TO SCALED
           IF SCALED = ALL "1" DISPLAY "SCALED ALL Y"
           ELSE DISPLAY "SCALED ALL N" END-IF
           IF SCALED = "111" DISPLAY "SCALED 111 Y"
           ELSE DISPLAY "SCALED 111 N" END-IF
           MOVE HIGH-VALUES TO TRAILING-SEPARATE-TABLE
           IF TTS (1) = HIGH-VALUES DISPLAY "SEP FILL Y"
           ELSE DISPLAY "SEP FILL N" END-IF
           MOVE 111 TO B-ITEM
           MOVE -111 TO P-ITEM
           IF B-ITEM = ALL "1" AND P-ITEM = ALL "1"
               DISPLAY "BINARY PACKED Y"
           ELSE
               DISPLAY "BINARY PACKED N"
           END-IF
           MOVE 0 TO B-ITEM P-ITEM
           IF B-ITEM = ALL "0" AND ALL "0" = P-ITEM
               DISPLAY "BINARY PACKED ZERO Y"
           ELSE
               DISPLAY "BINARY PACKED ZERO N"
           END-IF.
