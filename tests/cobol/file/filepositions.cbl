       IDENTIFICATION DIVISION.
       PROGRAM-ID. FILEPOSITIONS.
      * REWRITE and DELETE in sequential access act on the record that
      * the statement right before read: anything else before them
      * gives "43". After a READ or START that failed, the next
      * sequential READ finds no next record ("46"). START NOT LESS
      * than relative record number 0 finds the first record. WRITE
      * in sequential access keeps the prime keys of an indexed file
      * ascending, over the records already there after OPEN EXTEND.
      * Where cobc differs:
      * - after OPEN EXTEND cobc adds a record whose key is below
      *   every key in the file ("00"), and gives "22" for a key equal
      *   to the highest one; neither key is ascending, so both give
      *   "21" and add nothing, as after OPEN OUTPUT (where cobc gives
      *   "21" too);
      * - after a READ by number that found no record, cobc's READ
      *   NEXT reads on from that number ("10" here); the position is
      *   undefined after a failed READ, so it gives "46".
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SEQ-FILE ASSIGN TO "positions.seq"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS FS.
           SELECT REL-FILE ASSIGN TO "positions.rel"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL
               RELATIVE KEY IS RK FILE STATUS IS FS.
           SELECT DYN-REL ASSIGN TO "positions.rel"
               ORGANIZATION IS RELATIVE ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS RK FILE STATUS IS FS.
           SELECT IDX-FILE ASSIGN TO "positions.idx"
               ORGANIZATION IS INDEXED ACCESS MODE IS SEQUENTIAL
               RECORD KEY IS IDX-KEY FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD SEQ-FILE.
       01 SEQ-REC PIC XX.
       FD REL-FILE.
       01 REL-REC PIC XX.
       FD DYN-REL.
       01 DYN-REC PIC XX.
       FD IDX-FILE.
       01 IDX-REC.
          05 IDX-KEY PIC XX.
          05 IDX-DATA PIC X.
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 RK PIC 9(4).
       01 CONTENTS PIC X(30).
       01 PTR PIC 99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM SEQUENTIAL-REWRITES.
           PERFORM RELATIVE-POSITIONS.
           PERFORM INDEXED-POSITIONS.
           PERFORM INDEXED-KEY-ORDER.
           STOP RUN.

       SEQUENTIAL-REWRITES.
           OPEN OUTPUT SEQ-FILE.
           WRITE SEQ-REC FROM "R1".
           WRITE SEQ-REC FROM "R2".
           WRITE SEQ-REC FROM "R3".
           CLOSE SEQ-FILE.
           OPEN I-O SEQ-FILE.
           REWRITE SEQ-REC FROM "XX".
           DISPLAY "SEQ REWRITE AFTER OPEN " FS.
           READ SEQ-FILE.
           REWRITE SEQ-REC FROM "X1".
           DISPLAY "SEQ READ, REWRITE " FS.
           REWRITE SEQ-REC FROM "XX".
           DISPLAY "SEQ REWRITE AGAIN " FS.
           READ SEQ-FILE.
           WRITE SEQ-REC.
           DISPLAY "SEQ READ, WRITE " FS.
           REWRITE SEQ-REC FROM "XX".
           DISPLAY "SEQ REWRITE AFTER WRITE " FS.
           READ SEQ-FILE.
           READ SEQ-FILE.
           DISPLAY "SEQ READ AT END " FS.
           REWRITE SEQ-REC FROM "XX".
           DISPLAY "SEQ REWRITE AFTER END " FS.
           READ SEQ-FILE.
           DISPLAY "SEQ READ AFTER END " FS.
           CLOSE SEQ-FILE.
           MOVE SPACES TO CONTENTS.
           MOVE 1 TO PTR.
           OPEN INPUT SEQ-FILE.
           READ SEQ-FILE.
           PERFORM UNTIL FS NOT = "00"
               STRING SEQ-REC " " DELIMITED BY SIZE
                   INTO CONTENTS WITH POINTER PTR
               READ SEQ-FILE
           END-PERFORM.
           CLOSE SEQ-FILE.
           DISPLAY "SEQ FILE " CONTENTS.

       RELATIVE-POSITIONS.
           OPEN OUTPUT REL-FILE.
           WRITE REL-REC FROM "R1".
           WRITE REL-REC FROM "R2".
           WRITE REL-REC FROM "R3".
           CLOSE REL-FILE.
           OPEN I-O REL-FILE.
           REWRITE REL-REC FROM "XX".
           DISPLAY "REL REWRITE AFTER OPEN " FS.
           DELETE REL-FILE.
           DISPLAY "REL DELETE AFTER OPEN " FS.
           READ REL-FILE.
           WRITE REL-REC FROM "XX".
           DISPLAY "REL READ, WRITE " FS.
           READ REL-FILE.
           REWRITE REL-REC FROM "X2".
           DISPLAY "REL READ, REWRITE " FS.
           DELETE REL-FILE.
           DISPLAY "REL DELETE AFTER REWRITE " FS.
           MOVE 9 TO RK.
           START REL-FILE KEY IS NOT LESS THAN RK.
           DISPLAY "REL START NOT LESS 9 " FS.
           READ REL-FILE.
           DISPLAY "REL READ AFTER FAILED START " FS.
           READ REL-FILE.
           DISPLAY "REL READ AGAIN " FS.
           MOVE 0 TO RK.
           START REL-FILE KEY IS NOT LESS THAN RK.
           DISPLAY "REL START NOT LESS 0 " FS.
           READ REL-FILE.
           DISPLAY "REL READ " FS " " REL-REC " " RK.
           MOVE 0 TO RK.
           START REL-FILE KEY IS GREATER THAN RK.
           DISPLAY "REL START GREATER 0 " FS.
           READ REL-FILE.
           DISPLAY "REL READ " FS " " REL-REC " " RK.
           READ REL-FILE.
           READ REL-FILE.
           READ REL-FILE.
           DISPLAY "REL READ AT END " FS.
           READ REL-FILE.
           DISPLAY "REL READ AFTER END " FS.
           CLOSE REL-FILE.
           OPEN INPUT DYN-REL.
           MOVE 9 TO RK.
           READ DYN-REL.
           DISPLAY "REL READ 9 " FS.
           READ DYN-REL NEXT.
           DISPLAY "REL READ NEXT AFTER FAILED READ " FS.
           MOVE 2 TO RK.
           READ DYN-REL.
           READ DYN-REL NEXT.
           DISPLAY "REL READ 2, READ NEXT " FS " " DYN-REC " " RK.
           CLOSE DYN-REL.
           MOVE SPACES TO CONTENTS.
           MOVE 1 TO PTR.
           OPEN INPUT REL-FILE.
           READ REL-FILE.
           PERFORM UNTIL FS NOT = "00"
               STRING REL-REC " " DELIMITED BY SIZE
                   INTO CONTENTS WITH POINTER PTR
               READ REL-FILE
           END-PERFORM.
           CLOSE REL-FILE.
           DISPLAY "REL FILE " CONTENTS.

       INDEXED-POSITIONS.
           OPEN OUTPUT IDX-FILE.
           WRITE IDX-REC FROM "K1a".
           WRITE IDX-REC FROM "K2a".
           WRITE IDX-REC FROM "K3a".
           CLOSE IDX-FILE.
           OPEN I-O IDX-FILE.
           MOVE "K1x" TO IDX-REC.
           REWRITE IDX-REC
               INVALID KEY DISPLAY "IDX REWRITE INVALID KEY"
           END-REWRITE.
           DISPLAY "IDX REWRITE AFTER OPEN " FS.
           DELETE IDX-FILE
               INVALID KEY DISPLAY "IDX DELETE INVALID KEY"
           END-DELETE.
           DISPLAY "IDX DELETE AFTER OPEN " FS.
           READ IDX-FILE.
           MOVE "x" TO IDX-DATA.
           REWRITE IDX-REC.
           DISPLAY "IDX READ, REWRITE " FS.
           DELETE IDX-FILE.
           DISPLAY "IDX DELETE AFTER REWRITE " FS.
           MOVE "K9" TO IDX-KEY.
           START IDX-FILE KEY IS NOT LESS THAN IDX-KEY.
           DISPLAY "IDX START NOT LESS K9 " FS.
           READ IDX-FILE.
           DISPLAY "IDX READ AFTER FAILED START " FS.
           CLOSE IDX-FILE.

       INDEXED-KEY-ORDER.
           OPEN OUTPUT IDX-FILE.
           WRITE IDX-REC FROM "K2a".
           WRITE IDX-REC FROM "K2b".
           DISPLAY "IDX OUTPUT EQUAL KEY " FS.
           WRITE IDX-REC FROM "K1a".
           DISPLAY "IDX OUTPUT LOWER KEY " FS.
           WRITE IDX-REC FROM "K3a".
           DISPLAY "IDX OUTPUT HIGHER KEY " FS.
           CLOSE IDX-FILE.
           OPEN EXTEND IDX-FILE.
           WRITE IDX-REC FROM "K0e".
           DISPLAY "IDX EXTEND LOWER KEY " FS.
           WRITE IDX-REC FROM "K3e".
           DISPLAY "IDX EXTEND HIGHEST KEY AGAIN " FS.
           WRITE IDX-REC FROM "K5e".
           DISPLAY "IDX EXTEND HIGHER KEY " FS.
           WRITE IDX-REC FROM "K4e".
           DISPLAY "IDX EXTEND LOWER THAN LAST " FS.
           CLOSE IDX-FILE.
           MOVE SPACES TO CONTENTS.
           MOVE 1 TO PTR.
           OPEN INPUT IDX-FILE.
           READ IDX-FILE.
           PERFORM UNTIL FS NOT = "00"
               STRING IDX-REC " " DELIMITED BY SIZE
                   INTO CONTENTS WITH POINTER PTR
               READ IDX-FILE
           END-PERFORM.
           CLOSE IDX-FILE.
           DISPLAY "IDX FILE " CONTENTS.
