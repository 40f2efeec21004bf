      * STATUS: 1
       IDENTIFICATION DIVISION.
       PROGRAM-ID. MODEUSE-BEFORE-OPEN.
      * The one USE section is for INPUT, the only mode the program
      * opens F in. Before the first OPEN, F is open in no mode and no
      * USE section serves it: CLOSE fails with 42, and as F has no
      * FILE STATUS the run ends there with the file error report.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F ASSIGN TO "mbo-f.dat"
               ORGANIZATION IS LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD F.
       01 F-REC PIC X(8).
       PROCEDURE DIVISION.
       DECLARATIVES.
       FOR-INPUT SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON INPUT.
       FOR-INPUT-P.
           DISPLAY "INPUT SECTION".
       END DECLARATIVES.
       MAIN-S SECTION.
       MAIN-P.
           DISPLAY "CLOSE BEFORE ANY OPEN"
           CLOSE F
           DISPLAY "NOT REACHED"
           OPEN INPUT F
           CLOSE F
           STOP RUN.
