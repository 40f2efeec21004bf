       IDENTIFICATION DIVISION.
       PROGRAM-ID. DISPLAY-ITEMS.
      * Data items on the console. Kept differences from cobc: a signed
      * numeric DISPLAY item shows its stored characters (the sign
      * overpunched in the last digit), and a binary or packed item
      * shows its value without leading zeros.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 W-NAME        PIC X(5) VALUE "ABC".
       01 W-COUNT       PIC 9(3) VALUE 7.
       01 W-SIGNED      PIC S9(3) VALUE -12.
       01 W-BINARY      PIC 9(4) COMP VALUE 42.
       01 W-PACKED      PIC S9(5)V99 COMP-3 VALUE -3.5.
       01 W-EDITED      PIC ZZ,ZZ9.99-.
       01 W-GROUP.
          05 W-PART-1   PIC X(3) VALUE "AB".
          05 W-PART-2   PIC 9(2) VALUE 5.
       PROCEDURE DIVISION.
           DISPLAY "[" W-NAME "]".
           DISPLAY W-COUNT.
           DISPLAY W-SIGNED.
           DISPLAY W-BINARY.
           DISPLAY W-PACKED.
           MOVE -1234.5 TO W-EDITED.
           DISPLAY "[" W-EDITED "]".
           DISPLAY "[" W-GROUP "]".
           DISPLAY W-NAME W-COUNT WITH NO ADVANCING.
           DISPLAY "|".
           STOP RUN.
