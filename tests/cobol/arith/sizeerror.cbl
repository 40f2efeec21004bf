      * RECORD: |050075000|
      * EXPECT: |050075410   25   50   51   75  150  -20   51 3750   50   75 3750|
      * ON SIZE ERROR and NOT ON SIZE ERROR; a PIC 99 COMP item that
      * overflows with and without the phrase keeps its low-order digits
      * or its value; several receiving items where only one overflows.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SIZEERR.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       77 B  PIC 99 COMP.
       77 C  PIC 99 COMP.
       77 D  PIC 9999 COMP.
       77 S  PIC S99 COMP.
       LINKAGE SECTION.
       01 REC.
          05 A-IN  PIC 9(3).
          05 B-IN  PIC 9(3).
          05 ERRS  PIC 9.
          05 OKS   PIC 9.
          05 Z-IN  PIC 9.
          05 R1    PIC -(4)9.
          05 R2    PIC -(4)9.
          05 R3    PIC -(4)9.
          05 R4    PIC -(4)9.
          05 R5    PIC -(4)9.
          05 R6    PIC -(4)9.
          05 R7    PIC -(4)9.
          05 R8    PIC -(4)9.
          05 R9    PIC -(4)9.
          05 R10   PIC -(4)9.
          05 R11   PIC -(4)9.
       PROCEDURE DIVISION USING REC.
           ADD A-IN TO 0 GIVING B.
           ADD B-IN TO B.
           ADD B TO 0 GIVING R1.
           ADD A-IN TO 0 GIVING B.
           ADD B-IN TO B ON SIZE ERROR ADD 1 TO ERRS
               NOT ON SIZE ERROR ADD 1 TO OKS.
           ADD B TO 0 GIVING R2.
           ADD 1 TO B ON SIZE ERROR ADD 1 TO ERRS
               NOT ON SIZE ERROR ADD 1 TO OKS.
           ADD B TO 0 GIVING R3.
           ADD B-IN TO C D ON SIZE ERROR ADD 1 TO ERRS.
           ADD B-IN TO C D ON SIZE ERROR ADD 1 TO ERRS.
           ADD C TO 0 GIVING R4.
           ADD D TO 0 GIVING R5.
           SUBTRACT 120 FROM S.
           ADD S TO 0 GIVING R6.
           MULTIPLY B-IN BY A-IN GIVING B D ON SIZE ERROR
               ADD 1 TO ERRS.
           ADD B TO 0 GIVING R7.
           ADD D TO 0 GIVING R8.
           COMPUTE B = 75.
           SUBTRACT A-IN FROM ZERO GIVING B.
           ADD B TO 0 GIVING R9.
           COMPUTE C D = A-IN / Z-IN ON SIZE ERROR ADD 1 TO ERRS.
           ADD C TO 0 GIVING R10.
           ADD D TO 0 GIVING R11.
           GOBACK.
