       IDENTIFICATION DIVISION.
       PROGRAM-ID. MOVEBASIC.
      * Alphanumeric and numeric DISPLAY moves, literals, figurative
      * constants and group moves.
      * Kept difference from cobc: DISPLAY of a numeric DISPLAY item
      * shows its stored characters, so a signed item shows its sign
      * overpunch (-12 as 01K, +5 as 00E) and a scaled item shows no
      * decimal point (123.45 as 0012345); cobc edits both.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X5            PIC X(5) VALUE 'HELLO'.
       01 X20           PIC X(20) VALUE 'AB'.
       01 X1            PIC X VALUE SPACE.
       01 X3            PIC X(3).
       01 XJ            PIC X(4) JUSTIFIED RIGHT.
       01 N3            PIC 9(3) VALUE 42.
       01 NS            PIC S9(3) VALUE -12.
       01 N1            PIC 9 VALUE 7.
       01 N52           PIC 9(5)V99 VALUE 123.45.
       01 N22           PIC 99V99.
       01 G1.
          05 G1-A       PIC X(3) VALUE 'ABC'.
          05 G1-N       PIC 9(4) VALUE 12.
       01 G2.
          05 G2-A       PIC X(3).
          05 G2-N       PIC 9(4).
          05 G2-X       PIC X(2).
       01 T1.
          05 T1-E       OCCURS 3 TIMES.
             10 T1-N    PIC 9 VALUE 5.
             10 T1-X    PIC X(2) VALUE 'Q'.
       PROCEDURE DIVISION.
           DISPLAY '[' X5 '][' X20 '][' X1 ']'.
           DISPLAY N3 ' ' NS ' ' N1 ' ' N52.
           DISPLAY G1 ' ' T1.
           MOVE 'AB' TO X5.
           MOVE 'ABCDEFG' TO X3.
           DISPLAY '[' X5 '][' X3 ']'.
           MOVE 'ABCDEF' TO XJ.
           DISPLAY '[' XJ ']'.
           MOVE 'AB' TO XJ.
           DISPLAY '[' XJ ']'.
           MOVE -12 TO X3.
           DISPLAY '[' X3 ']'.
           MOVE ALL '*' TO X5.
           DISPLAY '[' X5 ']'.
           MOVE ALL 'AB' TO X5.
           DISPLAY '[' X5 ']'.
           MOVE SPACES TO X5.
           DISPLAY '[' X5 ']'.
           MOVE ZERO TO X5.
           DISPLAY '[' X5 ']'.
           MOVE 7 TO N3.
           MOVE 123 TO N1.
           MOVE N52 TO N22.
           DISPLAY N3 ' ' N1 ' ' N22.
           MOVE -5 TO N3.
           MOVE 5 TO NS.
           DISPLAY N3 ' ' NS.
           MOVE NS TO X20.
           DISPLAY '[' X20 ']'.
           MOVE N3 TO X3.
           DISPLAY '[' X3 ']'.
           MOVE X3 TO N3.
           DISPLAY N3.
           MOVE G1 TO G2.
           DISPLAY '[' G2 '][' G2-A '][' G2-N ']'.
           MOVE 'XY' TO G2.
           DISPLAY '[' G2 ']'.
           MOVE ZEROS TO N52.
           DISPLAY N52.
           MOVE 1.5 TO N52.
           DISPLAY N52.
           MOVE T1-E (2) TO X5.
           DISPLAY '[' X5 ']'.
           STOP RUN.
