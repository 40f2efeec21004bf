      * RECORD: |012+005-00300000|
      * EXPECT: |012+005-00300031    -36.00    -36     25      1.7      0.10      0.10    100             1.70     33     35|
      * MULTIPLY and DIVIDE: BY, INTO, GIVING into several items,
      * REMAINDER, ROUNDED and zero divisors with and without ON SIZE
      * ERROR.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. MULDIV.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       77 B  PIC S9(4)V99 COMP.
       77 C  PIC S9(6) COMP.
       77 Q  PIC S9(3)V9 COMP.
       77 L  BINARY-LONG.
       77 F  COMP-2.
       LINKAGE SECTION.
       01 REC.
          05 A-IN  PIC 9(3).
          05 S-IN  PIC S9(3) SIGN LEADING SEPARATE.
          05 T-IN  PIC S9(3) SIGN LEADING SEPARATE.
          05 Z-IN  PIC 9(3).
          05 CNT   PIC 9.
          05 OK    PIC 9.
          05 R1    PIC -(6)9.99.
          05 R2    PIC -(6)9.
          05 R3    PIC -(6)9.
          05 R4    PIC -(6)9.9.
          05 R5    PIC -(6)9.99.
          05 R6    PIC -(6)9.99.
          05 R7    PIC -(6)9.
          05 R8    PIC -(6)9.
          05 R9    PIC -(6)9.99.
          05 R10   PIC -(6)9.
          05 R11   PIC -(6)9.
       PROCEDURE DIVISION USING REC.
           ADD A-IN TO 0 GIVING B.
           MULTIPLY 3 BY B.
           MULTIPLY S-IN BY B.
           MULTIPLY T-IN BY A-IN GIVING R1 R2.
           DIVIDE 7 INTO B.
           ADD B TO 0 GIVING R3.
           DIVIDE A-IN BY 7 GIVING R4 ROUNDED REMAINDER R5.
           DIVIDE 7 INTO A-IN GIVING Q REMAINDER R6.
           ADD Q TO 0 GIVING R9.
           COMPUTE C = 100.
           DIVIDE Z-IN INTO C.
           ADD C TO 0 GIVING R7.
           DIVIDE Z-IN INTO C ON SIZE ERROR ADD 1 TO CNT.
           DIVIDE C BY Z-IN GIVING R8 ON SIZE ERROR ADD 1 TO CNT
               NOT ON SIZE ERROR ADD 1 TO OK.
           DIVIDE C BY 3 GIVING R10 ON SIZE ERROR ADD 1 TO CNT
               NOT ON SIZE ERROR ADD 1 TO OK.
           COMPUTE L = 17.
           DIVIDE 0 INTO L ON SIZE ERROR ADD 1 TO CNT.
           COMPUTE F = 7.
           DIVIDE 2 INTO F.
           MULTIPLY F BY 10 GIVING R11.
           GOBACK.
