       IDENTIFICATION DIVISION.
       PROGRAM-ID. ACCEPT-INPUT.
      * ACCEPT reads one line of standard input per statement: short
      * lines are padded with blanks, long ones cut; at the end of the
      * input the item becomes blanks.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SHORT-ITEM PIC X(5).
       01 LONG-ITEM  PIC X(12).
       01 COUNTER    PIC 9(3).
       PROCEDURE DIVISION.
       MAIN-PARA.
           ACCEPT LONG-ITEM.
           DISPLAY "[" LONG-ITEM "]".
           ACCEPT SHORT-ITEM.
           DISPLAY "[" SHORT-ITEM "]".
           ACCEPT COUNTER.
           DISPLAY "[" COUNTER "]".
           ACCEPT LONG-ITEM.
           DISPLAY "[" LONG-ITEM "]".
           ACCEPT LONG-ITEM.
           DISPLAY "[" LONG-ITEM "]".
           STOP RUN.
