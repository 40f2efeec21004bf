       IDENTIFICATION DIVISION.
       PROGRAM-ID. SHOW-SHARED.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  B           PIC X(10) EXTERNAL AS "SHARED".
       01  SHARED      PIC X(10) EXTERNAL.
       01  C           PIC X(10) EXTERNAL AS "shared".
       01  D           PIC X(10) EXTERNAL AS "SHARED-ITEM".
       01  A           PIC X(10) EXTERNAL AS "LOCAL-A".
       PROCEDURE DIVISION.
           DISPLAY "B: " B
           DISPLAY "SHARED: " SHARED
           DISPLAY "C: " C
           DISPLAY "D: " D
           DISPLAY "A: " A
           MOVE "FROM SUB" TO B
           MOVE "CHANGED" TO D
           EXIT PROGRAM.
