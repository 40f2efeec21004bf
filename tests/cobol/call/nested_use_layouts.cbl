       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTED-USE-LAYOUTS.
      * The outer program's USE GLOBAL section is a function of its own;
      * the contained program MID has a USE GLOBAL section that is
      * performed with two ends, so MID and the programs it contains run
      * through its sections dispatcher. A failing statement of MID on
      * the outer program's GLOBAL file still runs the outer section in
      * the outer program's layout.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "nul-missing-f1.dat"
               FILE STATUS IS F1-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD F1 IS GLOBAL.
       01 F1-REC PIC X(4).
       WORKING-STORAGE SECTION.
       01 F1-STATUS PIC XX IS GLOBAL VALUE SPACES.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D1 SECTION.
           USE GLOBAL AFTER STANDARD ERROR PROCEDURE ON F1.
       D1-A.
           DISPLAY "OUTER USE " F1-STATUS.
       END DECLARATIVES.
       MAIN-S SECTION.
       MAIN-P.
           CALL "MID"
           DISPLAY "BACK IN OUTER"
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. MID.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F2 ASSIGN TO "nul-missing-f2.dat"
               FILE STATUS IS F2-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD F2 IS GLOBAL.
       01 F2-REC PIC X(4).
       WORKING-STORAGE SECTION.
       01 F2-STATUS PIC XX IS GLOBAL VALUE SPACES.
       PROCEDURE DIVISION.
       DECLARATIVES.
       M1 SECTION.
           USE GLOBAL AFTER STANDARD ERROR PROCEDURE ON F2.
       M1-A.
           DISPLAY "MID USE " F2-STATUS.
       M2 SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON EXTEND.
       M2-A.
           DISPLAY "MID EXTEND USE".
       END DECLARATIVES.
       MID-S SECTION.
       MID-P.
           PERFORM M1 THRU M2
           DISPLAY "READ OF THE OUTER FILE"
           READ F1
           CALL "INNER"
           GOBACK.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. INNER.
       PROCEDURE DIVISION.
           DISPLAY "OPEN OF THE MID FILE"
           OPEN INPUT F2
           DISPLAY "READ OF THE OUTER FILE, TWO LEVELS DOWN"
           READ F1
           GOBACK.
       END PROGRAM INNER.
       END PROGRAM MID.
       END PROGRAM NESTED-USE-LAYOUTS.
