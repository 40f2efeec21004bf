      * ENV: OUTDD=nofolder/out.dat
      * STATUS: 1
       IDENTIFICATION DIVISION.
       PROGRAM-ID. OPENREPORT.
      * A failed OPEN without FILE STATUS or USE procedure ends the run
      * with the file error report, which names the ASSIGN name, the
      * file the environment mapped it to and the system's reason. The
      * report's text is this runtime's own; cobc also ends with 1.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT OUT-FILE ASSIGN TO OUTDD.
       DATA DIVISION.
       FILE SECTION.
       FD OUT-FILE.
       01 OUT-REC PIC X(8).
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT OUT-FILE.
           DISPLAY "NOT REACHED".
           STOP RUN.
