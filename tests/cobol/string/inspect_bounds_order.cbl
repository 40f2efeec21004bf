       IDENTIFICATION DIVISION.
       PROGRAM-ID. INSPECT-BOUNDS-ORDER.
      * INSPECT phrases with both AFTER and BEFORE: the delimiters are
      * searched in the order written, the second only past (AFTER
      * first) or in front of (BEFORE first) the first one.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 W-TEXT        PIC X(11).
       01 W-ABCDE       PIC X(5) VALUE "ABCDE".
       01 W-COUNT       PIC 9(4).
       01 W-COUNT-2     PIC 9(4).
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "HELLO WORLD" TO W-TEXT.
           INSPECT W-TEXT REPLACING CHARACTERS BY "#"
               AFTER "O" BEFORE "L".
           DISPLAY "AFTER O BEFORE L: " W-TEXT.
           MOVE "HELLO WORLD" TO W-TEXT.
           INSPECT W-TEXT REPLACING CHARACTERS BY "#"
               BEFORE "L" AFTER "O".
           DISPLAY "BEFORE L AFTER O: " W-TEXT.
           MOVE "HELLO WORLD" TO W-TEXT.
           INSPECT W-TEXT REPLACING ALL "L" BY "*" AFTER "E" BEFORE "W"
                                    ALL "O" BY "0" AFTER "L" BEFORE "L".
           DISPLAY "TWO CLAUSES: " W-TEXT.
           MOVE "HELLO WORLD" TO W-TEXT.
           INSPECT W-TEXT CONVERTING "LO" TO "xy" AFTER "O" BEFORE "L".
           DISPLAY "CONVERTING: " W-TEXT.
           MOVE "HELLO WORLD" TO W-TEXT.
           MOVE 0 TO W-COUNT.
           INSPECT W-TEXT TALLYING W-COUNT FOR ALL "O"
               AFTER "E" BEFORE "L".
           DISPLAY "ALL O AFTER E BEFORE L: " W-COUNT.
           MOVE 0 TO W-COUNT.
           INSPECT W-TEXT TALLYING W-COUNT FOR CHARACTERS
               AFTER "O" BEFORE "L".
           DISPLAY "CHARACTERS AFTER O BEFORE L: " W-COUNT.
           MOVE 7 TO W-COUNT.
           INSPECT W-ABCDE TALLYING W-COUNT FOR CHARACTERS
               BEFORE "B" AFTER "D".
           DISPLAY "BEFORE B AFTER D: " W-COUNT.
           MOVE 0 TO W-COUNT.
           INSPECT W-ABCDE TALLYING W-COUNT FOR CHARACTERS
               BEFORE "D" AFTER "B".
           DISPLAY "BEFORE D AFTER B: " W-COUNT.
           MOVE 0 TO W-COUNT.
           MOVE 0 TO W-COUNT-2.
           INSPECT W-TEXT TALLYING W-COUNT FOR ALL "L"
                                   AFTER "O" BEFORE "L"
                                   W-COUNT-2 FOR CHARACTERS
                                   AFTER "W" BEFORE "L".
           DISPLAY "ENGINE: " W-COUNT " " W-COUNT-2.
           STOP RUN.
