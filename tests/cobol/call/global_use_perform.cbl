       IDENTIFICATION DIVISION.
       PROGRAM-ID. GLOBAL-USE-PERFORM.
      * A USE GLOBAL procedure that performs a paragraph of another
      * declarative section, and a range over sections, serves every
      * file statement of a contained program. The contained programs
      * call the procedures of the program around them, whose layout
      * must let them in from outside.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "gup-f1.dat"
               ORGANIZATION IS INDEXED
               ACCESS MODE IS DYNAMIC
               RECORD KEY IS F1-KEY.
       DATA DIVISION.
       FILE SECTION.
       FD F1 IS GLOBAL.
       01 F1-REC.
          05 F1-KEY PIC X(4).
          05 F1-DATA PIC X(4).
       WORKING-STORAGE SECTION.
       01 USES PIC 99 VALUE 0 IS GLOBAL.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D1 SECTION.
           USE GLOBAL AFTER STANDARD ERROR PROCEDURE ON F1.
       D1-A.
           ADD 1 TO USES
           DISPLAY "D1 " USES
           PERFORM D2-SHOW.
       D1-B.
           PERFORM D2 THRU D3.
       D2 SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON INPUT.
       D2-SHOW.
           DISPLAY "  D2-SHOW".
       D3 SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON OUTPUT.
       D3-SHOW.
           DISPLAY "  D3-SHOW".
       END DECLARATIVES.
       MAIN-S SECTION.
       MAIN-P.
           CALL "STATEMENTS"
           CALL "DEEPER"
           DISPLAY "USES " USES
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. STATEMENTS.
       PROCEDURE DIVISION.
           DISPLAY "OPEN INPUT OF A MISSING FILE"
           OPEN INPUT F1
           DISPLAY "OPEN OUTPUT"
           OPEN OUTPUT F1
           MOVE "K001DATA" TO F1-REC
           WRITE F1-REC
           DISPLAY "WRITE OF A KEY THERE"
           WRITE F1-REC
           DISPLAY "READ WHILE OPEN OUTPUT"
           READ F1 NEXT
           DISPLAY "REWRITE WHILE OPEN OUTPUT"
           REWRITE F1-REC
           DISPLAY "DELETE WHILE OPEN OUTPUT"
           DELETE F1
           DISPLAY "START WHILE OPEN OUTPUT"
           START F1 KEY IS NOT LESS THAN F1-KEY
           CLOSE F1
           DISPLAY "CLOSE OF A CLOSED FILE"
           CLOSE F1
           GOBACK.
       END PROGRAM STATEMENTS.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. DEEPER.
       PROCEDURE DIVISION.
           CALL "DEEPEST"
           GOBACK.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. DEEPEST.
       PROCEDURE DIVISION.
           DISPLAY "READ OF A CLOSED FILE, TWO LEVELS DOWN"
           READ F1 NEXT
           GOBACK.
       END PROGRAM DEEPEST.
       END PROGRAM DEEPER.
       END PROGRAM GLOBAL-USE-PERFORM.
