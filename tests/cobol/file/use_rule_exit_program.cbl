       IDENTIFICATION DIVISION.
       PROGRAM-ID. USE-RULE-EXIT-PROGRAM.
      * The USE sections of WORKER hold EXIT PROGRAM and cannot be
      * functions. A performed paragraph holding a statement that may
      * run one of them cannot be a function either, whose code would
      * not reach the section: a READ served by the section for INPUT,
      * a CLOSE served by the section that names G.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT A ASSIGN TO "urep-a.dat"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT G ASSIGN TO "urep-g.dat"
               ORGANIZATION IS LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD A IS GLOBAL.
       01 A-REC PIC X(8).
       FD G IS GLOBAL.
       01 G-REC PIC X(8).
       PROCEDURE DIVISION.
           OPEN OUTPUT A
           CLOSE A
           CALL "WORKER"
           DISPLAY "BACK"
           CALL "WORKER"
           DISPLAY "BACK FROM THE EXIT PROGRAM OF A USE SECTION"
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. WORKER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CALLS PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       DECLARATIVES.
       FOR-INPUT SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON INPUT.
       FOR-INPUT-P.
           DISPLAY "INPUT SECTION"
           IF CALLS = 2
               EXIT PROGRAM
           END-IF.
       FOR-G SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON G.
       FOR-G-P.
           DISPLAY "G SECTION"
           IF CALLS = 2
               EXIT PROGRAM
           END-IF.
       END DECLARATIVES.
       WORK-S SECTION.
       WORK-P.
           ADD 1 TO CALLS
           OPEN INPUT A
           PERFORM READ-A
           CLOSE A
           PERFORM CLOSE-G
           DISPLAY "WORKER ENDS"
           GOBACK.
       READ-A.
           READ A
           DISPLAY "AFTER READ".
       CLOSE-G.
           CLOSE G
           DISPLAY "AFTER CLOSE".
       END PROGRAM WORKER.
       END PROGRAM USE-RULE-EXIT-PROGRAM.
