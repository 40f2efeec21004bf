       IDENTIFICATION DIVISION.
       PROGRAM-ID. EDITED-OPERANDS.
      * Edited items hold characters. A class test looks at them as at
      * an alphanumeric item's; a numeric-edited item compared with
      * an item or literal is compared as characters, a numeric integer
      * item or literal as its digits, the shorter operand padded
      * with spaces. VALUE stores characters: SPACES leaves the fields
      * of a print line blank, ZERO fills them with zeros; SET of a
      * condition-name stores its value as VALUE does.
      * cobc compares an item with a separate sign with its sign, where
      * only its digits count (the SEPARATE-SIGN line: cobc NOT EQUAL);
      * and its INITIALIZE stores edited zero, where ours stores the
      * VALUE clauses (the last line: cobc shows "  0.0", "$0.00",
      * "00000 ", "    0", "  0.00", "  /  " and "  0"). cobc refuses
      * SET AMOUNT-BLANK TO TRUE and edits "N/A" as a number for SET
      * NOTE-MISSING TO TRUE (it shows "  0.00").
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 PRINT-LINE.
          05 P-AMOUNT PIC ZZ9.9 VALUE SPACES.
             88 AMOUNT-BLANK VALUE SPACES.
          05 P-PRICE  PIC $9.99 VALUE SPACES.
          05 P-COUNT  PIC 99999- VALUE ZERO.
          05 P-TOTAL  PIC ZZZZ9 VALUE ZEROS.
          05 P-NOTE   PIC ZZ9.99 VALUE "N/A   ".
             88 NOTE-MISSING VALUE "N/A   ".
          05 P-DATE   PIC XX/XX VALUE "AB/CD".
          05 P-STARS  PIC ZZ9 VALUE ALL "*".
       01 Z-THREE  PIC ZZ9.
       01 Z-TWO    PIC Z99.
       01 Z-DIGITS PIC 0999.
       01 A-WORDS  PIC AABAA.
       01 A-DATE   PIC XX/XX.
       01 N-THREE  PIC 999.
       01 N-FIVE   PIC 9(5).
       01 N-SIGNED PIC S999.
       01 N-SEPARATE PIC S999 SIGN LEADING SEPARATE.
       01 N-BINARY PIC 999 COMP.
       01 N-PACKED PIC 999 COMP-3.
       01 X-THREE  PIC XXX.
       01 G-THREE.
          05 FILLER PIC XXX.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM SHOW-LINE.
           IF AMOUNT-BLANK DISPLAY "AMOUNT BLANK"
           ELSE DISPLAY "AMOUNT NOT BLANK".
           PERFORM CLASS-TESTS.
           PERFORM COMPARISONS.
           MOVE 1.5 TO P-AMOUNT P-PRICE P-COUNT P-TOTAL P-NOTE P-STARS.
           MOVE "1231" TO P-DATE.
           PERFORM SHOW-LINE.
           IF AMOUNT-BLANK DISPLAY "AMOUNT BLANK"
           ELSE DISPLAY "AMOUNT NOT BLANK".
           SET AMOUNT-BLANK NOTE-MISSING TO TRUE.
           PERFORM SHOW-LINE.
           IF AMOUNT-BLANK AND NOTE-MISSING
               DISPLAY "AMOUNT BLANK, NOTE MISSING".
           MOVE 1.5 TO P-AMOUNT P-NOTE.
           INITIALIZE PRINT-LINE.
           PERFORM SHOW-LINE.
           STOP RUN.

       SHOW-LINE.
           DISPLAY "[" P-AMOUNT "][" P-PRICE "][" P-COUNT "]["
               P-TOTAL "][" P-NOTE "][" P-DATE "][" P-STARS "]".

       CLASS-TESTS.
           MOVE 123 TO Z-THREE.
           MOVE 123 TO Z-DIGITS.
           MOVE 5 TO Z-TWO.
           IF Z-THREE NUMERIC DISPLAY "123 NUMERIC"
           ELSE DISPLAY "123 NOT NUMERIC".
           IF Z-DIGITS IS NUMERIC DISPLAY "0123 NUMERIC"
           ELSE DISPLAY "0123 NOT NUMERIC".
           IF Z-TWO IS NOT NUMERIC DISPLAY " 05 NOT NUMERIC"
           ELSE DISPLAY " 05 NUMERIC".
           IF Z-TWO ALPHABETIC DISPLAY " 05 ALPHABETIC"
           ELSE DISPLAY " 05 NOT ALPHABETIC".
           IF P-AMOUNT ALPHABETIC DISPLAY "BLANK ALPHABETIC"
           ELSE DISPLAY "BLANK NOT ALPHABETIC".
           IF P-AMOUNT ALPHABETIC-UPPER DISPLAY "BLANK UPPER"
           ELSE DISPLAY "BLANK NOT UPPER".
           IF P-AMOUNT NUMERIC DISPLAY "BLANK NUMERIC"
           ELSE DISPLAY "BLANK NOT NUMERIC".
           IF P-COUNT NUMERIC DISPLAY "000000 NUMERIC"
           ELSE DISPLAY "000000 NOT NUMERIC".
           MOVE "ABCD" TO A-WORDS.
           IF A-WORDS ALPHABETIC DISPLAY "AB CD ALPHABETIC"
           ELSE DISPLAY "AB CD NOT ALPHABETIC".
           IF A-WORDS ALPHABETIC-UPPER DISPLAY "AB CD UPPER"
           ELSE DISPLAY "AB CD NOT UPPER".
           IF A-WORDS ALPHABETIC-LOWER DISPLAY "AB CD LOWER"
           ELSE DISPLAY "AB CD NOT LOWER".
           MOVE "abcd" TO A-WORDS.
           IF A-WORDS ALPHABETIC-LOWER DISPLAY "ab cd LOWER"
           ELSE DISPLAY "ab cd NOT LOWER".
           MOVE "ABCD" TO A-DATE.
           IF A-DATE ALPHABETIC DISPLAY "AB/CD ALPHABETIC"
           ELSE DISPLAY "AB/CD NOT ALPHABETIC".
           MOVE "1231" TO A-DATE.
           IF A-DATE NUMERIC DISPLAY "12/31 NUMERIC"
           ELSE DISPLAY "12/31 NOT NUMERIC".

       COMPARISONS.
           MOVE 5 TO Z-THREE Z-TWO N-THREE.
           DISPLAY "[" Z-THREE "] [" Z-TWO "] [" N-THREE "]".
           IF Z-THREE = Z-TWO DISPLAY "ZZ9 = Z99"
           ELSE DISPLAY "ZZ9 NOT = Z99".
           IF Z-THREE < Z-TWO DISPLAY "ZZ9 < Z99"
           ELSE DISPLAY "ZZ9 NOT < Z99".
           IF Z-THREE = N-THREE DISPLAY "ZZ9 = 999"
           ELSE DISPLAY "ZZ9 NOT = 999".
           IF Z-TWO = N-THREE DISPLAY "Z99 = 999"
           ELSE DISPLAY "Z99 NOT = 999".
           IF N-THREE > Z-TWO DISPLAY "999 > Z99"
           ELSE DISPLAY "999 NOT > Z99".
           IF Z-THREE = 5 DISPLAY "ZZ9 = 5"
           ELSE DISPLAY "ZZ9 NOT = 5".
           IF Z-TWO = 005 DISPLAY "Z99 = 005"
           ELSE DISPLAY "Z99 NOT = 005".
           IF Z-THREE = "  5" DISPLAY "ZZ9 = '  5'"
           ELSE DISPLAY "ZZ9 NOT = '  5'".
           IF Z-THREE = ZERO DISPLAY "ZZ9 = ZERO"
           ELSE DISPLAY "ZZ9 NOT = ZERO".
           MOVE 123 TO Z-THREE N-THREE N-FIVE N-SIGNED N-SEPARATE
               N-BINARY N-PACKED.
           MOVE "123" TO X-THREE G-THREE.
           IF Z-THREE = N-THREE DISPLAY "123 = 999"
           ELSE DISPLAY "123 NOT = 999".
           IF Z-THREE = N-BINARY DISPLAY "123 = BINARY"
           ELSE DISPLAY "123 NOT = BINARY".
           IF Z-THREE = N-PACKED DISPLAY "123 = PACKED"
           ELSE DISPLAY "123 NOT = PACKED".
           IF Z-THREE = N-FIVE DISPLAY "123 = 00123"
           ELSE DISPLAY "123 NOT = 00123".
           IF Z-THREE > N-FIVE DISPLAY "123 > 00123"
           ELSE DISPLAY "123 NOT > 00123".
           IF Z-THREE = 123 DISPLAY "123 = LITERAL"
           ELSE DISPLAY "123 NOT = LITERAL".
           IF Z-THREE = X-THREE DISPLAY "123 = ALPHANUMERIC"
           ELSE DISPLAY "123 NOT = ALPHANUMERIC".
           IF G-THREE = Z-THREE DISPLAY "GROUP = 123"
           ELSE DISPLAY "GROUP NOT = 123".
           MOVE -123 TO N-SIGNED N-SEPARATE.
           IF Z-THREE = N-SIGNED DISPLAY "123 = -123 SIGNED"
           ELSE DISPLAY "123 NOT = -123 SIGNED".
           IF Z-THREE = N-SEPARATE DISPLAY "123 = SEPARATE-SIGN"
           ELSE DISPLAY "123 NOT = SEPARATE-SIGN".
           MOVE "1231" TO A-DATE.
           MOVE 1231 TO Z-DIGITS.
           IF A-DATE > Z-DIGITS DISPLAY "12/31 > 1231"
           ELSE DISPLAY "12/31 NOT > 1231".
