       IDENTIFICATION DIVISION.
       PROGRAM-ID. CUT-LITERALS.
      * Numeric literals with more digits than their receiving items
      * have places for: valid moves, which keep the digits the item
      * holds, high-order and low-order ones cut, into DISPLAY items of
      * every sign form, binary, packed and edited items. zarvoc warns
      * of each under -W and prints nothing else.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 UNSIGNED-2   PIC 9V99.
       01 LEADING-SEP  PIC S9V99 SIGN LEADING SEPARATE.
       01 TRAILING-SEP PIC S9V99 SIGN TRAILING SEPARATE.
       01 OVERPUNCHED  PIC S9V99.
       01 TWO-DIGITS   PIC 99.
       01 ONE-DIGIT    PIC 9.
       01 BINARY-2     PIC 9V99 COMP.
       01 PACKED-2     PIC S9V99 PACKED-DECIMAL.
       01 EDITED       PIC ZZ9.99.
       01 SHOWN        PIC -9.99.
       PROCEDURE DIVISION.
           MOVE 123 TO UNSIGNED-2.
           MOVE UNSIGNED-2 TO SHOWN.
           DISPLAY "UNSIGNED-2   " SHOWN.
           MOVE -345 TO LEADING-SEP.
           MOVE LEADING-SEP TO SHOWN.
           DISPLAY "LEADING-SEP  " SHOWN.
           MOVE -345 TO TRAILING-SEP.
           MOVE TRAILING-SEP TO SHOWN.
           DISPLAY "TRAILING-SEP " SHOWN.
           MOVE -678 TO OVERPUNCHED.
           MOVE OVERPUNCHED TO SHOWN.
           DISPLAY "OVERPUNCHED  " SHOWN.
           MOVE 1.239 TO UNSIGNED-2.
           MOVE UNSIGNED-2 TO SHOWN.
           DISPLAY "FRACTION     " SHOWN.
           MOVE 1234 TO TWO-DIGITS.
           DISPLAY "TWO-DIGITS   " TWO-DIGITS.
           MOVE 10 TO ONE-DIGIT.
           DISPLAY "ONE-DIGIT    " ONE-DIGIT.
           MOVE 456 TO BINARY-2.
           MOVE BINARY-2 TO SHOWN.
           DISPLAY "BINARY-2     " SHOWN.
           MOVE -789 TO PACKED-2.
           MOVE PACKED-2 TO SHOWN.
           DISPLAY "PACKED-2     " SHOWN.
           MOVE 1234.567 TO EDITED.
           DISPLAY "EDITED       " EDITED.
           STOP RUN.
