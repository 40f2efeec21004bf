       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTED-GLOBAL-USE.
      * The USING file of a SORT in a contained program cannot be
      * opened: the USE GLOBAL section for INPUT of the program around
      * it runs, which performs a paragraph of another declarative
      * section. The contained program calls that section from outside
      * its program, whose layout must let it in. cobc runs no USE
      * procedure for a USING file (AFTER SORT alone); COBOL 85 has the
      * USE procedures serve the files SORT opens, as the other SORT
      * tests here have it.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-F ASSIGN TO "ngu-missing.dat"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT OUT-F ASSIGN TO "ngu-out.dat"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT SRT ASSIGN TO "ngu-srt.tmp".
       DATA DIVISION.
       FILE SECTION.
       FD IN-F IS GLOBAL.
       01 IN-REC PIC X(4).
       FD OUT-F IS GLOBAL.
       01 OUT-REC PIC X(4).
       SD SRT IS GLOBAL.
       01 SRT-REC PIC X(4).
       PROCEDURE DIVISION.
       DECLARATIVES.
       D1 SECTION.
           USE GLOBAL AFTER STANDARD ERROR PROCEDURE ON INPUT.
       D1-A.
           DISPLAY "D1 INPUT"
           PERFORM D2-SHOW.
       D2 SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON OUTPUT.
       D2-SHOW.
           DISPLAY "  D2-SHOW".
       END DECLARATIVES.
       M SECTION.
       M-1.
           CALL "N1"
           DISPLAY "MAIN END"
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. N1.
       PROCEDURE DIVISION.
           SORT SRT ON ASCENDING KEY SRT-REC
               USING IN-F GIVING OUT-F
           DISPLAY "AFTER SORT"
           GOBACK.
       END PROGRAM N1.
       END PROGRAM NESTED-GLOBAL-USE.
