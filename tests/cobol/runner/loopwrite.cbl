       IDENTIFICATION DIVISION.
       PROGRAM-ID. LOOPWRITE.
      * Not a case of its own (there is no LOOPWRITE.out): a program
      * that never ends, writing a file and its standard output without
      * end, which the limits of the runner stop.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT LOOP-FILE ASSIGN TO "loopwrite.dat"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS LOOP-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD LOOP-FILE.
       01 LOOP-REC       PIC X(80).
       WORKING-STORAGE SECTION.
       01 LOOP-STATUS    PIC XX.
       01 WRITES         PIC 9(9) VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT LOOP-FILE
           PERFORM UNTIL WRITES < 0
              ADD 1 TO WRITES
              MOVE WRITES TO LOOP-REC
              WRITE LOOP-REC
              DISPLAY "WRITE " WRITES " " LOOP-STATUS
           END-PERFORM
           STOP RUN.
