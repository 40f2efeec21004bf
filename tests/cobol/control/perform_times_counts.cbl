       IDENTIFICATION DIVISION.
       PROGRAM-ID. PERFORM-TIMES-COUNTS.
      * The count of PERFORM ... TIMES is read once, whole, in every
      * usage: a count of ten digits or more, or beyond 32 bits, runs
      * that many times (each loop is left after its third iteration),
      * a negative or zero count never runs, and a count changed in the
      * loop keeps its number of iterations. Each count is performed
      * inline, left by EXIT PERFORM, and out of line, left by a GO TO
      * from the performed paragraph, in turn with the next case.
      * Kept differences: cobc runs the count 2^64 + 1 (D20) once and
      * a BINARY-DOUBLE UNSIGNED count above 2^63 (BD) never, cutting
      * them to 64-bit signed numbers; both are large counts and run
      * here.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 K PIC 9(3) VALUE 0.
       01 CASE-NO PIC 99 VALUE 0.
       01 D10 PIC 9(10) VALUE 4294967297.
       01 DS10 PIC S9(10) VALUE -4294967295.
       01 D18 PIC 9(18) VALUE 100000000000000000.
       01 D20 PIC 9(20) VALUE 18446744073709551617.
       01 P12 PIC S9(12) COMP-3 VALUE 100000000001.
       01 PNEG PIC S9(11) COMP-3 VALUE -10000000000.
       01 B18 PIC S9(18) COMP VALUE 4294967297.
       01 BNEG PIC S9(18) COMP VALUE -4294967295.
       01 BNEG2 PIC S9(10) BINARY VALUE -2147483650.
       01 B5 PIC S9(18) COMP-5 VALUE 4294967298.
       01 BU PIC 9(4) COMP VALUE 2.
       01 BD BINARY-DOUBLE UNSIGNED VALUE 9223372036854775809.
       01 BDS BINARY-DOUBLE SIGNED VALUE -9223372036854775807.
       01 BL BINARY-LONG SIGNED VALUE -1.
       01 DZ PIC S9(3) VALUE 0.
       01 DN PIC S9(3) VALUE -1.
       01 IX-ITEM USAGE INDEX.
       01 N PIC 99 VALUE 2.
       PROCEDURE DIVISION.
       D10-CASE.
           MOVE 1 TO CASE-NO
           PERFORM D10 TIMES
               PERFORM STEP-INLINE
               IF K = 3 EXIT PERFORM END-IF
           END-PERFORM
           DISPLAY "D10 INLINE " K
           MOVE 0 TO K
           PERFORM STEP D10 TIMES.
       DS10-CASE.
           DISPLAY "D10 " K
           MOVE 0 TO K
           MOVE 2 TO CASE-NO
           PERFORM DS10 TIMES
               PERFORM STEP-INLINE
               IF K = 3 EXIT PERFORM END-IF
           END-PERFORM
           DISPLAY "DS10 INLINE " K
           MOVE 0 TO K
           PERFORM STEP DS10 TIMES.
       D18-CASE.
           DISPLAY "DS10 " K
           MOVE 0 TO K
           MOVE 3 TO CASE-NO
           PERFORM D18 TIMES
               PERFORM STEP-INLINE
               IF K = 3 EXIT PERFORM END-IF
           END-PERFORM
           DISPLAY "D18 INLINE " K
           MOVE 0 TO K
           PERFORM STEP D18 TIMES.
       D20-CASE.
           DISPLAY "D18 " K
           MOVE 0 TO K
           MOVE 4 TO CASE-NO
           PERFORM D20 TIMES
               PERFORM STEP-INLINE
               IF K = 3 EXIT PERFORM END-IF
           END-PERFORM
           DISPLAY "D20 INLINE " K
           MOVE 0 TO K
           PERFORM STEP D20 TIMES.
       P12-CASE.
           DISPLAY "D20 " K
           MOVE 0 TO K
           MOVE 5 TO CASE-NO
           PERFORM P12 TIMES
               PERFORM STEP-INLINE
               IF K = 3 EXIT PERFORM END-IF
           END-PERFORM
           DISPLAY "P12 INLINE " K
           MOVE 0 TO K
           PERFORM STEP P12 TIMES.
       PNEG-CASE.
           DISPLAY "P12 " K
           MOVE 0 TO K
           MOVE 6 TO CASE-NO
           PERFORM PNEG TIMES
               PERFORM STEP-INLINE
               IF K = 3 EXIT PERFORM END-IF
           END-PERFORM
           DISPLAY "PNEG INLINE " K
           MOVE 0 TO K
           PERFORM STEP PNEG TIMES.
       B18-CASE.
           DISPLAY "PNEG " K
           MOVE 0 TO K
           MOVE 7 TO CASE-NO
           PERFORM B18 TIMES
               PERFORM STEP-INLINE
               IF K = 3 EXIT PERFORM END-IF
           END-PERFORM
           DISPLAY "B18 INLINE " K
           MOVE 0 TO K
           PERFORM STEP B18 TIMES.
       BNEG-CASE.
           DISPLAY "B18 " K
           MOVE 0 TO K
           MOVE 8 TO CASE-NO
           PERFORM BNEG TIMES
               PERFORM STEP-INLINE
               IF K = 3 EXIT PERFORM END-IF
           END-PERFORM
           DISPLAY "BNEG INLINE " K
           MOVE 0 TO K
           PERFORM STEP BNEG TIMES.
       BNEG2-CASE.
           DISPLAY "BNEG " K
           MOVE 0 TO K
           MOVE 9 TO CASE-NO
           PERFORM BNEG2 TIMES
               PERFORM STEP-INLINE
               IF K = 3 EXIT PERFORM END-IF
           END-PERFORM
           DISPLAY "BNEG2 INLINE " K
           MOVE 0 TO K
           PERFORM STEP BNEG2 TIMES.
       B5-CASE.
           DISPLAY "BNEG2 " K
           MOVE 0 TO K
           MOVE 10 TO CASE-NO
           PERFORM B5 TIMES
               PERFORM STEP-INLINE
               IF K = 3 EXIT PERFORM END-IF
           END-PERFORM
           DISPLAY "B5 INLINE " K
           MOVE 0 TO K
           PERFORM STEP B5 TIMES.
       BD-CASE.
           DISPLAY "B5 " K
           MOVE 0 TO K
           MOVE 11 TO CASE-NO
           PERFORM BD TIMES
               PERFORM STEP-INLINE
               IF K = 3 EXIT PERFORM END-IF
           END-PERFORM
           DISPLAY "BD INLINE " K
           MOVE 0 TO K
           PERFORM STEP BD TIMES.
       LITERAL-CASE.
           DISPLAY "BD " K
           MOVE 0 TO K
           MOVE 12 TO CASE-NO
           PERFORM 4294967297 TIMES
               PERFORM STEP-INLINE
               IF K = 3 EXIT PERFORM END-IF
           END-PERFORM
           DISPLAY "LITERAL INLINE " K
           MOVE 0 TO K
           PERFORM STEP 999999999999999999 TIMES.
       SMALL-CASES.
           DISPLAY "LITERAL " K
           MOVE 0 TO K
           PERFORM STEP-INLINE BDS TIMES
           PERFORM STEP-INLINE BL TIMES
           PERFORM STEP-INLINE DZ TIMES
           PERFORM STEP-INLINE DN TIMES
           PERFORM STEP-INLINE 0 TIMES
           DISPLAY "NEGATIVE AND ZERO " K
           PERFORM STEP-INLINE BU TIMES
           DISPLAY "BU " K
           MOVE 0 TO K
           SET IX-ITEM TO 2
           PERFORM IX-ITEM TIMES
               PERFORM STEP-INLINE
           END-PERFORM
           DISPLAY "INDEX ITEM " K
           MOVE 0 TO K
           PERFORM N TIMES
               PERFORM STEP-INLINE
               ADD 5 TO N
           END-PERFORM
           DISPLAY "CHANGED INLINE " K " N " N
           MOVE 0 TO K
           MOVE 2 TO N
           PERFORM CHANGE-N N TIMES
           DISPLAY "CHANGED " K " N " N
           MOVE 0 TO K
           MOVE 2 TO N
           PERFORM N TIMES
               PERFORM STEP-INLINE
               MOVE 0 TO N
           END-PERFORM
           DISPLAY "ZEROED INLINE " K " N " N
           STOP RUN.
       STEP-INLINE.
           ADD 1 TO K.
       STEP.
           ADD 1 TO K
           IF K = 3
               GO TO DS10-CASE D18-CASE D20-CASE P12-CASE PNEG-CASE
                     B18-CASE BNEG-CASE BNEG2-CASE B5-CASE BD-CASE
                     LITERAL-CASE SMALL-CASES
                   DEPENDING ON CASE-NO
           END-IF.
       CHANGE-N.
           ADD 1 TO K
           ADD 5 TO N.
