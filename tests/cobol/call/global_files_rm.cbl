      * OPTIONS: -RM
      * Under -RM the programs a main program contains reach its GLOBAL
      * file, its USE GLOBAL section, the index of its GLOBAL table and the
      * condition name of its GLOBAL item, as without -RM.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. GLOBAL-FILES-RM.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "global-rm.dat"
               ORGANIZATION LINE SEQUENTIAL
               FILE STATUS IS F1-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD F1 IS GLOBAL.
       01 F1-REC PIC X(6).
       WORKING-STORAGE SECTION.
       01 F1-STATUS PIC XX GLOBAL.
       01 SHARED-ITEM PIC X(5) GLOBAL VALUE "OUTER".
       01 G-GROUP GLOBAL.
          05 G-A PIC X(3) VALUE "abc".
             88 G-A-ABC VALUE "abc".
          05 G-N PIC 9(3) VALUE 12.
       01 G-TAB GLOBAL VALUE "e1e2e3e4".
          05 G-E PIC X(2) OCCURS 4 INDEXED BY G-I.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D1 SECTION.
           USE GLOBAL AFTER STANDARD ERROR PROCEDURE ON F1.
       D1-A.
           DISPLAY "OUTER USE " F1-STATUS.
       END DECLARATIVES.
       MAIN-S SECTION.
       MAIN-P.
           SET G-I TO 2
           CALL "INNER"
           DISPLAY "MAIN " SHARED-ITEM " " G-GROUP " " G-E(G-I)
           CALL "INNER"
           CANCEL "INNER"
           CALL "INNER"
           OPEN INPUT F1
           READ F1
           DISPLAY "MAIN READ " F1-REC " " F1-STATUS
           CLOSE F1
           READ F1
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INNER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 OWN-ITEM PIC X(5) VALUE "inner".
       01 CALLS PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO CALLS
           DISPLAY "INNER " CALLS " " SHARED-ITEM " " OWN-ITEM " "
               G-GROUP " " G-E(G-I)
           IF G-A-ABC DISPLAY "G-A-ABC" END-IF
           MOVE "NEWVA" TO SHARED-ITEM
           MOVE "xyz" TO G-A
           ADD 1 TO G-N
           SET G-I UP BY 1
           OPEN OUTPUT F1
           MOVE "LINE01" TO F1-REC
           WRITE F1-REC
           CLOSE F1
           EXIT PROGRAM.
       END PROGRAM INNER.
       END PROGRAM GLOBAL-FILES-RM.
