       IDENTIFICATION DIVISION.
       PROGRAM-ID. JUSTIFIED-CONDITION.
      * SET condition-name TO TRUE (and TO FALSE) stores the value into
      * a JUSTIFIED RIGHT conditional variable as its VALUE clause
      * stores it, from the left, so that the condition holds after
      * SET ... TO TRUE, as it holds for the VALUE at the start of the
      * run. cobc justifies the value ("  A"), and the condition is then
      * false: this output differs from cobc's on purpose.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 STATE-3        PIC X(3) JUSTIFIED RIGHT VALUE "A".
          88 STATE-A     VALUE "A".
          88 STATE-BC    VALUE "BC" "XYZ".
          88 STATE-RANGE VALUE "M" THRU "N".
       01 LETTERS-4      PIC A(4) JUST.
          88 LETTERS-Q   VALUE "Q" WHEN SET TO FALSE "RS".
       01 TABLE-OF-STATES.
          05 STATE-ENTRY PIC X(4) JUST OCCURS 3.
             88 ENTRY-ON VALUE "ON".
       PROCEDURE DIVISION.
           DISPLAY "VALUE           [" STATE-3 "]" WITH NO ADVANCING.
           PERFORM SHOW-CONDITION.
           MOVE "ZZZ" TO STATE-3.
           SET STATE-A TO TRUE.
           DISPLAY "SET STATE-A     [" STATE-3 "]" WITH NO ADVANCING.
           PERFORM SHOW-CONDITION.
           SET STATE-BC TO TRUE.
           DISPLAY "SET STATE-BC    [" STATE-3 "]" WITH NO ADVANCING.
           PERFORM SHOW-CONDITION.
           SET STATE-RANGE TO TRUE.
           DISPLAY "SET STATE-RANGE [" STATE-3 "]" WITH NO ADVANCING.
           PERFORM SHOW-CONDITION.
           MOVE "A" TO STATE-3.
           DISPLAY "MOVE 'A'        [" STATE-3 "]" WITH NO ADVANCING.
           PERFORM SHOW-CONDITION.
           SET LETTERS-Q TO TRUE.
           DISPLAY "SET LETTERS-Q   [" LETTERS-4 "]" WITH NO ADVANCING.
           IF LETTERS-Q DISPLAY " Q" ELSE DISPLAY " NOT Q".
           SET LETTERS-Q TO FALSE.
           DISPLAY "FALSE LETTERS-Q [" LETTERS-4 "]" WITH NO ADVANCING.
           IF LETTERS-Q DISPLAY " Q" ELSE DISPLAY " NOT Q".
           MOVE SPACES TO TABLE-OF-STATES.
           SET ENTRY-ON (2) TO TRUE.
           DISPLAY "SET ENTRY-ON (2) [" TABLE-OF-STATES "]"
               WITH NO ADVANCING.
           IF ENTRY-ON (2) DISPLAY " ON" ELSE DISPLAY " OFF".
           STOP RUN.
       SHOW-CONDITION.
           IF STATE-A DISPLAY " A" WITH NO ADVANCING END-IF.
           IF STATE-BC DISPLAY " BC" WITH NO ADVANCING END-IF.
           IF STATE-RANGE DISPLAY " M-N" WITH NO ADVANCING END-IF.
           DISPLAY ".".
