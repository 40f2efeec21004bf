       IDENTIFICATION DIVISION.
       PROGRAM-ID. CANCEL-NOT-LINKED.
      * CANCEL of a literal name whose program is not linked in builds,
      * and does nothing when it runs: the program was never called.
      * A CALL of the name takes ON EXCEPTION. A program of the same
      * source file is cancelled through its own cancel function, in
      * the same statement as the name that is not linked. A name held
      * in a data item is resolved at run time, and its CANCEL does
      * nothing either.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 PROGRAM-NAME PIC X(12) VALUE "NOT-LINKED".
       PROCEDURE DIVISION.
           DISPLAY "BEFORE"
           CANCEL "NOT-LINKED"
           DISPLAY "AFTER CANCEL"
           CALL "NOT-LINKED"
               ON EXCEPTION DISPLAY "NOT-LINKED IS NOT THERE"
           END-CALL
           CALL "TALLIER"
           CALL "TALLIER"
           CANCEL "NOT-LINKED" "TALLIER" "ALSO-NOT-LINKED"
           CALL "TALLIER"
           CANCEL PROGRAM-NAME
           DISPLAY "AFTER CANCEL OF AN ITEM"
           MOVE "TALLIER" TO PROGRAM-NAME
           CANCEL PROGRAM-NAME
           CALL "TALLIER"
           DISPLAY "DONE"
           STOP RUN.
       END PROGRAM CANCEL-NOT-LINKED.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. TALLIER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CALLS PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO CALLS
           DISPLAY "TALLIER " CALLS
           EXIT PROGRAM.
       END PROGRAM TALLIER.
