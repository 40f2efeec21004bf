      * RECORD: |012+005-003|
      * EXPECT: |012+005-003     60     -1      1.7143    269      0   1000 999999999     -3.75    -12      1.50      1.4|
      * COMPUTE: native and decimal forms, **, 30-digit intermediates,
      * several receiving items, negative results and ROUNDED.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. COMPUTES.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       77 X  PIC 99 COMP.
       77 Y  PIC 9999 COMP.
       77 I  PIC S9(9) COMP.
       77 J  PIC S9(9) COMP.
       77 K  PIC S9(9) COMP.
       77 BIG PIC S9(18) COMP.
       77 F  COMP-2.
       LINKAGE SECTION.
       01 REC.
          05 A-IN  PIC 9(3).
          05 S-IN  PIC S9(3) SIGN LEADING SEPARATE.
          05 T-IN  PIC S9(3) SIGN LEADING SEPARATE.
          05 R1    PIC -(6)9.
          05 R2    PIC -(6)9.
          05 R3    PIC -(6)9.9999.
          05 R4    PIC -(6)9.
          05 R5    PIC -(6)9.
          05 R6    PIC -(6)9.
          05 R7    PIC -(9)9.
          05 R8    PIC -(6)9.99.
          05 R9    PIC -(6)9.
          05 R10   PIC -(6)9.99.
          05 R11   PIC -(6)9.9.
       PROCEDURE DIVISION USING REC.
           COMPUTE I = A-IN.
           COMPUTE J = S-IN.
           COMPUTE K = I * J.
           ADD K TO 0 GIVING R1.
           COMPUTE K = I - J * 2 + T-IN.
           ADD K TO 0 GIVING R2.
           COMPUTE R3 ROUNDED = A-IN / 7.
           COMPUTE R4 = A-IN ** 2 + S-IN ** 3.
           COMPUTE X Y = 1000.
           ADD X TO 0 GIVING R5.
           ADD Y TO 0 GIVING R6.
           COMPUTE BIG = 999999999999999999.
           COMPUTE R7 = BIG * BIG / BIG / 1000000000.
           COMPUTE R8 = (T-IN - A-IN) / 4.
           COMPUTE R9 = - A-IN.
           COMPUTE F = A-IN / 8.
           COMPUTE R10 = F.
           COMPUTE R11 ROUNDED = 2 ** 0.5.
           GOBACK.
