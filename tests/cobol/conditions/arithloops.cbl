      * Arithmetic inside loops and conditions: a running total, a
      * factorial that overflows its item, and a countdown.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. LOOPS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       77 I     PIC 99 COMP.
       77 TOTAL PIC S9(5)V99 COMP VALUE 0.
       77 FACT  PIC 9(6) COMP VALUE 1.
       77 N     PIC S9(3) VALUE 10.
       77 E-TOT PIC -(5)9.99.
       77 E-FAC PIC Z(5)9.
       77 E-N   PIC -(3)9.
       PROCEDURE DIVISION.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 12
               ADD I TO TOTAL
               COMPUTE TOTAL = TOTAL + I / 4
               MULTIPLY I BY FACT ON SIZE ERROR
                   DISPLAY "OVERFLOW AT " I
               END-MULTIPLY
           END-PERFORM.
           MOVE TOTAL TO E-TOT.
           MOVE FACT TO E-FAC.
           DISPLAY E-TOT " " E-FAC.
           PERFORM UNTIL N < 0
               SUBTRACT 3 FROM N
               IF N IS POSITIVE AND N < 5
                   MOVE N TO E-N
                   DISPLAY "N " E-N
               END-IF
           END-PERFORM.
           STOP RUN.
