       IDENTIFICATION DIVISION.
       PROGRAM-ID. ADDCORR.
      * ADD and SUBTRACT CORRESPONDING take only pairs of numeric
      * elementary items: a same-named alphanumeric, numeric-edited or
      * group item on either side is left as it is, while pairs of
      * groups are searched below, and binary and floating-point items
      * take part. ROUNDED and ON SIZE ERROR apply to each pair.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SRC.
          05 A          PIC 9(3) VALUE 5.
          05 B          PIC 9(3) VALUE 7.
          05 C          PIC X(3) VALUE '123'.
          05 D          PIC 9(3) VALUE 2.
          05 E          PIC 99 VALUE 4.
          05 F          PIC 99V9 VALUE 4.5.
          05 G.
             10 G1      PIC 9 VALUE 1.
             10 G2      PIC 9 VALUE 2.
          05 H          PIC 99 VALUE 3.
          05 K          PIC S9(4) COMP-5 VALUE 9.
          05 L          USAGE COMP-2 VALUE 1.5.
          05 M.
             10 M1      PIC 9(3) VALUE 11.
             10 M2      PIC X VALUE '9'.
             10 M3      PIC 9(3) VALUE 950.
       01 DST.
          05 A          PIC 9(3) VALUE 10.
          05 B          PIC X(3) VALUE 'ABC'.
          05 C          PIC 9(3) VALUE 20.
          05 D          PIC ZZ9 VALUE ' 30'.
          05 E          PIC X(2) VALUE 'XY'.
          05 F          PIC 9(3) VALUE 1.
          05 G          PIC 9(3) VALUE 100.
          05 H.
             10 H1      PIC 9 VALUE 1.
          05 K          BINARY-LONG VALUE 1.
          05 L          USAGE COMP-1 VALUE 2.
          05 M.
             10 M1      PIC 9(3) VALUE 1.
             10 M2      PIC 9 VALUE 5.
             10 M3      PIC 9(3) VALUE 100.
       01 ED            PIC -(5)9.99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           ADD CORRESPONDING SRC TO DST ROUNDED
               ON SIZE ERROR DISPLAY 'ADD SIZE ERROR'
           END-ADD
           PERFORM SHOW-DST
           SUBTRACT CORRESPONDING SRC FROM DST
           PERFORM SHOW-DST
           SUBTRACT CORR SRC FROM DST
               ON SIZE ERROR DISPLAY 'SUBTRACT SIZE ERROR'
               NOT ON SIZE ERROR DISPLAY 'SUBTRACT FITS'
           END-SUBTRACT
           PERFORM SHOW-DST
           STOP RUN.
       SHOW-DST.
           DISPLAY '[' A OF DST '|' B OF DST '|' C OF DST '|'
                   D OF DST '|' E OF DST '|' F OF DST '|' G OF DST '|'
                   H OF DST '|' M1 OF DST '|' M2 OF DST '|'
                   M3 OF DST ']'
           MOVE K OF DST TO ED DISPLAY 'K ' ED
           MOVE L OF DST TO ED DISPLAY 'L ' ED.
