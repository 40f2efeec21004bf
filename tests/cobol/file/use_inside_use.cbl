       IDENTIFICATION DIVISION.
       PROGRAM-ID. USE-INSIDE-USE.
      * A file statement inside one USE section may fail and be served
      * by the USE section of another open mode: only an active USE
      * procedure may not start again. READ past the end of A (open
      * INPUT, no AT END) runs the INPUT section; there READ G (open
      * OUTPUT) fails with 47 and runs the OUTPUT section.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT A ASSIGN TO "uiu-a.dat"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT G ASSIGN TO "uiu-g.dat"
               ORGANIZATION IS LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD A.
       01 A-REC PIC X(8).
       FD G.
       01 G-REC PIC X(8).
       PROCEDURE DIVISION.
       DECLARATIVES.
       FOR-INPUT SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON INPUT.
       FOR-INPUT-P.
           DISPLAY "INPUT SECTION"
           READ G
           DISPLAY "INPUT SECTION AFTER READ G".
       FOR-OUTPUT SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON OUTPUT.
       FOR-OUTPUT-P.
           DISPLAY "OUTPUT SECTION".
       END DECLARATIVES.
       MAIN-S SECTION.
       MAIN-P.
           OPEN OUTPUT A
           MOVE "A-ONE" TO A-REC
           WRITE A-REC
           CLOSE A
           OPEN INPUT A
           OPEN OUTPUT G
           READ A
           DISPLAY "READ " A-REC
           READ A
           DISPLAY "AFTER READ PAST THE END"
           CLOSE A G
           STOP RUN.
