      * VALUE clauses of working storage, stored when a program starts
      * and again each time an INITIAL program is entered: every kind of
      * literal, in records of fixed place, beside records that hold a
      * table and an EXTERNAL record.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. VALUETABLE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 Z-ONE          PIC 9(5) VALUE 123.
       01 Z-SIGNED       PIC S9(3)V99 VALUE -4.
       01 Z-DIGIT        PIC 9 VALUE 7.
       01 T-SHORT        PIC X(8) VALUE "AB".
       01 T-LONG         PIC X(3) VALUE "ABC".
       01 T-CHAR         PIC X VALUE "Q".
       01 T-SPACES       PIC X(4) VALUE SPACES.
       01 T-ZEROS        PIC X(4) VALUE ZEROS.
       01 T-HIGH         PIC X(2) VALUE HIGH-VALUES.
       01 T-QUOTES       PIC X(3) VALUE QUOTES.
       01 T-ALL          PIC X(5) VALUE ALL "XY".
       01 P-ONE          PIC S9(5)V99 COMP-3 VALUE 42.
       01 E-TEXT         PIC ZZ9.99 VALUE SPACES.
       01 GROUP-ONE      VALUE "1234567890".
          05 G-FIRST     PIC X(4).
          05 G-SECOND    PIC X(6).
       01 GROUP-TWO.
          05 G2-NUM      PIC 9(3) VALUE 9.
          05 G2-TEXT     PIC X(3) VALUE "END".
          05 G2-PACKED   PIC 9(3) COMP-3 VALUE 5.
          05 G2-AFTER    PIC X(2) VALUE "ZZ".
       01 R-BASE         PIC X(6) VALUE "BASE01".
       01 R-OVER REDEFINES R-BASE PIC X(6).
       01 WITH-TABLE.
          05 W-HEAD      PIC X(3) VALUE "TAB".
          05 W-ROW       PIC X(2) VALUE "rr" OCCURS 3.
          05 W-TAIL      PIC 9(2) VALUE 77.
       01 SHARED-AREA    PIC X(6) EXTERNAL.
       01 SHOWN          PIC -(5)9.99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE Z-SIGNED TO SHOWN
           DISPLAY "Z " Z-ONE " " SHOWN " " Z-DIGIT
           DISPLAY "T [" T-SHORT "][" T-LONG "][" T-CHAR "]["
               T-SPACES "][" T-ZEROS "][" T-QUOTES "][" T-ALL "]"
           IF T-HIGH = HIGH-VALUES DISPLAY "T-HIGH HIGH" END-IF
           MOVE P-ONE TO SHOWN
           DISPLAY "P " SHOWN " E [" E-TEXT "]"
           DISPLAY "G [" G-FIRST "][" G-SECOND "]"
           MOVE G2-PACKED TO SHOWN
           DISPLAY "G2 " G2-NUM " " G2-TEXT " " SHOWN " " G2-AFTER
           DISPLAY "R " R-OVER
           DISPLAY "W " W-HEAD " " W-ROW (1) W-ROW (2) W-ROW (3) " "
               W-TAIL
           MOVE "SHARED" TO SHARED-AREA
           CALL "ENTERED"
           CALL "ENTERED"
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. ENTERED IS INITIAL.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 E-COUNT        PIC 9(3) VALUE 100.
       01 E-NAME         PIC X(6) VALUE "FRESH".
       01 SHARED-AREA    PIC X(6) EXTERNAL.
       PROCEDURE DIVISION.
           DISPLAY "ENTERED " E-COUNT " " E-NAME " " SHARED-AREA
           ADD 1 TO E-COUNT
           MOVE "USED" TO E-NAME
           EXIT PROGRAM.
       END PROGRAM ENTERED.

       END PROGRAM VALUETABLE.
