       IDENTIFICATION DIVISION.
       PROGRAM-ID. NUMVAL-TEXTS.
      * NUMVAL and NUMVAL-C of texts a reader writes, and of texts that
      * are no number: those leave the receiving item as it was, here
      * zero. A letter or brace at either end is no overpunched sign
      * for them. Kept differences from cobc, whose output is otherwise
      * the one expected:
      * - a trailing CR or DB makes the value negative; cobc drops it
      *   ([ 0012.00] and [ 1234.50] on the CR and DB lines);
      * - a currency argument names the whole string the text holds;
      *   cobc finds no number there ([ 0000.00] on the EUR lines).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 R PIC -9(4).99.
       01 T PIC X(10).
       01 CUR PIC X(5) VALUE "EUR".
       PROCEDURE DIVISION.
           COMPUTE R = FUNCTION NUMVAL("  -12.5  ")
           DISPLAY "LEADING MINUS [" R "]"
           COMPUTE R = FUNCTION NUMVAL(" 7.25 - ")
           DISPLAY "TRAILING MINUS[" R "]"
           COMPUTE R = FUNCTION NUMVAL("+ .5")
           DISPLAY "PLUS POINT    [" R "]"
           COMPUTE R = FUNCTION NUMVAL("12 CR")
           DISPLAY "CR            [" R "]"
           COMPUTE R = FUNCTION NUMVAL-C("$1,234.50DB")
           DISPLAY "DB            [" R "]"
           COMPUTE R = FUNCTION NUMVAL-C(" $ 2,000.75 ")
           DISPLAY "CURRENCY SIGN [" R "]"
           COMPUTE R = FUNCTION NUMVAL-C("EUR 99.5", "EUR")
           DISPLAY "EUR LITERAL   [" R "]"
           COMPUTE R = FUNCTION NUMVAL-C("-EUR1,001", CUR)
           DISPLAY "EUR ITEM      [" R "]"
           MOVE "12A" TO T
           PERFORM NO-NUMBER
           MOVE "12}" TO T
           PERFORM NO-NUMBER
           MOVE "J12" TO T
           PERFORM NO-NUMBER
           MOVE "1 2" TO T
           PERFORM NO-NUMBER
           MOVE 0 TO R
           COMPUTE R = FUNCTION NUMVAL-C("$12C")
           DISPLAY "NUMVAL-C $12C [" R "]"
           STOP RUN.
       NO-NUMBER.
           MOVE 0 TO R
           COMPUTE R = FUNCTION NUMVAL(T)
           DISPLAY "NUMVAL " T(1:6) " [" R "]".
