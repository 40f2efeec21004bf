       IDENTIFICATION DIVISION.
       PROGRAM-ID. PSCALED-CONSTANTS.
      * Integer constants moved to items whose pictures have P
      * positions, and items with P moved on: valid moves, which keep
      * the digits the positions hold and lose the others. No move
      * prints a message, at compile time or in the run.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 LEADING-P    PIC PPP999.
       01 TRAILING-P   PIC 999PPP.
       01 POINT-P      PIC VPPP9.
       01 SIGNED-P     PIC SVPPP99 SIGN LEADING SEPARATE.
       01 HUNDREDS     PIC 99PP.
       01 PACKED-P     PIC PPP999 COMP-3.
       01 BINARY-P     PIC PPP999 COMP.
       01 VALUED-LEAD  PIC PPP999 VALUE .000123.
       01 VALUED-TRAIL PIC 999PPP VALUE 123000.
       01 SENT-HIGH    PIC 9PP VALUE 300.
       01 SENT-LOW     PIC PP9 VALUE .003.
       01 RESULT       PIC 9(7)V9(6).
       01 SHOWN        PIC Z(6)9.9(6).
       01 TEXT-8       PIC X(8).
       PROCEDURE DIVISION.
           MOVE 7 TO LEADING-P.
           MOVE LEADING-P TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE 123456 TO LEADING-P.
           MOVE LEADING-P TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE 0.000123 TO LEADING-P.
           MOVE LEADING-P TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE 7 TO TRAILING-P.
           MOVE TRAILING-P TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE 1234567 TO TRAILING-P.
           MOVE TRAILING-P TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE 456 TO TRAILING-P.
           MOVE TRAILING-P TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE 7 TO POINT-P.
           MOVE POINT-P TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE 0.0007 TO POINT-P.
           MOVE POINT-P TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE -7 TO SIGNED-P.
           MOVE SIGNED-P TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE 7 TO HUNDREDS.
           MOVE HUNDREDS TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE 12345 TO HUNDREDS.
           MOVE HUNDREDS TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE 7 TO PACKED-P.
           MOVE PACKED-P TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE 7 TO BINARY-P.
           MOVE BINARY-P TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE VALUED-LEAD TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE VALUED-TRAIL TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE SENT-HIGH TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE SENT-LOW TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE SENT-HIGH TO TRAILING-P.
           MOVE TRAILING-P TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE SENT-LOW TO LEADING-P.
           MOVE LEADING-P TO RESULT.
           PERFORM SHOW-RESULT.
           MOVE SENT-HIGH TO TEXT-8.
           DISPLAY "[" TEXT-8 "]".
      * Compared with constants beyond their positions: never equal.
           MOVE 0.000123 TO LEADING-P.
           IF LEADING-P = 7
               DISPLAY "LEADING-P = 7"
           ELSE
               DISPLAY "LEADING-P NOT = 7"
           END-IF.
           IF LEADING-P NOT = 123
               DISPLAY "LEADING-P NOT = 123"
           END-IF.
           MOVE 0 TO LEADING-P.
           IF LEADING-P = 0
               DISPLAY "LEADING-P = 0"
           END-IF.
           IF VALUED-TRAIL = 123000
               DISPLAY "VALUED-TRAIL = 123000"
           END-IF.
           IF VALUED-TRAIL NOT = 123
               DISPLAY "VALUED-TRAIL NOT = 123"
           END-IF.
           STOP RUN.
       SHOW-RESULT.
           MOVE RESULT TO SHOWN.
           DISPLAY SHOWN.
