       IDENTIFICATION DIVISION.
       PROGRAM-ID. SWITCHER.
      * Its first call goes one way, its second another, every later one
      * a third; a GO TO without a procedure name goes on at first.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CALLS PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       START-SWITCHER.
           ADD 1 TO CALLS.
       GATE.
           GO TO FIRST-CALL.
       FIRST-CALL.
           DISPLAY "SWITCHER FIRST PATH, CALL " CALLS.
           ALTER GATE TO PROCEED TO SECOND-CALL.
           GO TO OPEN-GATE.
       SECOND-CALL.
           DISPLAY "SWITCHER SECOND PATH, CALL " CALLS.
           ALTER GATE TO PROCEED TO LATER-CALLS.
           GO TO OPEN-GATE.
       LATER-CALLS.
           DISPLAY "SWITCHER LATER PATH, CALL " CALLS.
       OPEN-GATE.
           GO TO.
       NO-TARGET.
           DISPLAY "  OPEN GATE GOES ON".
           ALTER OPEN-GATE TO PROCEED TO ALTERED-TARGET.
           EXIT PROGRAM.
       ALTERED-TARGET.
           DISPLAY "  OPEN GATE ALTERED".
           EXIT PROGRAM.
