       IDENTIFICATION DIVISION.
       PROGRAM-ID. TALLY-REGISTER.
      * TALLY, the special register of a program that declares no item
      * of that name: PIC 9(5), zero at the start, an operand wherever
      * an integer item may stand. The programs contained in a program
      * share its register; another program of the same source file has
      * its own.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 W-TEXT     PIC X(12) VALUE "ABCABCAXYZAA".
       01 W-N        PIC 99 VALUE 0.
       01 W-X        PIC X(7).
       01 W-E        PIC ZZZZ9.
       01 W-TABLE    VALUE "ONETWOSIX".
          05 W-ENTRY PIC X(3) OCCURS 3.
       01 W-FIELDS   PIC X(20) VALUE "AA,BB,CC".
       01 W-A        PIC XX.
       01 W-B        PIC XX.
       01 W-C        PIC XX.
       01 W-OUT      PIC X(10) VALUE SPACES.
       PROCEDURE DIVISION.
           DISPLAY "START " TALLY.
           PERFORM VARYING TALLY FROM 1 BY 1 UNTIL TALLY > 3
               DISPLAY "LOOP " TALLY " " W-ENTRY (TALLY)
           END-PERFORM.
           DISPLAY "AFTER LOOP " TALLY.
           PERFORM VARYING W-N FROM 1 BY 1 UNTIL W-N > 2
                   AFTER TALLY FROM 10 BY -5 UNTIL TALLY = 0
               DISPLAY "PAIR " W-N " " TALLY
           END-PERFORM.
           MOVE 7 TO TALLY.
           MOVE TALLY TO W-N.
           MOVE TALLY TO W-X.
           MOVE TALLY TO W-E.
           DISPLAY "MOVES " TALLY " " W-N " [" W-X "] [" W-E "]".
           MOVE "42" TO TALLY.
           DISPLAY "FROM TEXT " TALLY.
           MOVE -8 TO TALLY.
           DISPLAY "UNSIGNED " TALLY.
           ADD 5 TO TALLY.
           SUBTRACT 1 FROM TALLY.
           MULTIPLY 3 BY TALLY.
           DIVIDE TALLY BY 4 GIVING W-N.
           COMPUTE TALLY = TALLY * 2 + W-N.
           DISPLAY "ARITHMETIC " TALLY " " W-N.
           MOVE 99999 TO TALLY.
           ADD 1 TO TALLY
               ON SIZE ERROR DISPLAY "SIZE ERROR " TALLY
           END-ADD.
           IF TALLY > 20
               DISPLAY "GREATER"
           ELSE
               DISPLAY "NOT GREATER"
           END-IF.
           MOVE 3 TO TALLY.
           EVALUATE TALLY
               WHEN 1 THRU 2 DISPLAY "LOW"
               WHEN 3 THRU 9 DISPLAY "MIDDLE"
               WHEN OTHER DISPLAY "HIGH"
           END-EVALUATE.
           IF TALLY = W-N OR TALLY > W-N
               DISPLAY "EQUAL"
           ELSE
               DISPLAY "DIFFERENT " W-N
           END-IF.
           INSPECT W-TEXT TALLYING TALLY FOR ALL "A".
           DISPLAY "INSPECT ADDS " TALLY.
           MOVE 0 TO TALLY.
           INSPECT W-TEXT TALLYING TALLY FOR ALL "A" W-N FOR ALL "B".
           DISPLAY "INSPECT TWO " TALLY " " W-N.
           MOVE 0 TO TALLY.
           INSPECT W-TEXT TALLYING TALLY FOR CHARACTERS BEFORE "X".
           DISPLAY "INSPECT BEFORE " TALLY.
           MOVE 1 TO TALLY.
           STRING "AB" "CD" DELIMITED BY SIZE INTO W-OUT
               WITH POINTER TALLY.
           DISPLAY "STRING [" W-OUT "] " TALLY.
           MOVE 0 TO TALLY.
           UNSTRING W-FIELDS DELIMITED BY ","
               INTO W-A W-B W-C TALLYING IN TALLY.
           DISPLAY "UNSTRING " W-A W-B W-C " " TALLY.
           MOVE 5 TO TALLY.
           CALL "TALLY-INNER".
           DISPLAY "AFTER INNER " TALLY.
           CALL "TALLY-INNER".
           DISPLAY "AFTER INNER " TALLY.
           CALL "TALLY-OTHER".
           DISPLAY "AFTER OTHER " TALLY.
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. TALLY-INNER.
       PROCEDURE DIVISION.
           DISPLAY "INNER SEES " TALLY.
           ADD 10 TO TALLY.
           EXIT PROGRAM.
       END PROGRAM TALLY-INNER.
       END PROGRAM TALLY-REGISTER.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. TALLY-OTHER.
       PROCEDURE DIVISION.
           DISPLAY "OTHER SEES " TALLY.
           MOVE 123 TO TALLY.
           EXIT PROGRAM.
       END PROGRAM TALLY-OTHER.
