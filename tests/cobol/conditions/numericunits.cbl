      * Numeric relations between packed, zoned and binary items and
      * numeric literals at equal and different scales, signed and
      * unsigned, with P scaling, 18 digits, negative zeros and data
      * that is no valid number; each line shows a test's number and
      * the relation that held (<, = or >) or whether the test held.
      * The output is cobc's but for three tests of data that is no
      * valid number, where an item reads as the decimal core reads it
      * in every computation: 046, a packed half-byte above 9 reads as
      * 0 (cobc: greater); 048 and 050, an unsigned zoned item whose last
      * digit is overpunched negative ("12J") reads as -121 (cobc: as a
      * positive value). An unsigned zoned item against a literal
      * compares by its bytes, as cobc does (043, 044, 049, 070, 071).
       IDENTIFICATION DIVISION.
       PROGRAM-ID. NUMERICUNITS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 ZU5    PIC 9(5)        VALUE 120.
       01 ZU5B   PIC 9(5)        VALUE 1200.
       01 ZS5    PIC S9(5)       VALUE -120.
       01 ZS3V2  PIC S9(3)V99    VALUE -1.2.
       01 ZSL    PIC S9(4) SIGN LEADING SEPARATE VALUE -12.
       01 ZST    PIC S9(4) SIGN TRAILING SEPARATE VALUE 12.
       01 ZLO    PIC S9(4) SIGN LEADING VALUE -120.
       01 Z18    PIC S9(16)V99   VALUE 1234567890123456.78.
       01 Z18B   PIC S9(16)V99   VALUE 1234567890123456.77.
       01 ZPP    PIC 9(3)PP      VALUE 12300.
       01 ZPL    PIC PP99        VALUE .0012.
       01 ZPZ    PIC 9(3)PP      VALUE 0.
       01 PK5    PIC S9(5) COMP-3 VALUE -120.
       01 PK3V2  PIC S9(3)V99 COMP-3 VALUE 1.2.
       01 PKU    PIC 9(4) COMP-3 VALUE 120.
       01 P18    PIC S9(18) COMP-3 VALUE -999999999999999999.
       01 BN4    PIC S9(4) COMP  VALUE -120.
       01 BN7V2  PIC S9(7)V99 COMP VALUE -1.2.
       01 BU     PIC 9(4) COMP   VALUE 120.
       01 B5     PIC S9(9) COMP-5 VALUE 12.
       01 BL     BINARY-LONG     VALUE -12.
       01 BC     BINARY-CHAR     VALUE 12.
       01 NZP-X  PIC XX          VALUE X"000D".
       01 NZP    REDEFINES NZP-X PIC S9(3) COMP-3.
       01 NZZ-X  PIC XXX         VALUE "00}".
       01 NZZ    REDEFINES NZZ-X PIC S9(3).
       01 SPZ-X  PIC XXX         VALUE " 5 ".
       01 SPZ    REDEFINES SPZ-X PIC 9(3).
       01 BADP-X PIC XX          VALUE X"1A2C".
       01 BADP   REDEFINES BADP-X PIC S9(3) COMP-3.
       01 OVU-X  PIC XXX         VALUE "12J".
       01 OVU    REDEFINES OVU-X PIC 9(3).
       PROCEDURE DIVISION.
           IF ZU5 < ZU5B DISPLAY "001 <"
           ELSE IF ZU5 = ZU5B DISPLAY "001 ="
           ELSE DISPLAY "001 >".
           IF ZU5B < ZU5 DISPLAY "002 <"
           ELSE IF ZU5B = ZU5 DISPLAY "002 ="
           ELSE DISPLAY "002 >".
           IF ZU5 < PKU DISPLAY "003 <"
           ELSE IF ZU5 = PKU DISPLAY "003 ="
           ELSE DISPLAY "003 >".
           IF ZU5 < BU DISPLAY "004 <"
           ELSE IF ZU5 = BU DISPLAY "004 ="
           ELSE DISPLAY "004 >".
           IF ZS5 < PK5 DISPLAY "005 <"
           ELSE IF ZS5 = PK5 DISPLAY "005 ="
           ELSE DISPLAY "005 >".
           IF ZS5 < BN4 DISPLAY "006 <"
           ELSE IF ZS5 = BN4 DISPLAY "006 ="
           ELSE DISPLAY "006 >".
           IF ZS5 < ZLO DISPLAY "007 <"
           ELSE IF ZS5 = ZLO DISPLAY "007 ="
           ELSE DISPLAY "007 >".
           IF ZS3V2 < BN7V2 DISPLAY "008 <"
           ELSE IF ZS3V2 = BN7V2 DISPLAY "008 ="
           ELSE DISPLAY "008 >".
           IF ZS3V2 < PK3V2 DISPLAY "009 <"
           ELSE IF ZS3V2 = PK3V2 DISPLAY "009 ="
           ELSE DISPLAY "009 >".
           IF PK3V2 < ZS3V2 DISPLAY "010 <"
           ELSE IF PK3V2 = ZS3V2 DISPLAY "010 ="
           ELSE DISPLAY "010 >".
           IF ZS3V2 < ZS5 DISPLAY "011 <"
           ELSE IF ZS3V2 = ZS5 DISPLAY "011 ="
           ELSE DISPLAY "011 >".
           IF ZSL < ZST DISPLAY "012 <"
           ELSE IF ZSL = ZST DISPLAY "012 ="
           ELSE DISPLAY "012 >".
           IF ZSL < BL DISPLAY "013 <"
           ELSE IF ZSL = BL DISPLAY "013 ="
           ELSE DISPLAY "013 >".
           IF ZST < B5 DISPLAY "014 <"
           ELSE IF ZST = B5 DISPLAY "014 ="
           ELSE DISPLAY "014 >".
           IF ZST < BC DISPLAY "015 <"
           ELSE IF ZST = BC DISPLAY "015 ="
           ELSE DISPLAY "015 >".
           IF ZLO < -120 DISPLAY "016 <"
           ELSE IF ZLO = -120 DISPLAY "016 ="
           ELSE DISPLAY "016 >".
           IF ZSL < -12 DISPLAY "017 <"
           ELSE IF ZSL = -12 DISPLAY "017 ="
           ELSE DISPLAY "017 >".
           IF ZST < 12.00 DISPLAY "018 <"
           ELSE IF ZST = 12.00 DISPLAY "018 ="
           ELSE DISPLAY "018 >".
           IF ZS3V2 < -1.2 DISPLAY "019 <"
           ELSE IF ZS3V2 = -1.2 DISPLAY "019 ="
           ELSE DISPLAY "019 >".
           IF ZS3V2 < -1.21 DISPLAY "020 <"
           ELSE IF ZS3V2 = -1.21 DISPLAY "020 ="
           ELSE DISPLAY "020 >".
           IF ZS3V2 < -1.19 DISPLAY "021 <"
           ELSE IF ZS3V2 = -1.19 DISPLAY "021 ="
           ELSE DISPLAY "021 >".
           IF PK3V2 < 1.2 DISPLAY "022 <"
           ELSE IF PK3V2 = 1.2 DISPLAY "022 ="
           ELSE DISPLAY "022 >".
           IF PK3V2 < 1.205 DISPLAY "023 <"
           ELSE IF PK3V2 = 1.205 DISPLAY "023 ="
           ELSE DISPLAY "023 >".
           IF Z18 < Z18B DISPLAY "024 <"
           ELSE IF Z18 = Z18B DISPLAY "024 ="
           ELSE DISPLAY "024 >".
           IF Z18B < Z18 DISPLAY "025 <"
           ELSE IF Z18B = Z18 DISPLAY "025 ="
           ELSE DISPLAY "025 >".
           IF Z18 < 1234567890123456.78 DISPLAY "026 <"
           ELSE IF Z18 = 1234567890123456.78 DISPLAY "026 ="
           ELSE DISPLAY "026 >".
           IF P18 < -999999999999999999 DISPLAY "027 <"
           ELSE IF P18 = -999999999999999999 DISPLAY "027 ="
           ELSE DISPLAY "027 >".
           IF P18 < Z18 DISPLAY "028 <"
           ELSE IF P18 = Z18 DISPLAY "028 ="
           ELSE DISPLAY "028 >".
           IF ZPP < 12300 DISPLAY "029 <"
           ELSE IF ZPP = 12300 DISPLAY "029 ="
           ELSE DISPLAY "029 >".
           IF ZPP < 12299 DISPLAY "030 <"
           ELSE IF ZPP = 12299 DISPLAY "030 ="
           ELSE DISPLAY "030 >".
           IF ZPP < ZU5 DISPLAY "031 <"
           ELSE IF ZPP = ZU5 DISPLAY "031 ="
           ELSE DISPLAY "031 >".
           IF ZPZ < 45 DISPLAY "032 <"
           ELSE IF ZPZ = 45 DISPLAY "032 ="
           ELSE DISPLAY "032 >".
           IF ZPZ < 0 DISPLAY "033 <"
           ELSE IF ZPZ = 0 DISPLAY "033 ="
           ELSE DISPLAY "033 >".
           IF ZPL < .0012 DISPLAY "034 <"
           ELSE IF ZPL = .0012 DISPLAY "034 ="
           ELSE DISPLAY "034 >".
           IF ZPL < .00119 DISPLAY "035 <"
           ELSE IF ZPL = .00119 DISPLAY "035 ="
           ELSE DISPLAY "035 >".
           IF ZPL < ZS3V2 DISPLAY "036 <"
           ELSE IF ZPL = ZS3V2 DISPLAY "036 ="
           ELSE DISPLAY "036 >".
           IF NZP < ZERO DISPLAY "037 <"
           ELSE IF NZP = ZERO DISPLAY "037 ="
           ELSE DISPLAY "037 >".
           IF NZP < 0 DISPLAY "038 <"
           ELSE IF NZP = 0 DISPLAY "038 ="
           ELSE DISPLAY "038 >".
           IF NZZ < ZERO DISPLAY "039 <"
           ELSE IF NZZ = ZERO DISPLAY "039 ="
           ELSE DISPLAY "039 >".
           IF NZZ < NZP DISPLAY "040 <"
           ELSE IF NZZ = NZP DISPLAY "040 ="
           ELSE DISPLAY "040 >".
           IF NZZ < ZU5 DISPLAY "041 <"
           ELSE IF NZZ = ZU5 DISPLAY "041 ="
           ELSE DISPLAY "041 >".
           IF NZP < -1 DISPLAY "042 <"
           ELSE IF NZP = -1 DISPLAY "042 ="
           ELSE DISPLAY "042 >".
           IF SPZ < 5 DISPLAY "043 <"
           ELSE IF SPZ = 5 DISPLAY "043 ="
           ELSE DISPLAY "043 >".
           IF SPZ < 50 DISPLAY "044 <"
           ELSE IF SPZ = 50 DISPLAY "044 ="
           ELSE DISPLAY "044 >".
           IF SPZ < ZU5 DISPLAY "045 <"
           ELSE IF SPZ = ZU5 DISPLAY "045 ="
           ELSE DISPLAY "045 >".
           IF BADP < 102 DISPLAY "046 <"
           ELSE IF BADP = 102 DISPLAY "046 ="
           ELSE DISPLAY "046 >".
           IF BADP < PK5 DISPLAY "047 <"
           ELSE IF BADP = PK5 DISPLAY "047 ="
           ELSE DISPLAY "047 >".
           IF OVU < -121 DISPLAY "048 <"
           ELSE IF OVU = -121 DISPLAY "048 ="
           ELSE DISPLAY "048 >".
           IF OVU < 121 DISPLAY "049 <"
           ELSE IF OVU = 121 DISPLAY "049 ="
           ELSE DISPLAY "049 >".
           IF OVU < ZS5 DISPLAY "050 <"
           ELSE IF OVU = ZS5 DISPLAY "050 ="
           ELSE DISPLAY "050 >".
           IF BN4 < PK5 DISPLAY "051 <"
           ELSE IF BN4 = PK5 DISPLAY "051 ="
           ELSE DISPLAY "051 >".
           IF BN7V2 < -1.2 DISPLAY "052 <"
           ELSE IF BN7V2 = -1.2 DISPLAY "052 ="
           ELSE DISPLAY "052 >".
           IF BU < 120 DISPLAY "053 <"
           ELSE IF BU = 120 DISPLAY "053 ="
           ELSE DISPLAY "053 >".
           IF B5 < ZST DISPLAY "054 <"
           ELSE IF B5 = ZST DISPLAY "054 ="
           ELSE DISPLAY "054 >".
           IF BL < -12 DISPLAY "055 <"
           ELSE IF BL = -12 DISPLAY "055 ="
           ELSE DISPLAY "055 >".
           IF BC < 12.5 DISPLAY "056 <"
           ELSE IF BC = 12.5 DISPLAY "056 ="
           ELSE DISPLAY "056 >".
           IF 120 < ZU5 DISPLAY "057 <"
           ELSE IF 120 = ZU5 DISPLAY "057 ="
           ELSE DISPLAY "057 >".
           IF -1.2 < ZS3V2 DISPLAY "058 <"
           ELSE IF -1.2 = ZS3V2 DISPLAY "058 ="
           ELSE DISPLAY "058 >".
           IF 0 < NZZ DISPLAY "059 <"
           ELSE IF 0 = NZZ DISPLAY "059 ="
           ELSE DISPLAY "059 >".
           IF ZS5 NOT < PK5 DISPLAY "060 Y"
           ELSE DISPLAY "060 N".
           IF ZS3V2 <= -1.2 DISPLAY "061 Y"
           ELSE DISPLAY "061 N".
           IF ZS3V2 >= BN7V2 DISPLAY "062 Y"
           ELSE DISPLAY "062 N".
           IF PK3V2 <> 1.20 DISPLAY "063 Y"
           ELSE DISPLAY "063 N".
           IF ZU5 NOT = PKU DISPLAY "064 Y"
           ELSE DISPLAY "064 N".
           IF NZP NOT > ZERO DISPLAY "065 Y"
           ELSE DISPLAY "065 N".
           IF NZP IS ZERO DISPLAY "066 Y"
           ELSE DISPLAY "066 N".
           IF NZP IS NEGATIVE DISPLAY "067 Y"
           ELSE DISPLAY "067 N".
           IF NZZ IS POSITIVE DISPLAY "068 Y"
           ELSE DISPLAY "068 N".
           IF ZS3V2 IS NEGATIVE DISPLAY "069 Y"
           ELSE DISPLAY "069 N".
           IF SPZ IS POSITIVE DISPLAY "070 Y"
           ELSE DISPLAY "070 N".
           IF OVU IS NEGATIVE DISPLAY "071 Y"
           ELSE DISPLAY "071 N".
           STOP RUN.
