       IDENTIFICATION DIVISION.
       PROGRAM-ID. ALTERCALLS.
      * A called program keeps where its ALTERed GO TO statements go as
      * it keeps its working storage: from one CALL to the next, until
      * a CANCEL. An INITIAL program finds them as written on every
      * call. The same holds for a nested program, which its container
      * cancels with itself.
       PROCEDURE DIVISION.
           CALL "SWITCHER"
           CALL "SWITCHER"
           CALL "SWITCHER"
           CANCEL "SWITCHER"
           CALL "SWITCHER"
           CALL "SWITCHER"
           CALL "ISWITCH"
           CALL "ISWITCH"
           CALL "INNER"
           CALL "INNER"
           CANCEL "INNER"
           CALL "INNER"
           CALL "OUTER"
           CALL "OUTER"
           CANCEL "OUTER"
           CALL "OUTER"
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. INNER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CALLS PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       START-INNER.
           ADD 1 TO CALLS.
       GATE.
           GO TO FIRST-CALL.
       FIRST-CALL.
           DISPLAY "INNER FIRST PATH, CALL " CALLS.
           ALTER GATE TO PROCEED TO LATER-CALLS.
           EXIT PROGRAM.
       LATER-CALLS.
           DISPLAY "INNER LATER PATH, CALL " CALLS.
           EXIT PROGRAM.
       END PROGRAM INNER.
       END PROGRAM ALTERCALLS.
