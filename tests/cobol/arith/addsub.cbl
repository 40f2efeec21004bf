      * RECORD: |123+045-007|
      * EXPECT: |123+045-007    163.01     38.00     42.50   -123.00     10     -4    161.00    161.0    161  12345.68|
      * ADD and SUBTRACT: every form, ROUNDED, several receiving items,
      * negative results and mixed signedness, with the inputs in the
      * record (unsigned and SIGN LEADING SEPARATE) and the results in
      * numeric-edited items.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ADDSUB.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       77 B  PIC S9(4)V99 COMP.
       77 C  PIC S9(4)V9 COMP.
       77 U  PIC 9(4) COMP.
       77 L  BINARY-LONG.
       77 UL BINARY-LONG UNSIGNED.
       77 D  PIC S9(5)V99.
       LINKAGE SECTION.
       01 REC.
          05 A-IN  PIC 9(3).
          05 S-IN  PIC S9(3) SIGN LEADING SEPARATE.
          05 T-IN  PIC S9(3) SIGN LEADING SEPARATE.
          05 R1    PIC -(6)9.99.
          05 R2    PIC -(6)9.99.
          05 R3    PIC -(6)9.99.
          05 R4    PIC -(6)9.99.
          05 R5    PIC -(6)9.
          05 R6    PIC -(6)9.
          05 R7    PIC -(6)9.99.
          05 R8    PIC -(6)9.9.
          05 R9    PIC -(6)9.
          05 R10   PIC -(6)9.99.
       PROCEDURE DIVISION USING REC.
           ADD 1 TO B.
           ADD A-IN TO B.
           ADD S-IN T-IN TO B C.
           ADD 1.005 TO B ROUNDED.
           ADD B TO 0 GIVING R1.
           ADD C TO ZERO GIVING R2.
           SUBTRACT A-IN FROM B.
           SUBTRACT 2.5 T-IN FROM C GIVING R3.
           SUBTRACT A-IN FROM ZERO GIVING R4.
           SUBTRACT 10 FROM U.
           ADD U TO 0 GIVING R5.
           SUBTRACT 7 FROM L.
           ADD 3 TO UL.
           ADD L UL TO 0 GIVING R6.
           ADD A-IN S-IN T-IN 0.004 GIVING R7 ROUNDED R8 ROUNDED R9.
           ADD 12345.678 TO D ROUNDED.
           ADD D TO 0 GIVING R10.
           GOBACK.
