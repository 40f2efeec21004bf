       IDENTIFICATION DIVISION.
       PROGRAM-ID. CORRNATIVE.
      * ADD and SUBTRACT CORRESPONDING with COMP-5 and COMP-2 items.
      * A COMP-5 item with a picture keeps the picture's digits here,
      * as COMP does, so with ON SIZE ERROR a pair whose result does not
      * fit leaves it unchanged; cobc stores COMP-5 results at the width
      * of the storage instead. The expected output is what cobc prints
      * for this program with COMP in the place of each COMP-5
      * (cobc -x, whose cobol85 mode has no COMP-5 or COMP-2).
      * A pair of COMP-2 items stores without clearing the exception
      * word: a value cut by an earlier statement is no size error of
      * the CORRESPONDING statement.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SRC.
          05 K1       PIC S9(4) COMP VALUE 9999.
          05 K2       PIC 9(15) COMP-5 VALUE 999999999999999.
          05 K3       PIC S9(18) COMP VALUE 1.
          05 N1       PIC S99 COMP-5 VALUE 15.
          05 N2       PIC S99 COMP-5 VALUE 15.
          05 N3       PIC S9(3) COMP VALUE 15.
          05 N4       PIC S9(3)V9 PACKED-DECIMAL VALUE 15.5.
          05 N5       PIC S9(3) VALUE 15.
          05 N6       PIC 9(4) COMP-5 VALUE 15.
       01 DST.
          05 K1       PIC S9(2) COMP.
          05 K2       PIC 9(15) COMP.
          05 K3       PIC S9(18) COMP.
          05 N1       PIC S99 COMP-5.
          05 N2       PIC S99.
          05 N3       PIC S99 COMP-5.
          05 N4       PIC S99 COMP-5.
          05 N5       PIC S99 COMP-5.
          05 N6       PIC 99 COMP-5.
       01 SHOWN.
          05 K1       PIC -99.
          05 FILLER   PIC X VALUE SPACE.
          05 K2       PIC Z(14)9.
          05 FILLER   PIC X VALUE SPACE.
          05 K3       PIC -(18)9.
          05 N1       PIC -(3)9.
          05 N2       PIC -(3)9.
          05 N3       PIC -(3)9.
          05 N4       PIC -(3)9.
          05 N5       PIC -(3)9.
          05 N6       PIC -(3)9.
       01 FLOATS-IN.
          05 F1       COMP-2 VALUE 1.
          05 F2       PIC 9 VALUE 1.
       01 FLOATS.
          05 F1       COMP-2 VALUE 1.
          05 F2       PIC 99 VALUE 1.
       01 SMALL       PIC 99 COMP VALUE 50.
       01 F1-SHOWN    PIC -9.9.
       PROCEDURE DIVISION.
       MAIN-PARA.
      * All pairs but the first two fit: those two keep their values.
           PERFORM SET-MOST
           ADD CORRESPONDING SRC TO DST
               ON SIZE ERROR DISPLAY 'ADD SE'
               NOT ON SIZE ERROR DISPLAY 'ADD NSE'
           END-ADD
           PERFORM SHOW
           PERFORM SET-MOST
           ADD CORRESPONDING SRC TO DST
           PERFORM SHOW
      * Every pair fits.
           PERFORM SET-FEW
           ADD CORRESPONDING SRC TO DST
               ON SIZE ERROR DISPLAY 'ADD SE'
               NOT ON SIZE ERROR DISPLAY 'ADD NSE'
           END-ADD
           PERFORM SHOW
           MOVE 9999 TO K1 OF SRC
      * Every pair but K2 and N6 goes below -99 (K3 below the
      * 18 digits).
           PERFORM SET-NEGATIVE
           SUBTRACT CORRESPONDING SRC FROM DST
               ON SIZE ERROR DISPLAY 'SUBTRACT SE'
               NOT ON SIZE ERROR DISPLAY 'SUBTRACT NSE'
           END-SUBTRACT
           PERFORM SHOW
           PERFORM SET-NEGATIVE
           SUBTRACT CORRESPONDING SRC FROM DST
           PERFORM SHOW
      * SMALL is cut to 50 and leaves a size-error bit behind.
           ADD 1000 TO SMALL
           ADD CORRESPONDING FLOATS-IN TO FLOATS
               ON SIZE ERROR DISPLAY 'FLOATS SE'
               NOT ON SIZE ERROR DISPLAY 'FLOATS NSE'
           END-ADD
           MOVE F1 OF FLOATS TO F1-SHOWN
           DISPLAY F1-SHOWN ' ' F2 OF FLOATS ' ' SMALL
           STOP RUN.
       SET-MOST.
           MOVE 99 TO K1 OF DST
           MOVE 999999999999999 TO K2 OF DST
           MOVE 999999999999999998 TO K3 OF DST
           MOVE 80 TO N1 OF DST N2 OF DST N3 OF DST N4 OF DST
                      N5 OF DST N6 OF DST.
       SET-FEW.
           MOVE 10 TO K1 OF SRC
           MOVE 80 TO K1 OF DST
           MOVE 0 TO K2 OF DST
           MOVE 0 TO K3 OF DST
           MOVE 84 TO N1 OF DST N2 OF DST N3 OF DST N5 OF DST
                      N6 OF DST
           MOVE 83.5 TO N4 OF DST.
       SET-NEGATIVE.
           MOVE -99 TO K1 OF DST
           MOVE 5 TO K2 OF DST
           MOVE -999999999999999999 TO K3 OF DST
           MOVE -90 TO N1 OF DST N2 OF DST N3 OF DST N4 OF DST
                       N5 OF DST
           MOVE 90 TO N6 OF DST.
       SHOW.
           MOVE CORRESPONDING DST TO SHOWN
           DISPLAY SHOWN.
