       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTED.
      * Programs nested two levels deep in one source file. The GLOBAL
      * items, table index, condition name and file of the outer
      * program are the inner programs' own: WRITER writes the file
      * that the outer program reads back. WRITER is COMMON, so its
      * siblings and their descendants call it, by literal and by data
      * item; a nested item of the same name as a non-GLOBAL outer one
      * is another item. FRESH is INITIAL: it and the program it
      * contains start afresh on every call. CANCEL, by literal and by
      * data item, resets KEEPER and the program it contains.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT LOG-FILE ASSIGN TO "nested.log"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS LOG-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD LOG-FILE IS GLOBAL.
       01 LOG-LINE PIC X(30).
       WORKING-STORAGE SECTION.
       01 SHARED IS GLOBAL.
          05 CALLS PIC 9(3) VALUE 0.
          05 LAST-CALLER PIC X(10) VALUE SPACES.
             88 FROM-DEEP VALUE "DEEP".
          05 HITS PIC 9 OCCURS 3 INDEXED BY HIT-IX.
       01 OWN-ITEM PIC X(10) VALUE "OUTER".
       01 LOG-STATUS PIC XX.
       01 PROG-NAME PIC X(10).
       01 END-OF-LOG PIC X VALUE "N".
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE ZEROS TO HITS (1) HITS (2) HITS (3)
           OPEN OUTPUT LOG-FILE
           CALL "WRITER"
           CALL "LEVEL-ONE"
           CLOSE LOG-FILE
           DISPLAY "CALLS " CALLS " LAST " LAST-CALLER " OWN " OWN-ITEM
           IF FROM-DEEP
               DISPLAY "LAST CALL CAME FROM DEEP"
           END-IF
           DISPLAY "HITS " HITS (1) HITS (2) HITS (3)
           OPEN INPUT LOG-FILE
           PERFORM UNTIL END-OF-LOG = "Y"
               READ LOG-FILE
                   AT END MOVE "Y" TO END-OF-LOG
                   NOT AT END DISPLAY "LOG: " LOG-LINE
               END-READ
           END-PERFORM
           CLOSE LOG-FILE
           CALL "FRESH"
           CALL "FRESH"
           CALL "KEEPER"
           CALL "KEEPER"
           CANCEL "KEEPER"
           CALL "KEEPER"
           MOVE "KEEPER" TO PROG-NAME
           CALL PROG-NAME
           CANCEL PROG-NAME
           CALL PROG-NAME
           MOVE "LEVEL-ONE" TO PROG-NAME
           CALL PROG-NAME
           DISPLAY "CALLS " CALLS
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. WRITER IS COMMON.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 OWN-ITEM PIC X(10) VALUE "WRITER".
       PROCEDURE DIVISION.
           ADD 1 TO CALLS
           MOVE OWN-ITEM TO LAST-CALLER
           SET HIT-IX TO 1
           ADD 1 TO HITS (HIT-IX)
           MOVE SPACES TO LOG-LINE
           STRING "WRITTEN BY " OWN-ITEM DELIMITED BY SIZE
               INTO LOG-LINE
           WRITE LOG-LINE
           GOBACK.
       END PROGRAM WRITER.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. LEVEL-ONE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DEEP-NAME PIC X(4) VALUE "DEEP".
       PROCEDURE DIVISION.
           CALL "WRITER"
           CALL DEEP-NAME
           GOBACK.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. DEEP.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SIBLING PIC X(6) VALUE "WRITER".
       PROCEDURE DIVISION.
           CALL SIBLING
           ADD 1 TO CALLS
           MOVE "DEEP" TO LAST-CALLER
           SET HIT-IX TO 3
           ADD 1 TO HITS (HIT-IX)
           GOBACK.
       END PROGRAM DEEP.
       END PROGRAM LEVEL-ONE.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. FRESH IS INITIAL.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO N
           DISPLAY "FRESH " N
           CALL "FRESH-INNER"
           GOBACK.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. FRESH-INNER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO N
           DISPLAY "FRESH-INNER " N
           GOBACK.
       END PROGRAM FRESH-INNER.
       END PROGRAM FRESH.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. KEEPER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO N
           DISPLAY "KEEPER " N
           CALL "KEEPER-INNER"
           GOBACK.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. KEEPER-INNER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO N
           DISPLAY "KEEPER-INNER " N
           GOBACK.
       END PROGRAM KEEPER-INNER.
       END PROGRAM KEEPER.
       END PROGRAM NESTED.
