       IDENTIFICATION DIVISION.
       PROGRAM-ID. EDITED-MOVES.
      * Numbers moved into edited pictures, shown through the record
      * that holds them.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 AMOUNTS.
          05 A-POS      PIC S9(5)V99 VALUE 1234.5.
          05 A-NEG      PIC S9(5)V99 VALUE -0.25.
          05 A-ZERO     PIC S9(5)V99 VALUE ZERO.
          05 A-COMP     PIC S9(7) COMP VALUE -98765.
          05 A-PACK     PIC S9(5)V9 COMP-3 VALUE 321.5.
       01 OUT-LINE.
          05 O-1        PIC **,***.**.
          05 FILLER     PIC X VALUE '|'.
          05 O-2        PIC $$$,$$9.99.
          05 FILLER     PIC X VALUE '|'.
          05 O-3        PIC ---,--9.99.
          05 FILLER     PIC X VALUE '|'.
          05 O-4        PIC Z(5)9.99CR.
          05 FILLER     PIC X VALUE '|'.
          05 O-5        PIC +(6)9.
          05 FILLER     PIC X VALUE '|'.
          05 O-6        PIC 99/99/99.
          05 FILLER     PIC X VALUE '|'.
          05 O-7        PIC ZZZ9.9BDB.
       PROCEDURE DIVISION.
           MOVE A-POS TO O-1 O-2 O-3 O-4 O-5 O-7.
           MOVE 240305 TO O-6.
           DISPLAY OUT-LINE.
           MOVE A-NEG TO O-1 O-2 O-3 O-4 O-5 O-7.
           DISPLAY OUT-LINE.
           MOVE A-ZERO TO O-1 O-2 O-3 O-4 O-5 O-7.
           DISPLAY OUT-LINE.
           MOVE A-COMP TO O-1 O-2 O-3 O-4 O-5 O-7.
           DISPLAY OUT-LINE.
           MOVE A-PACK TO O-1 O-2 O-3 O-4 O-5 O-7.
           DISPLAY OUT-LINE.
           MOVE 1.235 TO O-1.
           MOVE O-1 TO O-3.
           DISPLAY OUT-LINE.
           STOP RUN.
