      * STATUS: 1
       IDENTIFICATION DIVISION.
       PROGRAM-ID. USINGABORT.
      * A USING file whose READ fails (here /proc/self/mem, which opens
      * but cannot be read: status 30) and that has neither FILE STATUS
      * nor USE procedure ends the run with the file error report on
      * standard error, before anything is given. cobc ends the input
      * silently and goes on: this output and status are ours.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT BAD-FILE ASSIGN TO "/proc/self/mem"
               ORGANIZATION SEQUENTIAL.
           SELECT OUT-FILE ASSIGN TO "usingabort-out.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT SORT-WORK ASSIGN TO "usingabort-work".
       DATA DIVISION.
       FILE SECTION.
       FD BAD-FILE.
       01 BAD-REC PIC X(4).
       FD OUT-FILE.
       01 OUT-REC PIC X(4).
       SD SORT-WORK.
       01 SORT-REC PIC X(4).
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "SORTING".
           SORT SORT-WORK ON ASCENDING KEY SORT-REC
               USING BAD-FILE GIVING OUT-FILE.
           DISPLAY "NOT REACHED".
           STOP RUN.
