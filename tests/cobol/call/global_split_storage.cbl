      * OPTIONS: -f split-working-storage
      * With each record in storage of its own, the programs a program
      * contains, at any depth, reach its GLOBAL records, tables, indexes,
      * condition names, RENAMES items and files as without the option,
      * and keep their own items of the same names apart.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. GLOBAL-SPLIT-STORAGE.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "global-split.dat"
               ORGANIZATION LINE SEQUENTIAL
               FILE STATUS IS F1-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD F1 IS GLOBAL.
       01 F1-REC PIC X(6).
       WORKING-STORAGE SECTION.
       01 F1-STATUS PIC XX GLOBAL VALUE SPACES.
       01 G-TAB GLOBAL VALUE "e1e2e3e4".
          05 G-E PIC X(2) OCCURS 4 INDEXED BY G-I.
             88 G-E-3 VALUE "e3".
       01 T OCCURS 2 GLOBAL.
          05 TA PIC X(2) VALUE "t0".
          05 TN PIC 99 VALUE 7.
       01 G-GRP GLOBAL.
          05 G-A PIC X(2) VALUE "ga".
          05 G-B PIC X(2) VALUE "gb".
       66 G-R RENAMES G-A THRU G-B.
       66 G-S RENAMES G-B.
       01 OWN-ITEM PIC X(5) VALUE "outer".
       PROCEDURE DIVISION.
           SET G-I TO 2
           CALL "MID"
           DISPLAY "MAIN " G-TAB " " T(1) T(2) " " G-E(G-I) " " OWN-ITEM
           OPEN INPUT F1
           READ F1
           DISPLAY "MAIN READ " F1-REC " " F1-STATUS
           CLOSE F1
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. MID.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 OWN-ITEM PIC X(5) VALUE "mid".
       01 M-TAB GLOBAL.
          05 M-E PIC X OCCURS 3 INDEXED BY M-I VALUE "m".
       PROCEDURE DIVISION.
           DISPLAY "MID " G-E(G-I) " " OWN-ITEM " " G-R " " G-S
           SET M-I TO 3
           CALL "DEEP"
           DISPLAY "MID AFTER " M-TAB " " G-E(G-I)
           EXIT PROGRAM.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. DEEP.
       PROCEDURE DIVISION.
           SET G-I UP BY 1
           IF G-E-3(G-I) DISPLAY "DEEP E3" END-IF
           SEARCH G-E WHEN G-E(G-I) = "e4" DISPLAY "DEEP FOUND"
           END-SEARCH
           SET G-I TO 3
           MOVE "x" TO M-E(M-I)
           MOVE "XX" TO G-E(1)
           MOVE "t2" TO TA(2)
           ADD 5 TO TN(2)
           OPEN OUTPUT F1
           MOVE "LINE01" TO F1-REC
           WRITE F1-REC
           CLOSE F1
           DISPLAY "DEEP STATUS " F1-STATUS
           EXIT PROGRAM.
       END PROGRAM DEEP.
       END PROGRAM MID.
       END PROGRAM GLOBAL-SPLIT-STORAGE.
