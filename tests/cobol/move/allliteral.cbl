      * ALL literal into numeric items: the literal repeated over the
      * item's digit positions is read as an unsigned integer, whatever
      * the usage, so packed and binary items hold a valid value. Two
      * lines differ from cobc on purpose: cobc stores 73279 into the
      * binary item (bytes of the characters), and ALL "12" into
      * 9(3)V99 is "12121" read as 12121, kept as 121.00 (cobc 212.00).
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ALL-LITERAL-MOVES.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 Z-ITEM         PIC 9(3)V99.
       01 P-ITEM         PIC S9(3)V99 COMP-3.
       01 B-ITEM         PIC S9(5) COMP.
       01 E-ITEM         PIC ZZ9.99.
       01 SHOWN          PIC -(6)9.99.
       PROCEDURE DIVISION.
           MOVE ALL "9" TO Z-ITEM
           MOVE Z-ITEM TO SHOWN
           DISPLAY "ZONED   " SHOWN
           MOVE ALL "9" TO P-ITEM
           MOVE P-ITEM TO SHOWN
           DISPLAY "PACKED  " SHOWN
           ADD 1 TO P-ITEM
           MOVE P-ITEM TO SHOWN
           DISPLAY "PLUS 1  " SHOWN
           MOVE ALL "9" TO B-ITEM
           MOVE B-ITEM TO SHOWN
           DISPLAY "BINARY  " SHOWN
           MOVE ALL "9" TO E-ITEM
           DISPLAY "EDITED  " E-ITEM
           MOVE ALL "12" TO Z-ITEM
           MOVE Z-ITEM TO SHOWN
           DISPLAY "ALL 12  " SHOWN
           STOP RUN.
