       IDENTIFICATION DIVISION.
       PROGRAM-ID. DECIMALS-INTO-REFMOD.
      * A number with decimal places moved to alphanumeric characters,
      * which COBOL 85 forbids and cobc refuses, is translated (with a
      * warning under -W): it sends its integer digits without the sign,
      * into the characters a reference modification selects as into a
      * whole alphanumeric item.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 WHOLE-8        PIC X(8).
       01 TEXT-8         PIC X(8).
       01 DISPLAY-4275   PIC S9(3)V99 VALUE -42.75.
       01 PACKED-4275    PIC S9(3)V99 COMP-3 VALUE -42.75.
       01 BINARY-4275    PIC S9(3)V99 BINARY VALUE -42.75.
       01 SEPARATE-4275  PIC S9(3)V99 SIGN LEADING SEPARATE
                         VALUE -42.75.
       PROCEDURE DIVISION.
           PERFORM CLEAR-BOTH.
           MOVE DISPLAY-4275 TO WHOLE-8 TEXT-8 (2:5).
           DISPLAY "S9(3)V99 -42.75          " WITH NO ADVANCING.
           PERFORM SHOW-BOTH.
           MOVE PACKED-4275 TO WHOLE-8 TEXT-8 (2:5).
           DISPLAY "S9(3)V99 COMP-3 -42.75   " WITH NO ADVANCING.
           PERFORM SHOW-BOTH.
           MOVE BINARY-4275 TO WHOLE-8 TEXT-8 (2:5).
           DISPLAY "S9(3)V99 BINARY -42.75   " WITH NO ADVANCING.
           PERFORM SHOW-BOTH.
           MOVE SEPARATE-4275 TO WHOLE-8 TEXT-8 (2:5).
           DISPLAY "LEADING SEPARATE -42.75  " WITH NO ADVANCING.
           PERFORM SHOW-BOTH.
           MOVE -42.75 TO WHOLE-8 TEXT-8 (2:5).
           DISPLAY "LITERAL -42.75           " WITH NO ADVANCING.
           PERFORM SHOW-BOTH.
           STOP RUN.
       CLEAR-BOTH.
           MOVE ALL "x" TO WHOLE-8 TEXT-8.
       SHOW-BOTH.
           DISPLAY " [" WHOLE-8 "] [" TEXT-8 "]".
           PERFORM CLEAR-BOTH.
