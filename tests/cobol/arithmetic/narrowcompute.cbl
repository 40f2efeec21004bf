       IDENTIFICATION DIVISION.
       PROGRAM-ID. NARROWCOMPUTE.
      * COMPUTE, ADD, SUBTRACT and MULTIPLY of packed, zoned and binary
      * items and literals whose values all have at most 18 digits,
      * and those with one digit more somewhere on the way: in a sum,
      * a product, a literal lined up with decimals, the value lined up
      * with the target's decimals, a dividend or a binary item that
      * holds more digits than its picture. The values of the cases of
      * 19 digits and more are large enough that 64 bits would not hold
      * them. Also ROUNDED, negative values, unsigned targets, targets of
      * more than 19 digits, lost high digits with and without ON SIZE
      * ERROR, and division by zero.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 Z15       PIC S9(15)V99 VALUE 999999999999999.99.
       01 P15       PIC S9(15)V99 COMP-3 VALUE -999999999999999.99.
       01 Z9        PIC S9(9)V99 VALUE 999999999.99.
       01 P7        PIC S9(7) COMP-3 VALUE -9999999.
       01 P8        PIC S9(8) COMP-3 VALUE 99999999.
       01 Z16I      PIC S9(16) VALUE 9999999999999999.
       01 Z17I      PIC S9(17) VALUE 99999999999999999.
       01 P17I      PIC S9(17) COMP-3 VALUE 99999999999999999.
       01 ZERO-P    PIC S9(3) COMP-3 VALUE 0.
       01 T18       PIC S9(16)V99.
       01 T18I      PIC S9(18).
       01 T19       PIC S9(17)V99.
       01 T19I      PIC S9(19).
       01 T20I      PIC S9(20) COMP-3.
       01 T19D1     PIC S9(18)V9.
       01 Q2        PIC S9(16)V99 COMP-3.
       01 Q3        PIC S9(16)V999.
       01 SMALL     PIC S9(3)V9 VALUE 12.3.
       01 TINY      PIC SV99 VALUE -0.05.
       01 SEP-GROUP.
          05 SEP    PIC S9(3)V9 SIGN LEADING SEPARATE.
       01 SEP-BYTES REDEFINES SEP-GROUP PIC X(5).
       01 UNS       PIC 9(5)V99 COMP-3.
       01 R         PIC S9(5).
       01 BIG       PIC S9(25)V99 COMP-3.
       01 C9        PIC S9(9) COMP VALUE -999999999.
       01 B4        PIC 9(4) BINARY VALUE 9999.
       01 B18       PIC S9(18) BINARY VALUE 999999999999999999.
       01 C5-BYTES.
          05 C5     PIC S9 COMP-5.
       01 C5-RAW REDEFINES C5-BYTES PIC X.
       01 ED        PIC -(26)9.99.
       PROCEDURE DIVISION.
       MAIN-PARA.
      * Sums of 18 digits, and of 19.
           COMPUTE T18 = Z15 - P15
           MOVE T18 TO ED DISPLAY "SUM 18     " ED
           COMPUTE T19 = Z15 * 10 - P15 - Z15
           MOVE T19 TO ED DISPLAY "SUM 19     " ED
      * Products of 18 digits, and of 19.
           COMPUTE T18 = Z9 * P7
           MOVE T18 TO ED DISPLAY "PRODUCT 18 " ED
           COMPUTE T19 = Z9 * P8
           MOVE T19 TO ED DISPLAY "PRODUCT 19 " ED
           COMPUTE T19 = - Z9 * P8
           MOVE T19 TO ED DISPLAY "PRODUCT 19 " ED
      * An item lined up with the target's decimals: 18 digits, and 19.
           COMPUTE T18 = Z16I
           MOVE T18 TO ED DISPLAY "LINED 18   " ED
           COMPUTE T19 = Z17I
           MOVE T19 TO ED DISPLAY "LINED 19   " ED
           COMPUTE T19 = - P17I
           MOVE T19 TO ED DISPLAY "LINED 19   " ED
      * Literals: 17 digits, 18 digits times ten, and 18 digits lined
      * up with a decimal. cobc prints -8446744073709561625.00 and
      * -844674407370955162.10 for the second and third: it wraps these
      * in 64 bits, which hold neither value.
           COMPUTE T18I = 12345678901234567 + B4
           MOVE T18I TO ED DISPLAY "LITERAL 18 " ED
           COMPUTE T19I = 999999999999999999 * 10 - B4
           MOVE T19I TO ED DISPLAY "LITERAL 20 " ED
           COMPUTE T19D1 = 999999999999999999 + 0.5
           MOVE T19D1 TO ED DISPLAY "LITERAL 20 " ED
           COMPUTE T18 = Z9 * 0.5 + 12.75 - .005
           MOVE T18 TO ED DISPLAY "DECIMALS   " ED
      * Binary items: a product within 18 digits, an 8-byte item, and
      * a one-byte COMP-5 item holding 127, more than its picture.
           COMPUTE T18 = C9 * 100 + B4 - Z9
           MOVE T18 TO ED DISPLAY "BINARY     " ED
           COMPUTE T20I = B18 * 10 + 9
           MOVE T20I TO ED DISPLAY "BINARY 20  " ED
           MOVE X"7F" TO C5-RAW
           COMPUTE T20I = C5 * P17I
           MOVE T20I TO ED DISPLAY "COMP-5     " ED
      * ROUNDED, half away from zero, and truncation toward zero.
           COMPUTE R ROUNDED = -0.5 * 5
           MOVE R TO ED DISPLAY "ROUNDED    " ED
           COMPUTE R ROUNDED = 2.49 + 0
           MOVE R TO ED DISPLAY "ROUNDED    " ED
           COMPUTE R ROUNDED = Z9 * -1 + 0.5
           MOVE R TO ED DISPLAY "ROUNDED    " ED
           COMPUTE R = -2.99 * 1
           MOVE R TO ED DISPLAY "TRUNCATED  " ED
      * Negative values into an unsigned item, and a target of more
      * than 19 digits.
           COMPUTE UNS = -12.345 * 2
           MOVE UNS TO ED DISPLAY "UNSIGNED   " ED
           COMPUTE BIG = Z9 * P7
           MOVE BIG TO ED DISPLAY "BIG        " ED
           COMPUTE T20I = P17I + 1
           MOVE T20I TO ED DISPLAY "BIG        " ED
      * A negative value whose kept digits are all zero stores a
      * positive zero.
           COMPUTE SEP = TINY * 1
           DISPLAY "ZERO       " SEP-BYTES
           COMPUTE SEP = TINY * 3
           DISPLAY "NOT ZERO   " SEP-BYTES
      * Lost high digits: with the phrase the item is left as it is.
           COMPUTE SMALL = Z9 * 2
               ON SIZE ERROR DISPLAY "SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "NO SIZE ERROR"
           END-COMPUTE
           MOVE SMALL TO ED DISPLAY "SMALL      " ED
           COMPUTE SMALL = Z9 * 2
           MOVE SMALL TO ED DISPLAY "SMALL      " ED
           COMPUTE SMALL = -1234.56 + 0
           MOVE SMALL TO ED DISPLAY "SMALL      " ED
           COMPUTE SMALL = 999.9 + 0
               ON SIZE ERROR DISPLAY "SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "NO SIZE ERROR"
           END-COMPUTE
           MOVE SMALL TO ED DISPLAY "SMALL      " ED
      * Division: dividends of 17 and 18 digits, one of 19, and zero.
           COMPUTE Q2 = P15 / 7
           MOVE Q2 TO ED DISPLAY "QUOTIENT   " ED
           COMPUTE Q2 = Z16I / -3
           MOVE Q2 TO ED DISPLAY "QUOTIENT 18" ED
           COMPUTE Q3 = Z16I / 3
           MOVE Q3 TO ED DISPLAY "QUOTIENT 19" ED
           COMPUTE SMALL = Z9 / 0.03
               ON SIZE ERROR DISPLAY "SIZE ERROR"
           END-COMPUTE
           COMPUTE SMALL = Z9 / ZERO-P
               ON SIZE ERROR DISPLAY "DIVIDE BY ZERO"
           END-COMPUTE
           MOVE SMALL TO ED DISPLAY "SMALL      " ED
      * ADD, SUBTRACT and MULTIPLY.
           ADD C9 TO P15
           MOVE P15 TO ED DISPLAY "ADD        " ED
           SUBTRACT Z9 FROM Z15 GIVING T18
           MOVE T18 TO ED DISPLAY "SUBTRACT   " ED
           MULTIPLY Z9 BY P7 GIVING T18
           MOVE T18 TO ED DISPLAY "MULTIPLY   " ED
           MULTIPLY Z9 BY P7 GIVING T19
           MOVE T19 TO ED DISPLAY "MULTIPLY   " ED
           MULTIPLY Z9 BY P8 GIVING T19
           MOVE T19 TO ED DISPLAY "MULTIPLY 19" ED
           ADD 0.5 TO R ROUNDED
           MOVE R TO ED DISPLAY "ADD ROUNDED" ED
           SUBTRACT Z9 FROM SMALL
               ON SIZE ERROR DISPLAY "SIZE ERROR"
           END-SUBTRACT
           MOVE SMALL TO ED DISPLAY "SMALL      " ED
           STOP RUN.
