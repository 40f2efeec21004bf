       IDENTIFICATION DIVISION.
       PROGRAM-ID. EDITED-VALUES.
      * A numeric literal as the VALUE of a numeric-edited item, or of a
      * numeric item with BLANK WHEN ZERO, is stored edited, as a MOVE
      * of the literal stores it; a nonnumeric literal or a figurative
      * constant is stored as its characters.
      * cobc shows B-DECIMALS (9(3)V99 BLANK WHEN ZERO VALUE 4.25) as
      * 004250, six characters of a five-character item; it holds 00425.
      * B-FIGURATIVE holds the characters of VALUE ZERO, 0000, as
      * COBOL 85 gives an edited item its VALUE (cobc blanks it).
      * INITIALIZE without phrases stores the VALUE clauses again (cobc
      * stores zeros, edited, and spaces: "   0.00" and blanks).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 ITEMS.
          05 E-ZERO-SUPPRESS   PIC ZZZ9.99   VALUE 12.5.
          05 E-PLUS-SIGN       PIC +Z(5).ZZ  VALUE -317.21.
          05 E-FLOAT-CURRENCY  PIC $$,$$9.99 VALUE 1234.5.
          05 E-ALL-ZERO        PIC Z(6)      VALUE 0.
          05 E-CHECK-PROTECT   PIC ***9.99   VALUE 7.
          05 E-CREDIT          PIC ZZ9.99CR  VALUE -1.1.
          05 E-DATE            PIC 99/99/99  VALUE 241231.
          05 B-ZERO            PIC 9(4) BLANK WHEN ZERO VALUE 0.
          05 B-DECIMALS        PIC 9(3)V99 BLANK WHEN ZERO VALUE 4.25.
          05 E-CHARACTERS      PIC ZZ9.99    VALUE " 12.34".
          05 E-SPACES          PIC ZZ9.99    VALUE SPACES.
          05 B-FIGURATIVE      PIC 9(4) BLANK WHEN ZERO VALUE ZERO.
       01 TABLE-OF-EDITED.
          05 T-ENTRY PIC -ZZ9.9 VALUE -12.3 OCCURS 3 TIMES.
       01 CONDITIONAL PIC ZZ9.99 VALUE 1.5.
          88 IS-ONE-AND-HALF VALUE "  1.50".
          88 IS-TWO          VALUE 2.
           COPY "edited_values.cpy".
       PROCEDURE DIVISION.
       MAIN-PARAGRAPH.
           DISPLAY "[" E-ZERO-SUPPRESS "]".
           DISPLAY "[" E-PLUS-SIGN "]".
           DISPLAY "[" E-FLOAT-CURRENCY "]".
           DISPLAY "[" E-ALL-ZERO "]".
           DISPLAY "[" E-CHECK-PROTECT "]".
           DISPLAY "[" E-CREDIT "]".
           DISPLAY "[" E-DATE "]".
           DISPLAY "[" B-ZERO "]".
           DISPLAY "[" B-DECIMALS "]".
           DISPLAY "[" E-CHARACTERS "]".
           DISPLAY "[" E-SPACES "]".
           DISPLAY "[" B-FIGURATIVE "]".
           DISPLAY "[" T-ENTRY (1) "][" T-ENTRY (3) "]".
           DISPLAY "[" COPIED-AMOUNT "]".
           IF IS-ONE-AND-HALF DISPLAY "one and a half".
           SET IS-TWO TO TRUE.
           DISPLAY "[" CONDITIONAL "]".
           MOVE ZERO TO E-ZERO-SUPPRESS B-DECIMALS.
           MOVE 1 TO E-ALL-ZERO.
           INITIALIZE ITEMS.
           DISPLAY "[" E-ZERO-SUPPRESS "][" B-DECIMALS "][" E-ALL-ZERO
               "]".
           STOP RUN.
