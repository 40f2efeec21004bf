       IDENTIFICATION DIVISION.
       PROGRAM-ID. ORGANISATION-SPELLING.
      * ORGANISATION, the British spelling, as other compilers take it:
      * the ORGANIZATION clause, right after the names of ASSIGN and
      * after the keys of an indexed file, with and without IS.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT TEXT-FILE ASSIGN TO "organisation.txt"
               ORGANISATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
           SELECT IDX-FILE ASSIGN TO "organisation.dat"
               RECORD KEY IS IDX-KEY
               ORGANISATION INDEXED
               ACCESS MODE IS RANDOM
               FILE STATUS IS FS.
           SELECT REL-FILE ASSIGN TO "organisation.rel"
               ORGANISATION IS RELATIVE
               ACCESS RANDOM RELATIVE KEY IS REL-NO
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD TEXT-FILE.
       01 TEXT-REC PIC X(10).
       FD IDX-FILE.
       01 IDX-REC.
          05 IDX-KEY PIC X(3).
          05 IDX-DATA PIC X(5).
       FD REL-FILE.
       01 REL-REC PIC X(5).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 REL-NO PIC 99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT TEXT-FILE
           MOVE "FIRST" TO TEXT-REC
           WRITE TEXT-REC
           MOVE "SECOND" TO TEXT-REC
           WRITE TEXT-REC
           CLOSE TEXT-FILE
           OPEN INPUT TEXT-FILE
           PERFORM UNTIL FS NOT = "00"
               READ TEXT-FILE
                   AT END DISPLAY "TEXT END " FS
                   NOT AT END DISPLAY "TEXT [" TEXT-REC "]"
               END-READ
           END-PERFORM
           CLOSE TEXT-FILE
           OPEN OUTPUT IDX-FILE
           MOVE "K02BETA " TO IDX-REC
           WRITE IDX-REC
           MOVE "K01ALPHA" TO IDX-REC
           WRITE IDX-REC
           CLOSE IDX-FILE
           OPEN INPUT IDX-FILE
           MOVE "K01" TO IDX-KEY
           READ IDX-FILE
           DISPLAY "INDEXED " FS " " IDX-REC
           MOVE "K03" TO IDX-KEY
           READ IDX-FILE INVALID KEY DISPLAY "INDEXED K03 " FS
           END-READ
           CLOSE IDX-FILE
           OPEN OUTPUT REL-FILE
           MOVE 7 TO REL-NO
           MOVE "SEVEN" TO REL-REC
           WRITE REL-REC
           CLOSE REL-FILE
           OPEN INPUT REL-FILE
           READ REL-FILE
           DISPLAY "RELATIVE " FS " " REL-NO " " REL-REC
           MOVE 3 TO REL-NO
           READ REL-FILE INVALID KEY DISPLAY "RELATIVE 3 " FS
           END-READ
           CLOSE REL-FILE
           STOP RUN.
