      * ENV: IDXS=idx.dat,S
      * ENV: IDXL=idx.dat,L
      * ENV: IDXR=idx.dat,R
      * ENV: IDXM=idx.dat,M
      * ENV: IDXI=idx.dat,I,F,8
      * ENV: SEQI=seq.dat,I
      * ENV: SEQQ=seq.dat,Q
      * ENV: SEQABC=seq.dat,S,F,abc
      * ENV: SEQNEG=seq.dat,S,F,-5
      * ENV: SEQZERO=seq.dat,S,F,0
      * ENV: SEQMORE=seq.dat,S,F,10,X
      * ENV: SEQSMALL=seq.dat,S,F,5
      * ENV: SEQBIG=seq.dat,S,F,11
      * ENV: SEQL=seq.dat,L
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ENVREFUSED.
      * An environment setting for a file (named as the ASSIGN name,
      * here the name in ASSIGN USING) that cannot work is refused at
      * OPEN with 39 and a message on standard error naming the
      * variable, its value and what is wrong: an organisation that
      * cannot do all the program's file may do (an indexed file needs
      * keys, a sequential one has no record numbers), an unknown
      * letter, a size that is not a positive number, text after the
      * size, and a size smaller than the record where records are
      * written. A smaller size reads records of that size; a line
      * sequential file may stand for a sequential one. cobc takes the
      * whole value as the file name.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IDX-FILE ASSIGN USING FILE-NAME
               ORGANIZATION IS INDEXED
               ACCESS MODE IS DYNAMIC
               RECORD KEY IS IDX-KEY
               FILE STATUS IS FS.
           SELECT SEQ-FILE ASSIGN USING FILE-NAME
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD IDX-FILE.
       01 IDX-REC.
          05 IDX-KEY  PIC X(4).
          05 IDX-DATA PIC X(4).
       FD SEQ-FILE.
       01 SEQ-REC PIC X(10).
       WORKING-STORAGE SECTION.
       01 FS        PIC XX.
       01 FILE-NAME PIC X(10).
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "IDXS" TO FILE-NAME PERFORM INDEXED-ROW
           MOVE "IDXL" TO FILE-NAME PERFORM INDEXED-ROW
           MOVE "IDXR" TO FILE-NAME PERFORM INDEXED-ROW
           MOVE "IDXM" TO FILE-NAME PERFORM INDEXED-ROW
           MOVE "IDXI" TO FILE-NAME PERFORM INDEXED-ROW
           MOVE "SEQI" TO FILE-NAME PERFORM SEQUENTIAL-ROW
           MOVE "SEQQ" TO FILE-NAME PERFORM SEQUENTIAL-ROW
           MOVE "SEQABC" TO FILE-NAME PERFORM SEQUENTIAL-ROW
           MOVE "SEQNEG" TO FILE-NAME PERFORM SEQUENTIAL-ROW
           MOVE "SEQZERO" TO FILE-NAME PERFORM SEQUENTIAL-ROW
           MOVE "SEQMORE" TO FILE-NAME PERFORM SEQUENTIAL-ROW
           MOVE "SEQBIG" TO FILE-NAME PERFORM SEQUENTIAL-ROW
           MOVE "SEQL" TO FILE-NAME PERFORM SEQUENTIAL-ROW
           MOVE "SEQSMALL" TO FILE-NAME PERFORM SEQUENTIAL-ROW
           PERFORM READ-SMALL
           STOP RUN.
      * OPEN OUTPUT, WRITE, CLOSE, OPEN INPUT and READ by key.
       INDEXED-ROW.
           OPEN OUTPUT IDX-FILE
           DISPLAY FILE-NAME " OPEN OUTPUT " FS
           MOVE "K001DATA" TO IDX-REC
           WRITE IDX-REC
           DISPLAY FILE-NAME " WRITE " FS
           CLOSE IDX-FILE
           OPEN INPUT IDX-FILE
           DISPLAY FILE-NAME " OPEN INPUT " FS
           MOVE "K001...." TO IDX-REC
           READ IDX-FILE KEY IS IDX-KEY
           DISPLAY FILE-NAME " READ " FS " " IDX-REC
           CLOSE IDX-FILE.
       SEQUENTIAL-ROW.
           OPEN OUTPUT SEQ-FILE
           DISPLAY FILE-NAME " OPEN OUTPUT " FS
           MOVE "ABCDEFGHIJ" TO SEQ-REC
           WRITE SEQ-REC
           MOVE "KLMNOPQRST" TO SEQ-REC
           WRITE SEQ-REC
           CLOSE SEQ-FILE
           OPEN INPUT SEQ-FILE
           DISPLAY FILE-NAME " OPEN INPUT " FS
           CLOSE SEQ-FILE.
      * seq.dat holds the two lines that the line sequential file wrote.
       READ-SMALL.
           OPEN INPUT SEQ-FILE
           PERFORM 2 TIMES
               MOVE ALL "." TO SEQ-REC
               READ SEQ-FILE
               DISPLAY FILE-NAME " READ " FS " " SEQ-REC
           END-PERFORM
           CLOSE SEQ-FILE.
