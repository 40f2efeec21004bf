       IDENTIFICATION DIVISION.
       PROGRAM-ID. DELETE.
      * Reserved words, some of them also C and C++ names, name the
      * programs here: this main program, its nested programs and the
      * separately built ones. CALL and CANCEL find each of them by a
      * literal and by a data item.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-NAME             PIC X(12).
       PROCEDURE DIVISION.
       MAIN-LINE.
           DISPLAY "IN DELETE"
           CALL "SEARCH"
           CALL "SEARCH"
           MOVE "SEARCH" TO WS-NAME
           CALL WS-NAME
           CANCEL "SEARCH"
           CALL "SEARCH"
           CANCEL WS-NAME
           CALL WS-NAME
           CALL "EXIT"
           CALL "SORT"
           CALL "SORT"
           MOVE "MAIN" TO WS-NAME
           CALL WS-NAME
           CALL WS-NAME
           CANCEL WS-NAME
           CALL WS-NAME
           MOVE "RANDOM" TO WS-NAME
           CALL WS-NAME
           CALL "RANDOM"
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXIT IS COMMON.
       PROCEDURE DIVISION.
           DISPLAY "IN EXIT"
           CALL "READ"
           GOBACK.
       END PROGRAM EXIT.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. "SORT" IS INITIAL.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CALLS               PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO CALLS
           DISPLAY "IN SORT, CALL " CALLS
           GOBACK.
       END PROGRAM "SORT".

       IDENTIFICATION DIVISION.
       PROGRAM-ID. MAIN.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CALLS               PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO CALLS
           DISPLAY "IN MAIN, CALL " CALLS
           GOBACK.
       END PROGRAM MAIN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. READ IS COMMON INITIAL.
       PROCEDURE DIVISION.
           DISPLAY "IN READ"
           GOBACK.
       END PROGRAM READ.
       END PROGRAM DELETE.
