       IDENTIFICATION DIVISION.
       PROGRAM-ID. GLOBAL-INPUT-USE-WRITES.
      * A USE GLOBAL section for INPUT whose last paragraph WRITEs
      * another file serves a READ at the end of the file in a contained
      * program. The WRITE belongs to the section and runs nothing of it
      * again: the section stays a function that READER calls.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F ASSIGN TO "giuw-f.dat"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT LOG-FILE ASSIGN TO "giuw-log.dat"
               ORGANIZATION IS LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD F IS GLOBAL.
       01 F-REC PIC X(8).
       FD LOG-FILE.
       01 LOG-REC PIC X(16).
       WORKING-STORAGE SECTION.
       01 AT-ENDS PIC 9 VALUE 0 IS GLOBAL.
       PROCEDURE DIVISION.
       DECLARATIVES.
       FOR-INPUT SECTION.
           USE GLOBAL AFTER STANDARD ERROR PROCEDURE ON INPUT.
       FOR-INPUT-COUNT.
           ADD 1 TO AT-ENDS
           DISPLAY "INPUT SECTION " AT-ENDS.
       FOR-INPUT-LOG.
           MOVE "AT END SEEN" TO LOG-REC
           WRITE LOG-REC.
       END DECLARATIVES.
       MAIN-S SECTION.
       MAIN-P.
           OPEN OUTPUT F
           MOVE "ONE" TO F-REC
           WRITE F-REC
           CLOSE F
           OPEN OUTPUT LOG-FILE
           OPEN INPUT F
           CALL "READER"
           CLOSE F LOG-FILE
           OPEN INPUT LOG-FILE
           READ LOG-FILE
           DISPLAY "LOG: " LOG-REC
           CLOSE LOG-FILE
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. READER.
       PROCEDURE DIVISION.
           READ F
           DISPLAY "READ " F-REC
           READ F
           DISPLAY "AFTER THE END, " AT-ENDS " USE RUN"
           GOBACK.
       END PROGRAM READER.
       END PROGRAM GLOBAL-INPUT-USE-WRITES.
