       IDENTIFICATION DIVISION.
       PROGRAM-ID. BY-VALUE-ITEMS.
      * Items that are no binary items, passed BY VALUE to programs
      * that take them BY VALUE: characters of one, two and ten bytes,
      * display, packed, COMP-1, COMP-2 and edited numbers, literals,
      * groups, through a literal name, a data item, an ENTRY and a
      * nested program. Each called program works on a copy of its
      * item's own size; the caller's items keep their values.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X1 PIC X VALUE "A".
       01 X2 PIC XX VALUE "OK".
       01 X10 PIC X(10) VALUE "ABCDEFGHIJ".
       01 N3 PIC 9(3) VALUE 123.
       01 P5 PIC S9(5) COMP-3 VALUE -4567.
       01 F1 COMP-1 VALUE 2.5.
       01 F2 COMP-2 VALUE 7.25.
       01 E3 PIC ZZ9 VALUE 42.
       01 G.
          05 G-TEXT PIC X(4) VALUE "GRUP".
          05 G-NUMBER PIC 9(4) VALUE 1234.
       01 SHOWN PIC -(5)9.
       01 PROG-NAME PIC X(12) VALUE "TAKE-TEXT".
       PROCEDURE DIVISION.
           CALL "TAKE-TEXT" USING BY VALUE X1 X2 X10
           CALL PROG-NAME USING BY VALUE X1 X2 X10
           CALL "TAKE-TEXT" USING BY VALUE "B" "CD" "EFGHIJKLMN"
           CALL "TAKE-NUMBERS" USING BY VALUE N3 P5 F1 F2 E3
           CALL "TAKE-GROUP" USING BY VALUE G
           CALL "GROUP-ENTRY" USING BY VALUE G
           CALL "NESTED-TAKER" USING BY VALUE X10 G
           DISPLAY "CALLER " X1 " " X2 " " X10
           MOVE P5 TO SHOWN
           DISPLAY "CALLER " N3 " " SHOWN " " F1 " " F2 " " E3
           DISPLAY "CALLER " G
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTED-TAKER.
       DATA DIVISION.
       LINKAGE SECTION.
       01 T10 PIC X(10).
       01 TG.
          05 TG-TEXT PIC X(4).
          05 TG-NUMBER PIC 9(4).
       PROCEDURE DIVISION USING BY VALUE T10 TG.
           MOVE "NESTED10XY" TO T10
           MOVE "NEST" TO TG-TEXT
           MOVE 9876 TO TG-NUMBER
           DISPLAY "NESTED-TAKER " T10 " " TG
           EXIT PROGRAM.
       END PROGRAM NESTED-TAKER.
       END PROGRAM BY-VALUE-ITEMS.
