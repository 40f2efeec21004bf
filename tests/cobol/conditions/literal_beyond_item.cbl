       IDENTIFICATION DIVISION.
       PROGRAM-ID. LITERAL-BEYOND-ITEM.
      * Relations of numeric items with literals the items cannot
      * hold: more integer digits, more decimals, a sign an unsigned
      * item lacks. Each is decided by value, never by the digits a
      * MOVE of the literal would keep: 3.00 in a 9V99 item is not 123,
      * and below it. The lines marked (1) differ from cobc, which
      * compares -3 in an S9V99 item with -103 cut to -1.03.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC 9V99 VALUE 3.
       01 C PIC 99 VALUE 0.
       01 D PIC 9 VALUE 5.
       01 K PIC 9V99 COMP VALUE 3.
       01 P PIC 9PP VALUE 100.
       01 S PIC S9V99 VALUE -3.
       01 L PIC S9V99 SIGN LEADING SEPARATE VALUE -3.
       PROCEDURE DIVISION.
           IF A = 123 DISPLAY "A = 123" ELSE DISPLAY "A NOT = 123".
           IF A NOT = 123
               DISPLAY "A NOT = 123" ELSE DISPLAY "A = 123".
           IF A < 123 DISPLAY "A < 123" ELSE DISPLAY "A NOT < 123".
           IF A > 123 DISPLAY "A > 123" ELSE DISPLAY "A NOT > 123".
           IF A NOT < 123
               DISPLAY "A NOT < 123" ELSE DISPLAY "A < 123".
           IF A <= 103 DISPLAY "A <= 103" ELSE DISPLAY "A > 103".
           IF A >= 103 DISPLAY "A >= 103" ELSE DISPLAY "A < 103".
           IF 123 > A DISPLAY "123 > A" ELSE DISPLAY "123 NOT > A".
           IF 103 = A DISPLAY "103 = A" ELSE DISPLAY "103 NOT = A".
           IF A = 3 DISPLAY "A = 3" ELSE DISPLAY "A NOT = 3".
           IF A = -3 DISPLAY "A = -3" ELSE DISPLAY "A NOT = -3".
           IF A > -3 DISPLAY "A > -3" ELSE DISPLAY "A NOT > -3".
           IF A = 3.001
               DISPLAY "A = 3.001" ELSE DISPLAY "A NOT = 3.001".
           IF A < 3.001
               DISPLAY "A < 3.001" ELSE DISPLAY "A NOT < 3.001".
           IF A > 2.999
               DISPLAY "A > 2.999" ELSE DISPLAY "A NOT > 2.999".
           IF C = 100 DISPLAY "C = 100" ELSE DISPLAY "C NOT = 100".
           IF C < 100 DISPLAY "C < 100" ELSE DISPLAY "C NOT < 100".
           IF D = 15 DISPLAY "D = 15" ELSE DISPLAY "D NOT = 15".
           IF D < 15 DISPLAY "D < 15" ELSE DISPLAY "D NOT < 15".
           IF D = -5 DISPLAY "D = -5" ELSE DISPLAY "D NOT = -5".
           IF D > -5 DISPLAY "D > -5" ELSE DISPLAY "D NOT > -5".
           IF K = 103 DISPLAY "K = 103" ELSE DISPLAY "K NOT = 103".
           IF K < 103 DISPLAY "K < 103" ELSE DISPLAY "K NOT < 103".
           IF P = 1 DISPLAY "P = 1" ELSE DISPLAY "P NOT = 1".
           IF P = 100 DISPLAY "P = 100" ELSE DISPLAY "P NOT = 100".
           IF P = 1100 DISPLAY "P = 1100" ELSE DISPLAY "P NOT = 1100".
           IF P < 1100 DISPLAY "P < 1100" ELSE DISPLAY "P NOT < 1100".
           IF S = -103 DISPLAY "S = -103" ELSE DISPLAY "S NOT = -103".
      * (1)
           IF S > -103 DISPLAY "S > -103" ELSE DISPLAY "S NOT > -103".
           IF S = 3 DISPLAY "S = 3" ELSE DISPLAY "S NOT = 3".
           IF L = -103 DISPLAY "L = -103" ELSE DISPLAY "L NOT = -103".
      * (1)
           IF L > -103 DISPLAY "L > -103" ELSE DISPLAY "L NOT > -103".
           IF L < -2.999
               DISPLAY "L < -2.999" ELSE DISPLAY "L NOT < -2.999".
           STOP RUN.
