      * ENV: BIGFILE=big.dat,S,F,2147483648
      * ENV: SMALLFILE=small.dat,S,F,2
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ENVRECORDSIZE.
      * A record size from the environment larger than the program's
      * record is refused at OPEN with 39 (and a message on standard
      * error), in every open mode, before a byte is allocated or
      * written; a smaller one only where no record is written: OPEN
      * INPUT reads records of that size, OPEN OUTPUT is refused, as it
      * would cut every record. cobc reads no record size from the
      * environment and opens both files with 00.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT BIG-FILE ASSIGN TO BIGFILE
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS BIG-STATUS.
           SELECT SMALL-FILE ASSIGN TO SMALLFILE
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS SMALL-STATUS.
           SELECT WHOLE-FILE ASSIGN TO "small.dat"
               ORGANIZATION IS SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD BIG-FILE.
       01 BIG-REC   PIC X(4).
       FD SMALL-FILE.
       01 SMALL-REC PIC X(4).
       FD WHOLE-FILE.
       01 WHOLE-REC PIC X(4).
       WORKING-STORAGE SECTION.
       01 BIG-STATUS   PIC XX.
       01 SMALL-STATUS PIC XX.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT BIG-FILE
           DISPLAY "OPEN OUTPUT " BIG-STATUS
           MOVE "ABCD" TO BIG-REC
           WRITE BIG-REC
           DISPLAY "WRITE " BIG-STATUS
           OPEN INPUT BIG-FILE
           DISPLAY "OPEN INPUT " BIG-STATUS
           OPEN EXTEND BIG-FILE
           DISPLAY "OPEN EXTEND " BIG-STATUS
           OPEN OUTPUT SMALL-FILE
           DISPLAY "SMALL OPEN OUTPUT " SMALL-STATUS
           OPEN OUTPUT WHOLE-FILE
           MOVE "WXYZ" TO WHOLE-REC
           WRITE WHOLE-REC
           CLOSE WHOLE-FILE
           OPEN INPUT SMALL-FILE
           DISPLAY "SMALL OPEN INPUT " SMALL-STATUS
           MOVE "...." TO SMALL-REC
           READ SMALL-FILE
           DISPLAY "SMALL READ " SMALL-STATUS " " SMALL-REC
           MOVE "...." TO SMALL-REC
           READ SMALL-FILE
           DISPLAY "SMALL READ " SMALL-STATUS " " SMALL-REC
           CLOSE SMALL-FILE
           STOP RUN.
