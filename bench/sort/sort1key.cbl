       IDENTIFICATION DIVISION.
       PROGRAM-ID. SORT1KEY.
      * SORT USING and GIVING of 100-byte lines by one alphanumeric key.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-FILE ASSIGN TO "bench-in.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT OUT-FILE ASSIGN TO "bench-out.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT SORT-WORK ASSIGN TO "bench-work".
       DATA DIVISION.
       FILE SECTION.
       FD IN-FILE.
       01 IN-REC PIC X(100).
       FD OUT-FILE.
       01 OUT-REC PIC X(100).
       SD SORT-WORK.
       01 SORT-REC.
          05 NAME-KEY   PIC X(10).
          05 NUMBER-KEY PIC 9(8).
          05 FILLER     PIC X(82).
       PROCEDURE DIVISION.
       MAIN-PARA.
           SORT SORT-WORK ON ASCENDING KEY NAME-KEY
               USING IN-FILE GIVING OUT-FILE.
           STOP RUN.
