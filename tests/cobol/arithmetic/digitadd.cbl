       IDENTIFICATION DIVISION.
       PROGRAM-ID. DIGITADD.
      * ADD and SUBTRACT between DISPLAY and COMP-3 items whose decimals
      * line up: carries across every digit, results that lose integer
      * digits (kept low-order digits, or the old value with ON SIZE
      * ERROR), negative results into unsigned items, zero results of
      * negative operands, sign forms, and items of 18 and more digits.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 ZD-A      PIC S9(7)V99 VALUE 9999999.99.
       01 ZD-B      PIC S9(7)V99 VALUE -0.01.
       01 ZD-U      PIC 9(5) VALUE 3.
       01 ZD-LEAD   PIC S9(5)V9 SIGN LEADING VALUE -1234.5.
       01 ZD-SEP    PIC S9(5)V9 SIGN TRAILING SEPARATE VALUE 99999.9.
       01 ZD-SMALL  PIC S99 VALUE 95.
       01 ZD-INT    PIC S9(3) VALUE -7.
       01 ZD-LONG   PIC S9(25)V99 VALUE 9999999999999999999999999.99.
       01 PD-A      PIC S9(13)V99 COMP-3 VALUE 0.
       01 PD-B      PIC S9(7)V99 COMP-3 VALUE 99999.99.
       01 PD-EVEN   PIC S9(4) COMP-3 VALUE -9999.
       01 PD-U      PIC 9(6)V9 COMP-3 VALUE 0.
       01 PD-LONG   PIC S9(29)V99 COMP-3 VALUE -1.
       01 ED        PIC -(28)9.99.
       01 I         PIC 9(4).
       PROCEDURE DIVISION.
       MAIN-PARA.
           ADD ZD-B TO ZD-A
           MOVE ZD-A TO ED DISPLAY "A " ED
           ADD 0.02 TO ZD-B
           MOVE ZD-B TO ED DISPLAY "B " ED
           ADD ZD-INT TO ZD-A
           MOVE ZD-A TO ED DISPLAY "A-INT " ED
           SUBTRACT 9 FROM ZD-U
           MOVE ZD-U TO ED DISPLAY "U " ED
           ADD 1 TO ZD-SEP
           MOVE ZD-SEP TO ED DISPLAY "SEP " ED
           ADD ZD-SEP TO ZD-LEAD
           MOVE ZD-LEAD TO ED DISPLAY "LEAD " ED
           SUBTRACT ZD-LEAD FROM ZD-LEAD
           MOVE ZD-LEAD TO ED DISPLAY "LEAD-0 " ED
           ADD 5 TO ZD-SMALL
               ON SIZE ERROR DISPLAY "SMALL SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "SMALL FITS"
           END-ADD
           MOVE ZD-SMALL TO ED DISPLAY "SMALL " ED
           ADD 5 TO ZD-SMALL
           MOVE ZD-SMALL TO ED DISPLAY "SMALL " ED
           SUBTRACT 100 FROM ZD-SMALL
               ON SIZE ERROR DISPLAY "SMALL SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "SMALL FITS"
           END-SUBTRACT
           MOVE ZD-SMALL TO ED DISPLAY "SMALL " ED
           ADD 0.01 TO ZD-LONG
           MOVE ZD-LONG TO ED DISPLAY "LONG " ED
           SUBTRACT ZD-A FROM ZD-LONG
           MOVE ZD-LONG TO ED DISPLAY "LONG " ED
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 1000
               ADD PD-B TO PD-A
               ADD ZD-INT TO PD-A
               SUBTRACT 1 FROM PD-EVEN
           END-PERFORM
           MOVE PD-A TO ED DISPLAY "PA " ED
           MOVE PD-EVEN TO ED DISPLAY "PEVEN " ED
           ADD PD-B TO ZD-A
               ON SIZE ERROR DISPLAY "A SIZE ERROR"
           END-ADD
           MOVE ZD-A TO ED DISPLAY "A " ED
           SUBTRACT PD-B FROM PD-U
           MOVE PD-U TO ED DISPLAY "PU " ED
           ADD PD-B TO PD-LONG
           MOVE PD-LONG TO ED DISPLAY "PLONG " ED
           SUBTRACT ZD-LONG FROM PD-LONG
           MOVE PD-LONG TO ED DISPLAY "PLONG " ED
           ADD ZD-SEP TO PD-EVEN
           MOVE PD-EVEN TO ED DISPLAY "PEVEN " ED
           STOP RUN.
