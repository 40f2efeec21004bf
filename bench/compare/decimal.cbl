       IDENTIFICATION DIVISION.
       PROGRAM-ID. DECIMALLOOP.
      * Decimal arithmetic in a loop: each pass ADDs and COMPUTEs on
      * zoned (DISPLAY) items and on packed (COMP-3) items, with
      * truncation and ROUNDED, then the final values are shown. The
      * number of passes is the first argument (10,000,000 without one).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 ARG            PIC X(12).
       01 N              PIC 9(9) COMP.
       01 I              PIC 9(9) COMP.
       01 ZONED-ITEMS.
          05 D-STEP      PIC S9(3)V99 VALUE 1.25.
          05 D-SUM       PIC S9(13)V99 VALUE 0.
          05 D-WAVE      PIC S9(11)V99 VALUE 0.
          05 D-ROUND     PIC S9(11)V9 VALUE 0.
       01 PACKED-ITEMS.
          05 P-STEP      PIC S9(3)V99 COMP-3 VALUE -0.75.
          05 P-SUM       PIC S9(13)V99 COMP-3 VALUE 0.
          05 P-WAVE      PIC S9(11)V99 COMP-3 VALUE 0.
          05 P-ROUND     PIC S9(11)V9 COMP-3 VALUE 0.
       01 SHOWN          PIC -(14)9.99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY 1 UPON ARGUMENT-NUMBER
           ACCEPT ARG FROM ARGUMENT-VALUE
           IF ARG = SPACES
              MOVE 10000000 TO N
           ELSE
              COMPUTE N = FUNCTION NUMVAL (ARG)
           END-IF
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > N
              ADD D-STEP TO D-SUM
              COMPUTE D-WAVE = D-WAVE * 0.75 + I - D-STEP
              COMPUTE D-ROUND ROUNDED = D-WAVE * 1.005 - D-SUM
              ADD P-STEP TO P-SUM
              COMPUTE P-WAVE = P-WAVE * 0.75 + I - P-STEP
              COMPUTE P-ROUND ROUNDED = P-WAVE * 1.005 - P-SUM
           END-PERFORM
           MOVE D-SUM TO SHOWN
           DISPLAY "ZONED  SUM   " SHOWN
           MOVE D-WAVE TO SHOWN
           DISPLAY "ZONED  WAVE  " SHOWN
           MOVE D-ROUND TO SHOWN
           DISPLAY "ZONED  ROUND " SHOWN
           MOVE P-SUM TO SHOWN
           DISPLAY "PACKED SUM   " SHOWN
           MOVE P-WAVE TO SHOWN
           DISPLAY "PACKED WAVE  " SHOWN
           MOVE P-ROUND TO SHOWN
           DISPLAY "PACKED ROUND " SHOWN
           STOP RUN.
