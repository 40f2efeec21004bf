       IDENTIFICATION DIVISION.
       PROGRAM-ID. PSCALING.
      * Items scaled by P positions, before their digits (PP99, VPP9)
      * and after them (9PP), in binary, DISPLAY and packed usage: ADD,
      * SUBTRACT, MULTIPLY, DIVIDE, COMPUTE, MOVE and comparisons with
      * literals and with items of the same picture. A result is cut to
      * the item's last digit toward zero and to its digits on the left.
      * cobc 3.1.2 stores packed items with P positions wrongly (it
      * prints <500.00000, <200.00000 and 0.00500 for the last three
      * lines); these lines show the right values.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 B1        PIC S9PP COMP VALUE -700.
       01 B2        PIC S99PP COMP VALUE 1200.
       01 B3        PIC S9(3)P BINARY.
       01 B4        PIC 9PP COMP.
       01 B5        PIC SPP99 COMP.
       01 B6        PIC SVPP9 COMP.
       01 B7        PIC S99PP COMP.
       01 D1        PIC S9PP.
       01 D2        PIC S99PP.
       01 D3        PIC SPP99.
       01 P1        PIC S9PP COMP-3.
       01 P2        PIC S99PP COMP-3.
       01 P3        PIC SVPP9 COMP-3.
       01 ED        PIC -(7)9.9(5).
       PROCEDURE DIVISION.
       MAIN-PARA.
           ADD 1550 TO B1
           MOVE B1 TO ED DISPLAY "B1 ADD      " ED
           ADD 250 TO B2
           MOVE B2 TO ED DISPLAY "B2 ADD      " ED
           COMPUTE B2 = B2 + 300
           MOVE B2 TO ED DISPLAY "B2 COMPUTE  " ED
           SUBTRACT 650 FROM B1
           MOVE B1 TO ED DISPLAY "B1 SUBTRACT " ED
           MOVE 5 TO B3
           MOVE B3 TO ED DISPLAY "B3 MOVE     " ED
           MOVE 1230 TO B3
           ADD 1 TO B3
           MOVE B3 TO ED DISPLAY "B3 ADD      " ED
           ADD 17 TO B3
           MOVE B3 TO ED DISPLAY "B3 ADD      " ED
           MULTIPLY 3 BY B3
           MOVE B3 TO ED DISPLAY "B3 MULTIPLY " ED
           DIVIDE 7 INTO B3
           MOVE B3 TO ED DISPLAY "B3 DIVIDE   " ED
           MOVE 900 TO B4
           ADD 50 TO B4
           MOVE B4 TO ED DISPLAY "B4 ADD      " ED
           SUBTRACT 250 FROM B4
           MOVE B4 TO ED DISPLAY "B4 SUBTRACT " ED
           MOVE -.0012 TO B5
           ADD .0031 TO B5
           MOVE B5 TO ED DISPLAY "B5 ADD      " ED
           ADD 1 TO B5
           MOVE B5 TO ED DISPLAY "B5 ADD      " ED
           MOVE .003 TO B6
           ADD .005 TO B6
           MOVE B6 TO ED DISPLAY "B6 ADD      " ED
           COMPUTE B6 = B6 / 2 - .0005
           MOVE B6 TO ED DISPLAY "B6 COMPUTE  " ED
           MOVE 1400 TO B2
           MOVE 300 TO B7
           ADD B2 TO B7
           MOVE B7 TO ED DISPLAY "B7 ADD      " ED
           ADD B2 450 GIVING B7
           MOVE B7 TO ED DISPLAY "B7 GIVING   " ED
           COMPUTE B7 ROUNDED = B2 / 3
           MOVE B7 TO ED DISPLAY "B7 ROUNDED  " ED
           IF B2 = 1400 DISPLAY "B2 = 1400" END-IF
           IF B2 = 14 DISPLAY "B2 = 14" END-IF
           IF B2 > 1350 DISPLAY "B2 > 1350" END-IF
           IF B2 < 1450 DISPLAY "B2 < 1450" END-IF
           MOVE -700 TO D1
           ADD 1550 TO D1
           MOVE D1 TO ED DISPLAY "D1 ADD      " ED
           MOVE 1200 TO D2
           ADD 250 TO D2
           COMPUTE D2 = D2 + 300
           MOVE D2 TO ED DISPLAY "D2 COMPUTE  " ED
           MOVE -.0012 TO D3
           ADD .0031 TO D3
           MOVE D3 TO ED DISPLAY "D3 ADD      " ED
           MOVE -700 TO P1
           ADD 1550 TO P1
           MOVE P1 TO ED DISPLAY "P1 ADD      " ED
           MOVE 1200 TO P2
           ADD 250 TO P2
           MOVE P2 TO ED DISPLAY "P2 ADD      " ED
           MOVE .003 TO P3
           ADD .005 TO P3
           MOVE P3 TO ED DISPLAY "P3 ADD      " ED
           STOP RUN.
