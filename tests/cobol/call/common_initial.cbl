       IDENTIFICATION DIVISION.
       PROGRAM-ID. COMMON-INITIAL.
      * A nested program may be both COMMON and INITIAL, the words in
      * either order. COUNTER and TALLIER are both: a sibling calls
      * them, and each call finds their storage as its VALUE sets it.
       PROCEDURE DIVISION.
           CALL "COUNTER"
           CALL "COUNTER"
           CALL "TALLIER"
           CALL "CALLER"
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. COUNTER IS COMMON INITIAL PROGRAM.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO N
           DISPLAY "COUNTER " N
           EXIT PROGRAM.
       END PROGRAM COUNTER.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. TALLIER IS INITIAL COMMON PROGRAM.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N PIC 9 VALUE 5.
       PROCEDURE DIVISION.
           ADD 1 TO N
           DISPLAY "TALLIER " N
           EXIT PROGRAM.
       END PROGRAM TALLIER.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLER.
       PROCEDURE DIVISION.
           CALL "COUNTER"
           CALL "TALLIER"
           CALL "TALLIER"
           EXIT PROGRAM.
       END PROGRAM CALLER.
       END PROGRAM COMMON-INITIAL.
