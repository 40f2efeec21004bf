       IDENTIFICATION DIVISION.
       PROGRAM-ID. NARROWBINARY.
      * ADD, SUBTRACT and PERFORM VARYING on binary items whose operands
      * have at most 18 digits (items of up to four bytes, literals),
      * and on eight-byte items: results at the picture's limit and
      * past it (the high digits dropped), negative results, negative
      * results into unsigned items, scaled items, and native items
      * without a picture at the edge of their width.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 J         PIC 9(4) COMP.
       01 K         PIC S9(4) COMP.
       01 C4        PIC 9(4) COMP VALUE 9998.
       01 C4S       PIC S9(4) COMP VALUE -9995.
       01 U4        PIC 9(4) COMP VALUE 3.
       01 C9        PIC S9(9) COMP VALUE 999999999.
       01 C9B       PIC S9(9) COMP VALUE 999999999.
       01 C9C       PIC S9(9) COMP.
       01 B2        PIC S99 BINARY VALUE -99.
       01 S7        PIC S9(5)V99 COMP VALUE 99998.75.
       01 C18       PIC S9(18) COMP VALUE 999999999999999999.
       01 C18B      PIC S9(18) COMP VALUE -999999999999999999.
       01 NL        BINARY-LONG SIGNED VALUE 2147483646.
       01 NC        BINARY-CHAR UNSIGNED VALUE 254.
       01 ED        PIC -(19)9.99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM VARYING J FROM 9990 BY 3 UNTIL J > 9995
               MOVE J TO ED DISPLAY "J   " ED
           END-PERFORM
           MOVE J TO ED DISPLAY "J   " ED
           PERFORM VARYING K FROM -3 BY -2 UNTIL K < -8
               MOVE K TO ED DISPLAY "K   " ED
           END-PERFORM
           MOVE K TO ED DISPLAY "K   " ED
           ADD 5 TO C4
           MOVE C4 TO ED DISPLAY "C4  " ED
           SUBTRACT 10 FROM C4S
           MOVE C4S TO ED DISPLAY "C4S " ED
           SUBTRACT 10 FROM U4
           MOVE U4 TO ED DISPLAY "U4  " ED
           ADD C9 TO C9B
           MOVE C9B TO ED DISPLAY "C9B " ED
           ADD 999999999999999999 TO C9
           MOVE C9 TO ED DISPLAY "C9  " ED
           SUBTRACT 999999999999999999 FROM C9
           MOVE C9 TO ED DISPLAY "C9  " ED
           ADD C9 TO C9B GIVING C9C
           MOVE C9C TO ED DISPLAY "C9C " ED
           SUBTRACT C9 FROM B2 GIVING C9C
           MOVE C9C TO ED DISPLAY "C9C " ED
           COMPUTE C9C = B2 - C4S
           MOVE C9C TO ED DISPLAY "C9C " ED
           ADD B2 TO B2
           MOVE B2 TO ED DISPLAY "B2  " ED
           ADD 2 TO S7
           MOVE S7 TO ED DISPLAY "S7  " ED
           SUBTRACT 1 FROM S7
           MOVE S7 TO ED DISPLAY "S7  " ED
           ADD 1 TO C18
           MOVE C18 TO ED DISPLAY "C18 " ED
           ADD C18B TO C18
           MOVE C18 TO ED DISPLAY "C18 " ED
           SUBTRACT C18B FROM C9
           MOVE C9 TO ED DISPLAY "C9  " ED
           ADD C9 TO C18B
           MOVE C18B TO ED DISPLAY "C18B" ED
           ADD 1 TO NL
           MOVE NL TO ED DISPLAY "NL  " ED
           ADD 1 TO NC
           MOVE NC TO ED DISPLAY "NC  " ED
           STOP RUN.
