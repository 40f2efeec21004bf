       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTED-FILE-NAMES.
      * MID declares a file F of its own, not GLOBAL, and a USE GLOBAL
      * procedure on it. In INNER, F is the GLOBAL file of the outer
      * program: INNER's statements write that file, and a failure of
      * them runs the outer program's USE procedure on F, not MID's,
      * which names another file that happens to be called F too.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F ASSIGN TO "nfn-outer.dat"
               ORGANIZATION IS LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD F IS GLOBAL.
       01 F-REC PIC X(8).
       PROCEDURE DIVISION.
       DECLARATIVES.
       OUTER-F SECTION.
           USE GLOBAL AFTER STANDARD ERROR PROCEDURE ON F.
       OUTER-F-P.
           DISPLAY "OUTER USE ON F".
       END DECLARATIVES.
       MAIN-S SECTION.
       MAIN-P.
           OPEN OUTPUT F
           CALL "MID"
           CLOSE F
           OPEN INPUT F
           READ F
           DISPLAY "OUTER FILE: " F-REC
           CLOSE F
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. MID.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F ASSIGN TO "nfn-mid.dat"
               ORGANIZATION IS LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD F.
       01 F-REC PIC X(8).
       PROCEDURE DIVISION.
       DECLARATIVES.
       MID-F SECTION.
           USE GLOBAL AFTER STANDARD ERROR PROCEDURE ON F.
       MID-F-P.
           DISPLAY "MID USE ON ITS OWN F".
       END DECLARATIVES.
       MID-S SECTION.
       MID-P.
           OPEN OUTPUT F
           MOVE "MID" TO F-REC
           WRITE F-REC
           CLOSE F
           CALL "INNER"
           GOBACK.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. INNER.
       PROCEDURE DIVISION.
           MOVE "INNER" TO F-REC
           WRITE F-REC
           READ F
           DISPLAY "INNER AFTER READ"
           GOBACK.
       END PROGRAM INNER.
       END PROGRAM MID.
       END PROGRAM NESTED-FILE-NAMES.
