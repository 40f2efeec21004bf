      * OPTIONS: -R
      * Under -R each call of a program has its own working storage,
      * so that the addresses a DISPLAY shows differ from call to call:
      * a line at each depth of the recursion shows that call's items.
      * The expected output is cobc's for the same source with the
      * RECURSIVE clause on SHOW-DEPTH's PROGRAM-ID, which cobc needs to
      * call a program that is active.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. DISPLAY-RECURSIVE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 W-DEPTH PIC 9 VALUE 3.
       PROCEDURE DIVISION.
           CALL "SHOW-DEPTH" USING W-DEPTH.
           MOVE 2 TO W-DEPTH.
           CALL "SHOW-DEPTH" USING W-DEPTH.
           STOP RUN.
       END PROGRAM DISPLAY-RECURSIVE.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. SHOW-DEPTH.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 S-DEPTH PIC 9.
       01 S-LABEL PIC X(6).
       LINKAGE SECTION.
       01 L-DEPTH PIC 9.
       PROCEDURE DIVISION USING L-DEPTH.
           MOVE L-DEPTH TO S-DEPTH.
           MOVE "level" TO S-LABEL.
           MOVE L-DEPTH TO S-LABEL (6:1).
           DISPLAY "depth " S-DEPTH " " S-LABEL " [" S-LABEL (1:3) "]".
           IF L-DEPTH > 0
               SUBTRACT 1 FROM L-DEPTH
               CALL "SHOW-DEPTH" USING L-DEPTH
           END-IF.
           GOBACK.
       END PROGRAM SHOW-DEPTH.
