      * PENDING: needs IF
      * Relation, class, sign and condition-name tests on every kind of
      * operand; each line shows a test's number and whether it held.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELATIONS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       77 X3  PIC X(3)  VALUE "ABC".
       77 X5  PIC X(5)  VALUE SPACES.
       77 X1  PIC X     VALUE "Q".
       77 D1  PIC 9     VALUE 5.
       77 D3  PIC 9(3)  VALUE 42.
       77 SN  PIC S9(4) VALUE -12.
       77 C3  PIC 9(3)  COMP VALUE 100.
       77 B   PIC S9(4)V99 COMP VALUE -2.5.
       77 L   BINARY-LONG VALUE -1.
       77 UL  BINARY-LONG UNSIGNED VALUE 5.
       77 F   COMP-2.
       77 MIX PIC X(4)  VALUE "AB1 ".
       01 G.
          05 GA PIC XX VALUE "HI".
          05 GN PIC 99 VALUE 9.
             88 GN-LOW   VALUES 1 THRU 5, 9.
             88 GN-ZERO  VALUE 0.
       PROCEDURE DIVISION.
           IF X3 = "ABC" DISPLAY "01 Y" ELSE DISPLAY "01 N".
           IF X5 = SPACES DISPLAY "02 Y" ELSE DISPLAY "02 N".
           IF X3 < "ABD" DISPLAY "03 Y" ELSE DISPLAY "03 N".
           IF X3 > "AB" DISPLAY "04 Y" ELSE DISPLAY "04 N".
           IF X1 > D1 DISPLAY "05 Y" ELSE DISPLAY "05 N".
           IF D3 = 42 DISPLAY "06 Y" ELSE DISPLAY "06 N".
           IF D3 < 43 DISPLAY "07 Y" ELSE DISPLAY "07 N".
           IF D1 = 5 DISPLAY "08 Y" ELSE DISPLAY "08 N".
           IF L < UL DISPLAY "09 Y" ELSE DISPLAY "09 N".
           IF UL > -1 DISPLAY "10 Y" ELSE DISPLAY "10 N".
           IF C3 = 100 DISPLAY "11 Y" ELSE DISPLAY "11 N".
           IF C3 < 1000 DISPLAY "12 Y" ELSE DISPLAY "12 N".
           IF B = -2.5 DISPLAY "13 Y" ELSE DISPLAY "13 N".
           IF SN > X5 DISPLAY "14 Y" ELSE DISPLAY "14 N".
           IF SN = "0012" DISPLAY "15 Y" ELSE DISPLAY "15 N".
           IF G = "HI09" DISPLAY "16 Y" ELSE DISPLAY "16 N".
           IF GN-LOW DISPLAY "17 Y" ELSE DISPLAY "17 N".
           IF NOT GN-ZERO DISPLAY "18 Y" ELSE DISPLAY "18 N".
           IF SN IS NEGATIVE DISPLAY "19 Y" ELSE DISPLAY "19 N".
           IF B IS NOT POSITIVE DISPLAY "20 Y" ELSE DISPLAY "20 N".
           IF F IS ZERO DISPLAY "21 Y" ELSE DISPLAY "21 N".
           IF D3 IS NUMERIC DISPLAY "22 Y" ELSE DISPLAY "22 N".
           IF MIX IS ALPHABETIC DISPLAY "23 Y" ELSE DISPLAY "23 N".
           IF X3 IS ALPHABETIC-UPPER AND NOT X3 IS NUMERIC
               DISPLAY "24 Y" ELSE DISPLAY "24 N".
           IF X1 = "Q" AND D1 = 4 OR C3 = 100
               DISPLAY "25 Y" ELSE DISPLAY "25 N".
           IF NOT (X1 = "Q" AND (D1 = 4 OR C3 = 100))
               DISPLAY "26 Y" ELSE DISPLAY "26 N".
           IF D3 > 40 AND < 50 DISPLAY "27 Y" ELSE DISPLAY "27 N".
           IF X3 (2:1) = "B" DISPLAY "28 Y" ELSE DISPLAY "28 N".
           IF D3 + 8 = C3 / 2 DISPLAY "29 Y" ELSE DISPLAY "29 N".
           IF X1 = 5 DISPLAY "30 Y" ELSE DISPLAY "30 N".
           IF D1 = ZERO DISPLAY "31 Y" ELSE DISPLAY "31 N".
           STOP RUN.
