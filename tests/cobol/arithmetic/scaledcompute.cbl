       IDENTIFICATION DIVISION.
       PROGRAM-ID. SCALEDCOMPUTE.
      * COMPUTE on DISPLAY and COMP-3 items and numeric literals: sums,
      * differences and products with their decimals lined up, one
      * division at the top, truncation toward zero, results too large
      * for their item with and without ON SIZE ERROR, division by zero,
      * negative results into unsigned items, zero results of negative
      * values, and long items.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A         PIC S9(7)V99 VALUE 12.34.
       01 B         PIC S9(13)V99 VALUE -123400000.
       01 C         PIC S9(13)V99.
       01 D         PIC S9(7)V99 COMP-3 VALUE -5.5.
       01 E         PIC S9(13)V99 COMP-3.
       01 Q         PIC S9 VALUE 0.
       01 U         PIC 9(5)V9 COMP-3.
       01 SMALL     PIC S99V9 VALUE 1.
       01 TINY      PIC SV99 SIGN LEADING SEPARATE.
       01 ZERO-D    PIC S9(3) COMP-3 VALUE 0.
       01 LONG-Z    PIC S9(25)V99 VALUE 1234567890123456789012345.67.
       01 LONG-P    PIC S9(29)V99 COMP-3.
       01 ED        PIC -(29)9.99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           COMPUTE C = B * 1.01 / 3
           MOVE C TO ED DISPLAY "C " ED
           COMPUTE E = (A + C) * 2 - D
           MOVE E TO ED DISPLAY "E " ED
           COMPUTE Q = -7 / 2
           MOVE Q TO ED DISPLAY "Q " ED
           COMPUTE Q = A / D
           MOVE Q TO ED DISPLAY "Q " ED
           COMPUTE U = D * 3 - 1
           MOVE U TO ED DISPLAY "U " ED
           COMPUTE U = 1 / 0.03
           MOVE U TO ED DISPLAY "U " ED
           COMPUTE SMALL = A * 10
               ON SIZE ERROR DISPLAY "SMALL SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "SMALL FITS"
           END-COMPUTE
           MOVE SMALL TO ED DISPLAY "SMALL " ED
           COMPUTE SMALL = A * 10
           MOVE SMALL TO ED DISPLAY "SMALL " ED
           COMPUTE SMALL = A / ZERO-D
               ON SIZE ERROR DISPLAY "DIVIDE SIZE ERROR"
           END-COMPUTE
           MOVE SMALL TO ED DISPLAY "SMALL " ED
           COMPUTE TINY = -0.001 * 5
           MOVE TINY TO ED DISPLAY "TINY " ED
           COMPUTE TINY = - A / 100
           MOVE TINY TO ED DISPLAY "TINY " ED
           COMPUTE TINY = A * 0.5 + 1.25 - SMALL
           MOVE TINY TO ED DISPLAY "TINY " ED
           COMPUTE C = A
           MOVE C TO ED DISPLAY "C " ED
           COMPUTE C = ZERO - D * D * D
           MOVE C TO ED DISPLAY "C " ED
           COMPUTE LONG-P = LONG-Z * 10 + 0.01
           MOVE LONG-P TO ED DISPLAY "LONG-P " ED
           COMPUTE LONG-P = LONG-Z * B
           MOVE LONG-P TO ED DISPLAY "LONG-P " ED
           COMPUTE LONG-P = LONG-Z / 7
           MOVE LONG-P TO ED DISPLAY "LONG-P " ED
           COMPUTE LONG-P = A / 7
           MOVE LONG-P TO ED DISPLAY "LONG-P " ED
           COMPUTE E ROUNDED = B / 7
           MOVE E TO ED DISPLAY "E " ED
           COMPUTE E = (B - A) / (D + 0.5)
           MOVE E TO ED DISPLAY "E " ED
           STOP RUN.
