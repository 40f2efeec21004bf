      * OPTIONS: -RM
      * Under -RM the main program's GLOBAL item is the one the
      * contained program reads and changes, not an item of the
      * contained program's own storage at the same place, and a CANCEL
      * of the contained program, by a literal or a data item, puts its
      * own items back to their VALUE, as without -RM. The other program
      * of the source file is no main program: it keeps its storage from
      * one call to the next.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. GLOBAL-ITEM-RM.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SHARED-ITEM PIC X(5) GLOBAL VALUE "OUTER".
       01 PROG-NAME PIC X(5) VALUE "INNER".
       PROCEDURE DIVISION.
           CALL "INNER"
           DISPLAY "MAIN " SHARED-ITEM
           CALL "INNER"
           CANCEL "INNER"
           CALL "INNER"
           CANCEL PROG-NAME
           CALL PROG-NAME
           CALL "COUNTER"
           CALL "COUNTER"
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INNER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 OWN-ITEM PIC X(5) VALUE "inner".
       01 CALLS PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO CALLS
           DISPLAY "INNER " CALLS " " SHARED-ITEM " " OWN-ITEM
           MOVE "NEWVA" TO SHARED-ITEM
           MOVE "own" TO OWN-ITEM
           EXIT PROGRAM.
       END PROGRAM INNER.
       END PROGRAM GLOBAL-ITEM-RM.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. COUNTER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CALLS PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO CALLS
           DISPLAY "COUNTER " CALLS
           EXIT PROGRAM.
       END PROGRAM COUNTER.
