      * STATUS: 1
       IDENTIFICATION DIVISION.
       PROGRAM-ID. GLOBAL-FILE-MODE-USE.
      * A USE procedure for an open mode serves a GLOBAL file open in
      * that mode, whichever program opened it: the program that holds
      * the failing statement is asked first, then the GLOBAL USE
      * procedures of the programs around it. The files have no FILE
      * STATUS: a failure no USE procedure serves ends the run.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "gfmu-f1.dat"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT F2 ASSIGN TO "gfmu-f2.dat"
               ORGANIZATION IS LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD F1 IS GLOBAL.
       01 F1-REC PIC X(8).
       FD F2 IS GLOBAL.
       01 F2-REC PIC X(8).
       PROCEDURE DIVISION.
       DECLARATIVES.
       MAIN-OUTPUT SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON OUTPUT.
       MAIN-OUTPUT-P.
           DISPLAY "  MAIN'S OWN USE ON OUTPUT".
       END DECLARATIVES.
       MAIN-S SECTION.
       MAIN-P.
      * The contained program opens F2; this program reads it.
           CALL "OPENER"
           DISPLAY "MAIN READS F2, OPEN OUTPUT BY OPENER"
           READ F2
           CALL "READER"
           DISPLAY "NOT REACHED"
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. OPENER.
      * No USE procedure serves this program's OPEN.
       PROCEDURE DIVISION.
           OPEN OUTPUT F1
           OPEN OUTPUT F2
           GOBACK.
       END PROGRAM OPENER.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. READER.
       PROCEDURE DIVISION.
       DECLARATIVES.
       READER-OUTPUT SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON OUTPUT.
       READER-OUTPUT-P.
           DISPLAY "  READER'S OWN USE ON OUTPUT".
       END DECLARATIVES.
       READER-S SECTION.
       READER-P.
           DISPLAY "READER READS F1, OPEN OUTPUT BY OPENER"
           READ F1
           CALL "INNERMOST"
           DISPLAY "NOT REACHED"
           GOBACK.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INNERMOST.
      * The USE procedures around it are not GLOBAL: none serves it.
       PROCEDURE DIVISION.
           DISPLAY "INNERMOST READS F1"
           READ F1
           DISPLAY "NOT REACHED"
           GOBACK.
       END PROGRAM INNERMOST.
       END PROGRAM READER.
       END PROGRAM GLOBAL-FILE-MODE-USE.
