       IDENTIFICATION DIVISION.
       PROGRAM-ID. OPTABSENT.
      * An OPTIONAL file that is absent opens INPUT as an empty file:
      * the first sequential READ finds the end, a later one has no
      * next record; READ by key and START find no record.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT OPTIONAL SEQ-FILE ASSIGN TO "absent-seq.dat"
               ORGANIZATION SEQUENTIAL
               FILE STATUS IS FS.
           SELECT OPTIONAL REL-FILE ASSIGN TO "absent-rel.dat"
               ORGANIZATION RELATIVE
               ACCESS DYNAMIC
               RELATIVE KEY IS REL-KEY
               FILE STATUS IS FS.
           SELECT OPTIONAL IDX-FILE ASSIGN TO "absent-idx.dat"
               ORGANIZATION INDEXED
               ACCESS DYNAMIC
               RECORD KEY IS IDX-KEY
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD SEQ-FILE.
       01 SEQ-REC PIC X(10).
       FD REL-FILE.
       01 REL-REC PIC X(10).
       FD IDX-FILE.
       01 IDX-REC.
          05 IDX-KEY PIC X(4).
          05 FILLER PIC X(6).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 REL-KEY PIC 9(4) VALUE 1.
       01 USE-COUNT PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       DECLARATIVES.
       FILE-ERRORS SECTION.
           USE AFTER STANDARD EXCEPTION PROCEDURE ON SEQ-FILE
               REL-FILE IDX-FILE.
       COUNT-USE.
           ADD 1 TO USE-COUNT.
       END DECLARATIVES.
       MAIN SECTION.
       P1.
           OPEN INPUT SEQ-FILE.
           DISPLAY "OPEN SEQ " FS.
           READ SEQ-FILE AT END DISPLAY "AT END " FS.
           READ SEQ-FILE AT END DISPLAY "AT END AGAIN " FS.
           DISPLAY "READ AGAIN " FS " USE " USE-COUNT.
           CLOSE SEQ-FILE.
           DISPLAY "CLOSE SEQ " FS.
           OPEN INPUT REL-FILE.
           DISPLAY "OPEN REL " FS.
           START REL-FILE KEY IS NOT LESS THAN REL-KEY
               INVALID KEY DISPLAY "START INVALID KEY " FS.
           READ REL-FILE INVALID KEY DISPLAY "INVALID KEY " FS.
           DISPLAY "READ " FS " USE " USE-COUNT.
           READ REL-FILE NEXT AT END DISPLAY "AT END " FS.
           DISPLAY "READ NEXT " FS " USE " USE-COUNT.
           CLOSE REL-FILE.
           OPEN INPUT IDX-FILE.
           DISPLAY "OPEN IDX " FS.
           MOVE "AAAA" TO IDX-KEY.
           START IDX-FILE INVALID KEY DISPLAY "START INVALID KEY " FS.
           READ IDX-FILE INVALID KEY DISPLAY "INVALID KEY " FS.
           DISPLAY "READ " FS " USE " USE-COUNT.
           READ IDX-FILE NEXT AT END DISPLAY "AT END " FS.
           DISPLAY "READ NEXT " FS " USE " USE-COUNT.
           READ IDX-FILE.
           DISPLAY "READ NO PHRASE " FS " USE " USE-COUNT.
           CLOSE IDX-FILE.
           STOP RUN.
