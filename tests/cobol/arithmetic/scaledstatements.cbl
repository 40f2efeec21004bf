       IDENTIFICATION DIVISION.
       PROGRAM-ID. SCALEDSTATEMENTS.
      * ADD, SUBTRACT and MULTIPLY of binary items, of literals with
      * more decimals than the target and of items with more decimals
      * than the target, into DISPLAY and COMP-3 items: truncation,
      * ROUNDED, GIVING, results too large with and without ON SIZE
      * ERROR, negative results into unsigned items, and a PERFORM
      * VARYING that adds its binary counter.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 J         PIC 9(4) COMP.
       01 K         PIC S9(4) COMP VALUE -7.
       01 BD        PIC S9(3)V9 COMP VALUE 12.5.
       01 Z1        PIC S9(5)V99 VALUE 100.
       01 P1        PIC S9(7)V99 COMP-3 VALUE 10.
       01 U1        PIC 9(3)V9 COMP-3 VALUE 5.
       01 SMALL     PIC S99 VALUE 90.
       01 SMALL-P   PIC S99 COMP-3 VALUE -90.
       01 FINE      PIC S9(3)V999 VALUE 1.234.
       01 R         PIC S9(5)V9.
       01 ED        PIC -(9)9.999.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM VARYING J FROM 1 BY 1 UNTIL J > 4
               ADD J TO P1
               SUBTRACT J FROM Z1
           END-PERFORM
           MOVE P1 TO ED DISPLAY "P1 " ED
           MOVE Z1 TO ED DISPLAY "Z1 " ED
           ADD K TO P1
           SUBTRACT K FROM Z1
           MOVE P1 TO ED DISPLAY "P1+K " ED
           MOVE Z1 TO ED DISPLAY "Z1-K " ED
           ADD BD TO Z1
           MOVE Z1 TO ED DISPLAY "Z1+BD " ED
           ADD FINE TO Z1
           MOVE Z1 TO ED DISPLAY "Z1+FINE " ED
           ADD 0.005 TO Z1
           MOVE Z1 TO ED DISPLAY "Z1+0.005 " ED
           ADD FINE TO Z1 ROUNDED
           MOVE Z1 TO ED DISPLAY "Z1+FINE ROUNDED " ED
           SUBTRACT 1.237 FROM P1 ROUNDED
           MOVE P1 TO ED DISPLAY "P1-1.237 ROUNDED " ED
           MULTIPLY K BY P1
           MOVE P1 TO ED DISPLAY "P1*K " ED
           MULTIPLY BD BY Z1 ROUNDED
           MOVE Z1 TO ED DISPLAY "Z1*BD ROUNDED " ED
           ADD K TO U1
           MOVE U1 TO ED DISPLAY "U1+K " ED
           SUBTRACT BD FROM U1
           MOVE U1 TO ED DISPLAY "U1-BD " ED
           ADD J TO SMALL
           MOVE SMALL TO ED DISPLAY "SMALL+J " ED
           ADD J TO SMALL ON SIZE ERROR DISPLAY "SMALL SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "SMALL FITS"
           END-ADD
           MOVE SMALL TO ED DISPLAY "SMALL " ED
           MOVE 90 TO SMALL
           ADD J TO SMALL ON SIZE ERROR DISPLAY "SMALL SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "SMALL FITS"
           END-ADD
           MOVE SMALL TO ED DISPLAY "SMALL " ED
           SUBTRACT J FROM SMALL-P ON SIZE ERROR
               DISPLAY "SMALL-P SIZE ERROR"
           END-SUBTRACT
           MOVE SMALL-P TO ED DISPLAY "SMALL-P " ED
           MULTIPLY K BY SMALL-P ON SIZE ERROR
               DISPLAY "SMALL-P PRODUCT TOO LARGE"
           END-MULTIPLY
           MOVE SMALL-P TO ED DISPLAY "SMALL-P " ED
           ADD J K GIVING R
           MOVE R TO ED DISPLAY "J+K " ED
           ADD BD FINE GIVING R ROUNDED
           MOVE R TO ED DISPLAY "BD+FINE ROUNDED " ED
           SUBTRACT FINE FROM K GIVING R
           MOVE R TO ED DISPLAY "K-FINE " ED
           MULTIPLY FINE BY BD GIVING R ROUNDED
           MOVE R TO ED DISPLAY "FINE*BD ROUNDED " ED
           MULTIPLY K BY J GIVING SMALL ON SIZE ERROR
               DISPLAY "J*K TOO LARGE"
           END-MULTIPLY
           MOVE SMALL TO ED DISPLAY "SMALL " ED
           STOP RUN.
