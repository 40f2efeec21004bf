       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELUPDATEPOS.
      * Only OPEN, READ and START set the position of a relative file:
      * WRITE, REWRITE and DELETE by record number leave it where it
      * was. Every case starts from the records 1, 2 and 4 (slot 3
      * empty), opens the file I-O with dynamic access, takes a
      * position, runs one statement and reads the next record. After
      * OPEN that is the first record; after a READ the first record
      * whose number is above the one read, which may be one the
      * statement added; after a START the record it found (START NOT
      * LESS THAN 3 finds record 4, and a record 3 written after it
      * comes before that position), or the first one after it when a
      * DELETE has removed it; after a READ that failed, or after the
      * end, there is none ("46").
      * Where cobc differs: cobc moves the position to the record
      * number that WRITE, REWRITE or DELETE names, and reads on after
      * it; the position stays, as in every other organisation. After
      * a READ of an empty slot cobc's READ NEXT reads on after it; the
      * position is undefined after a failed READ, so it gives "46".
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT REL-FILE ASSIGN TO "relupdatepos.rel"
               ORGANIZATION IS RELATIVE ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS RK FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD REL-FILE.
       01 REL-REC PIC XX.
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 RK PIC 99.
       01 POS-NO PIC 9.
       01 STMT-NO PIC 9.
       01 POSITION-NAMES.
          05 FILLER PIC X(15) VALUE "BEFORE ANY READ".
          05 FILLER PIC X(15) VALUE "AFTER READ NEXT".
          05 FILLER PIC X(15) VALUE "AFTER READ 2".
          05 FILLER PIC X(15) VALUE "AFTER READ 4".
          05 FILLER PIC X(15) VALUE "AFTER READ 3".
          05 FILLER PIC X(15) VALUE "AFTER START >=3".
       01 FILLER REDEFINES POSITION-NAMES.
          05 POSITION-NAME PIC X(15) OCCURS 6.
       01 STATEMENTS PIC X(50) VALUE
           "WRITE 3   WRITE 6   REWRITE 4 DELETE 4  DELETE 2  ".
       01 FILLER REDEFINES STATEMENTS.
          05 STATEMENT-NAME PIC X(10) OCCURS 5.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM VARYING POS-NO FROM 1 BY 1 UNTIL POS-NO > 6
               PERFORM VARYING STMT-NO FROM 1 BY 1 UNTIL STMT-NO > 5
                   PERFORM ONE-CASE
               END-PERFORM
           END-PERFORM.
           PERFORM AFTER-THE-END.
           STOP RUN.

       ONE-CASE.
           PERFORM FRESH-FILE.
           EVALUATE POS-NO
               WHEN 2 READ REL-FILE NEXT
               WHEN 3 MOVE 2 TO RK READ REL-FILE
               WHEN 4 MOVE 4 TO RK READ REL-FILE
               WHEN 5 MOVE 3 TO RK READ REL-FILE
               WHEN 6 MOVE 3 TO RK START REL-FILE KEY NOT < RK
           END-EVALUATE.
           PERFORM ONE-STATEMENT.
           DISPLAY POSITION-NAME (POS-NO) " " STATEMENT-NAME (STMT-NO)
               " " FS.
           PERFORM READ-NEXT.
           CLOSE REL-FILE.

       ONE-STATEMENT.
           EVALUATE STMT-NO
               WHEN 1 MOVE 3 TO RK MOVE "R3" TO REL-REC WRITE REL-REC
               WHEN 2 MOVE 6 TO RK MOVE "R6" TO REL-REC WRITE REL-REC
               WHEN 3 MOVE 4 TO RK MOVE "X4" TO REL-REC
                   REWRITE REL-REC
               WHEN 4 MOVE 4 TO RK DELETE REL-FILE
               WHEN 5 MOVE 2 TO RK DELETE REL-FILE
           END-EVALUATE.

      * READ NEXT has met the end: nothing follows, whatever the
      * statement added.
       AFTER-THE-END.
           PERFORM VARYING STMT-NO FROM 1 BY 1 UNTIL STMT-NO > 5
               PERFORM FRESH-FILE
               PERFORM 4 TIMES
                   READ REL-FILE NEXT
               END-PERFORM
               PERFORM ONE-STATEMENT
               DISPLAY "AFTER THE END   " STATEMENT-NAME (STMT-NO)
                   " " FS
               PERFORM READ-NEXT
               CLOSE REL-FILE
           END-PERFORM.

       FRESH-FILE.
           OPEN OUTPUT REL-FILE.
           MOVE 1 TO RK.
           MOVE "R1" TO REL-REC.
           WRITE REL-REC.
           MOVE 2 TO RK.
           MOVE "R2" TO REL-REC.
           WRITE REL-REC.
           MOVE 4 TO RK.
           MOVE "R4" TO REL-REC.
           WRITE REL-REC.
           CLOSE REL-FILE.
           OPEN I-O REL-FILE.

       READ-NEXT.
           MOVE SPACES TO REL-REC.
           READ REL-FILE NEXT.
           DISPLAY "  READ NEXT " FS " " REL-REC " " RK.
