      * STATUS: 1
       IDENTIFICATION DIVISION.
       PROGRAM-ID. MISSINGABORT.
      * A missing input file without FILE STATUS or USE procedure ends
      * the run with the file error report on standard error. The
      * report's text is this runtime's own; only the exit status and
      * the empty standard output are compared with cobc.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-FILE ASSIGN TO "missing-input.dat".
       DATA DIVISION.
       FILE SECTION.
       FD IN-FILE.
       01 IN-REC PIC X(8).
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN INPUT IN-FILE.
           STOP "NOT REACHED".
           STOP RUN.
