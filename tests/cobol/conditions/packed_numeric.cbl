       IDENTIFICATION DIVISION.
       PROGRAM-ID. PACKED-NUMERIC.
      * NUMERIC of a packed-decimal item by the half that holds its
      * sign. An unsigned item passes only with F, "no sign": C and D
      * are signs it cannot hold. A signed item takes every sign half
      * from A to F (B and D negative, the others positive), as its
      * value is read; cobc takes only C and D there, so the S column
      * differs from cobc's for A, B, E and F.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 U-AREA.
          05 U-PACK PIC 9(3) COMP-3.
       01 U-BYTES REDEFINES U-AREA PIC XX.
       01 S-AREA.
          05 S-PACK PIC S9(3) COMP-3.
       01 S-BYTES REDEFINES S-AREA PIC XX.
       01 SIGN-HALVES.
          05 FILLER PIC XX VALUE X"123A".
          05 FILLER PIC XX VALUE X"123B".
          05 FILLER PIC XX VALUE X"123C".
          05 FILLER PIC XX VALUE X"123D".
          05 FILLER PIC XX VALUE X"123E".
          05 FILLER PIC XX VALUE X"123F".
          05 FILLER PIC XX VALUE X"1239".
          05 FILLER PIC XX VALUE X"1A3F".
       01 HALF-TABLE REDEFINES SIGN-HALVES.
          05 HALF-BYTES PIC XX OCCURS 8.
       01 HALF-NAMES PIC X(8) VALUE "ABCDEF9*".
       01 I PIC 9.
       01 RESULT PIC X(6).
       PROCEDURE DIVISION.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 8
               MOVE HALF-BYTES (I) TO U-BYTES S-BYTES
               MOVE "U:NO  " TO RESULT
               IF U-PACK IS NUMERIC MOVE "U:YES " TO RESULT END-IF
               DISPLAY HALF-NAMES (I:1) " " RESULT WITH NO ADVANCING
               MOVE "S:NO  " TO RESULT
               IF S-PACK IS NUMERIC MOVE "S:YES " TO RESULT END-IF
               DISPLAY " " RESULT
           END-PERFORM.
      * What the program itself stores passes.
           MOVE 5 TO U-PACK.
           IF U-PACK NUMERIC DISPLAY "MOVED NUMERIC".
           INITIALIZE U-PACK.
           IF U-PACK NUMERIC DISPLAY "INITIALIZED NUMERIC".
           COMPUTE U-PACK = 0 - 7.
           IF U-PACK NUMERIC DISPLAY "COMPUTED NUMERIC".
           STOP RUN.
