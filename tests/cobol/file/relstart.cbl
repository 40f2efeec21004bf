       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELSTART.
      * START of a relative file: EQUAL needs a record in the slot,
      * GREATER and NOT LESS find the first record from there on, past
      * empty slots, LESS and NOT GREATER the last one up to there;
      * beyond the last slot they find the last record.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT REL-FILE ASSIGN TO "relstart.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS RK
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD REL-FILE.
       01 REL-REC PIC X(5).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 RK PIC 9(4).
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT REL-FILE.
           MOVE 1 TO RK. MOVE "ONE" TO REL-REC. WRITE REL-REC.
           MOVE 2 TO RK. MOVE "TWO" TO REL-REC. WRITE REL-REC.
           MOVE 4 TO RK. MOVE "FOUR" TO REL-REC. WRITE REL-REC.
           MOVE 5 TO RK. MOVE "FIVE" TO REL-REC. WRITE REL-REC.
           MOVE 6 TO RK. MOVE "SIX" TO REL-REC. WRITE REL-REC.
           MOVE 8 TO RK. MOVE "EIGHT" TO REL-REC. WRITE REL-REC.
           CLOSE REL-FILE.
           OPEN I-O REL-FILE.
           MOVE 5 TO RK. DELETE REL-FILE.
           DISPLAY "DELETE 5 " FS.
           MOVE 3 TO RK.
           START REL-FILE KEY IS EQUAL TO RK
               INVALID KEY DISPLAY "EQ 3 INVALID".
           DISPLAY "START EQ 3 " FS.
           MOVE 5 TO RK.
           START REL-FILE KEY IS EQUAL TO RK
               INVALID KEY DISPLAY "EQ 5 INVALID".
           DISPLAY "START EQ 5 " FS.
           MOVE 7 TO RK.
           START REL-FILE KEY = RK
               INVALID KEY DISPLAY "EQ 7 INVALID".
           DISPLAY "START EQ 7 " FS.
           MOVE 4 TO RK.
           START REL-FILE KEY = RK.
           DISPLAY "START EQ 4 " FS.
           READ REL-FILE NEXT.
           DISPLAY "READ NEXT " FS " " RK " " REL-REC.
           MOVE 2 TO RK.
           START REL-FILE KEY > RK.
           DISPLAY "START GT 2 " FS.
           READ REL-FILE NEXT.
           DISPLAY "READ NEXT " FS " " RK " " REL-REC.
           MOVE 5 TO RK.
           START REL-FILE KEY NOT < RK.
           DISPLAY "START NOT LT 5 " FS.
           READ REL-FILE NEXT.
           DISPLAY "READ NEXT " FS " " RK " " REL-REC.
           MOVE 7 TO RK.
           START REL-FILE KEY NOT < RK.
           DISPLAY "START NOT LT 7 " FS.
           READ REL-FILE NEXT.
           DISPLAY "READ NEXT " FS " " RK " " REL-REC.
           MOVE 20 TO RK.
           START REL-FILE KEY NOT < RK
               INVALID KEY DISPLAY "NOT LT 20 INVALID".
           DISPLAY "START NOT LT 20 " FS.
           MOVE 7 TO RK.
           START REL-FILE KEY < RK
               INVALID KEY DISPLAY "LT 7 INVALID".
           DISPLAY "START LT 7 " FS.
           READ REL-FILE PREVIOUS.
           DISPLAY "READ PREV " FS " " RK " " REL-REC.
           MOVE 5 TO RK.
           START REL-FILE KEY <= RK
               INVALID KEY DISPLAY "LE 5 INVALID".
           DISPLAY "START LE 5 " FS.
           READ REL-FILE PREVIOUS.
           DISPLAY "READ PREV " FS " " RK " " REL-REC.
           MOVE 20 TO RK.
           START REL-FILE KEY <= RK
               INVALID KEY DISPLAY "LE 20 INVALID".
           DISPLAY "START LE 20 " FS.
           READ REL-FILE PREVIOUS.
           DISPLAY "READ PREV " FS " " RK " " REL-REC.
           MOVE 1 TO RK.
           START REL-FILE KEY < RK
               INVALID KEY DISPLAY "LT 1 INVALID".
           DISPLAY "START LT 1 " FS.
           CLOSE REL-FILE.
           STOP RUN.
