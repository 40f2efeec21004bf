       IDENTIFICATION DIVISION.
       PROGRAM-ID. SIGNS.
      * Sign conditions POSITIVE, NEGATIVE and ZERO, with and without
      * NOT, at -1, 0 and +1 on DISPLAY items (trailing overpunch and
      * leading separate sign), packed items, binary items with and
      * without a picture, an item with decimals and an unsigned item.
      * Each row shows POSITIVE, NEGATIVE, ZERO, then NOT POSITIVE,
      * NOT NEGATIVE, NOT ZERO as Y or N (signrow.cpy).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 VALUES-TABLE.
          05 FILLER     PIC S9 VALUE -1.
          05 FILLER     PIC S9 VALUE 0.
          05 FILLER     PIC S9 VALUE 1.
       01 VALUE-ENTRIES REDEFINES VALUES-TABLE.
          05 V          PIC S9 OCCURS 3.
       01 K             PIC 9.
       01 D-ITEM        PIC S99.
       01 L-ITEM        PIC S99 SIGN LEADING SEPARATE.
       01 P-ITEM        PIC S9(5) COMP-3.
       01 B-ITEM        PIC S9(4) COMP.
       01 N-ITEM        BINARY-LONG.
       01 F-ITEM        PIC S9V99.
       01 U-ITEM        PIC 99 COMP-3.
       01 ROW           PIC X(6).
       01 SHOWN         PIC -9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 3
              MOVE V (K) TO SHOWN
              DISPLAY "VALUE " SHOWN
              MOVE V (K) TO D-ITEM L-ITEM P-ITEM B-ITEM N-ITEM U-ITEM
              COMPUTE F-ITEM = V (K) / 100
              PERFORM DISPLAY-ROW
              PERFORM LEADING-ROW
              PERFORM PACKED-ROW
              PERFORM BINARY-ROW
              PERFORM NATIVE-ROW
              PERFORM DECIMALS-ROW
              PERFORM UNSIGNED-ROW
           END-PERFORM
           STOP RUN.
       DISPLAY-ROW.
           COPY "signrow.cpy" REPLACING ==ITEM== BY ==D-ITEM==
               ==LABEL== BY =="DISPLAY "==.
       LEADING-ROW.
           COPY "signrow.cpy" REPLACING ==ITEM== BY ==L-ITEM==
               ==LABEL== BY =="LEADING "==.
       PACKED-ROW.
           COPY "signrow.cpy" REPLACING ==ITEM== BY ==P-ITEM==
               ==LABEL== BY =="PACKED  "==.
       BINARY-ROW.
           COPY "signrow.cpy" REPLACING ==ITEM== BY ==B-ITEM==
               ==LABEL== BY =="BINARY  "==.
       NATIVE-ROW.
           COPY "signrow.cpy" REPLACING ==ITEM== BY ==N-ITEM==
               ==LABEL== BY =="NATIVE  "==.
       DECIMALS-ROW.
           COPY "signrow.cpy" REPLACING ==ITEM== BY ==F-ITEM==
               ==LABEL== BY =="DECIMALS"==.
       UNSIGNED-ROW.
           COPY "signrow.cpy" REPLACING ==ITEM== BY ==U-ITEM==
               ==LABEL== BY =="UNSIGNED"==.
