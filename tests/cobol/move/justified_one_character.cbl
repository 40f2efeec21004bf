       IDENTIFICATION DIVISION.
       PROGRAM-ID. JUSTIFIED-ONE-CHARACTER.
      * A JUSTIFIED RIGHT item of one character keeps the rightmost
      * character a sender gives, literal or data item, at level 01 and
      * inside a group; an item without JUSTIFIED keeps the leftmost.
      * A figurative constant or ALL literal fills the item from the
      * left. A VALUE is stored from the left, JUSTIFIED or not.
      * cobc cuts an unsigned integer DISPLAY item on the right when it
      * goes to a JUSTIFIED item (it shows 7 for 789 and 78 in PIC XX);
      * such a sender is an alphanumeric item of its digits, justified
      * as any other (9 and 89 here).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 ONE-CHARACTERS.
          05 IN-GROUP-X-RIGHT  PIC X JUSTIFIED RIGHT.
          05 IN-GROUP-A-RIGHT  PIC A JUST.
          05 IN-GROUP-X-LEFT   PIC X.
          05 IN-GROUP-A-LEFT   PIC A.
       01 X-RIGHT              PIC X JUSTIFIED RIGHT.
       01 A-RIGHT              PIC A JUST.
       01 TWO-RIGHT            PIC XX JUSTIFIED RIGHT.
       01 X-RIGHT-VALUE        PIC X JUSTIFIED RIGHT VALUE "Q".
       01 A-RIGHT-VALUE        PIC A JUST VALUE "R".
       01 GROUP-VALUE.
          05 IN-GROUP-VALUE    PIC X JUSTIFIED RIGHT VALUE "S".
       01 TEXT-1               PIC X VALUE "K".
       01 TEXT-3               PIC X(3) VALUE "XYZ".
       01 LETTERS-4            PIC A(4) VALUE "LMNO".
       01 TEXT-12              PIC X(12) VALUE "ABCDEFGHIJKL".
       01 DIGITS-3             PIC 999 VALUE 789.
       01 SIGNED-3             PIC S999 VALUE -456.
       01 BINARY-4             PIC 9(4) BINARY VALUE 1234.
       01 SENDING-GROUP.
          05 FILLER            PIC X(2) VALUE "GH".
          05 FILLER            PIC 9 VALUE 5.
       PROCEDURE DIVISION.
           DISPLAY "VALUE            [" X-RIGHT-VALUE "] ["
               A-RIGHT-VALUE "] [" IN-GROUP-VALUE "]".
           MOVE "ABC" TO IN-GROUP-X-RIGHT IN-GROUP-A-RIGHT
               IN-GROUP-X-LEFT IN-GROUP-A-LEFT X-RIGHT A-RIGHT.
           DISPLAY "'ABC'            " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE "DE" TO IN-GROUP-X-RIGHT IN-GROUP-A-RIGHT
               IN-GROUP-X-LEFT IN-GROUP-A-LEFT X-RIGHT A-RIGHT.
           DISPLAY "'DE'             " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE "F" TO IN-GROUP-X-RIGHT IN-GROUP-A-RIGHT
               IN-GROUP-X-LEFT IN-GROUP-A-LEFT X-RIGHT A-RIGHT.
           DISPLAY "'F'              " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE 12345 TO IN-GROUP-X-RIGHT IN-GROUP-X-LEFT X-RIGHT.
           DISPLAY "12345            " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE -678 TO IN-GROUP-X-RIGHT IN-GROUP-X-LEFT X-RIGHT.
           DISPLAY "-678             " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE SPACES TO IN-GROUP-X-RIGHT IN-GROUP-A-RIGHT
               IN-GROUP-X-LEFT IN-GROUP-A-LEFT X-RIGHT A-RIGHT.
           DISPLAY "SPACES           " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE ZERO TO IN-GROUP-X-RIGHT IN-GROUP-X-LEFT X-RIGHT.
           DISPLAY "ZERO             " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE QUOTE TO IN-GROUP-X-RIGHT IN-GROUP-X-LEFT X-RIGHT.
           DISPLAY "QUOTE            " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE ALL "PQ" TO IN-GROUP-X-RIGHT IN-GROUP-A-RIGHT
               IN-GROUP-X-LEFT IN-GROUP-A-LEFT X-RIGHT A-RIGHT.
           DISPLAY "ALL 'PQ'         " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE TEXT-1 TO IN-GROUP-X-RIGHT IN-GROUP-X-LEFT X-RIGHT.
           DISPLAY "PIC X 'K'        " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE TEXT-3 TO IN-GROUP-X-RIGHT IN-GROUP-X-LEFT X-RIGHT.
           DISPLAY "PIC X(3) 'XYZ'   " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE LETTERS-4 TO IN-GROUP-X-RIGHT IN-GROUP-A-RIGHT
               IN-GROUP-X-LEFT IN-GROUP-A-LEFT X-RIGHT A-RIGHT.
           DISPLAY "PIC A(4) 'LMNO'  " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE TEXT-12 (5:3) TO IN-GROUP-X-RIGHT IN-GROUP-X-LEFT
               X-RIGHT.
           DISPLAY "(5:3) 'EFG'      " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE DIGITS-3 TO IN-GROUP-X-RIGHT IN-GROUP-X-LEFT X-RIGHT.
           DISPLAY "PIC 999 789      " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE SIGNED-3 TO IN-GROUP-X-RIGHT IN-GROUP-X-LEFT X-RIGHT.
           DISPLAY "PIC S999 -456    " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE BINARY-4 TO IN-GROUP-X-RIGHT IN-GROUP-X-LEFT X-RIGHT.
           DISPLAY "BINARY 1234      " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE SENDING-GROUP TO IN-GROUP-X-RIGHT IN-GROUP-X-LEFT
               X-RIGHT.
           DISPLAY "GROUP 'GH5'      " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE FUNCTION LENGTH (TEXT-12) TO IN-GROUP-X-RIGHT
               IN-GROUP-X-LEFT X-RIGHT.
           DISPLAY "LENGTH 12        " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE FUNCTION UPPER-CASE ("tuv") TO IN-GROUP-X-RIGHT
               IN-GROUP-X-LEFT X-RIGHT.
           DISPLAY "UPPER-CASE 'TUV' " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           INITIALIZE ONE-CHARACTERS X-RIGHT
               REPLACING ALPHANUMERIC BY "WXY" ALPHABETIC BY "IJ".
           DISPLAY "INITIALIZE       " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE "ABC" TO TWO-RIGHT.
           MOVE 12345 TO X-RIGHT.
           DISPLAY "TWO ABC [" TWO-RIGHT "] ONE 12345 [" X-RIGHT "]".
           MOVE DIGITS-3 TO TWO-RIGHT.
           DISPLAY "TWO 789 [" TWO-RIGHT "]".
           STOP RUN.
       SHOW-ALL.
           DISPLAY "[" IN-GROUP-X-RIGHT "] [" IN-GROUP-A-RIGHT "] ["
               IN-GROUP-X-LEFT "] [" IN-GROUP-A-LEFT "] [" X-RIGHT
               "] [" A-RIGHT "]".
