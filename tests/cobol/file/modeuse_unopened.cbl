       IDENTIFICATION DIVISION.
       PROGRAM-ID. MODEUSEUNOPENED.
      * A USE procedure for an open mode serves a file opened in that
      * mode, and not one never opened, even where the program opens
      * it in that mode alone.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "modeuse-f1.dat"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS1.
       DATA DIVISION.
       FILE SECTION.
       FD F1.
       01 R1 PIC X(10).
       WORKING-STORAGE SECTION.
       01 FS1 PIC XX.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D1 SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON OUTPUT.
       D1-A.
           DISPLAY "OUTPUT HANDLER " FS1.
       END DECLARATIVES.
       M-S SECTION.
       M1.
           CLOSE F1.
           DISPLAY "CLOSE " FS1.
           READ F1.
           DISPLAY "READ " FS1.
           OPEN OUTPUT F1.
           DISPLAY "OPEN " FS1.
           READ F1.
           DISPLAY "READ " FS1.
           CLOSE F1.
           DISPLAY "CLOSE " FS1.
           STOP RUN.
