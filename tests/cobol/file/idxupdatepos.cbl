       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXUPDATEPOS.
      * Only OPEN, READ and START set the position of an indexed file:
      * WRITE, REWRITE and DELETE by key leave it at the key value read
      * last. Every case starts from the records 10 20 30 40 50, opens
      * the file I-O with dynamic access, takes a position, runs one
      * statement and reads the next record. After OPEN that is the
      * first record; after a READ the first record whose key is above
      * the key read, which may be one the statement added; after a
      * READ that failed, or after the end, there is none ("46").
      * Following the alternate key, a WRITE or REWRITE that gives a
      * record the value read, or one just after it, makes that record
      * the next one.
      * Where cobc differs: after a READ by key that found no record
      * (READ 25) cobc's READ NEXT reads from the first record; the
      * position is undefined after a failed READ, so it gives "46".
      * cobc gives "02" for the WRITE of 35 with the alternate value c
      * that 30 has too; "02" is never given, "00" stands for it.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IDX-FILE ASSIGN TO "idxupdatepos.idx"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS IDX-KEY
               ALTERNATE RECORD KEY IS IDX-ALT WITH DUPLICATES
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD IDX-FILE.
       01 IDX-REC.
          05 IDX-KEY PIC XX.
          05 IDX-ALT PIC X.
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 POS-NO PIC 9.
       01 STMT-NO PIC 9.
       01 POSITION-NAMES.
          05 FILLER PIC X(15) VALUE "BEFORE ANY READ".
          05 FILLER PIC X(15) VALUE "AFTER READ 20".
          05 FILLER PIC X(15) VALUE "AFTER READ 50".
          05 FILLER PIC X(15) VALUE "AFTER READ 25".
       01 FILLER REDEFINES POSITION-NAMES.
          05 POSITION-NAME PIC X(15) OCCURS 4.
       01 STATEMENTS PIC X(50) VALUE
           "WRITE 25  WRITE 60  REWRITE 30DELETE 30 DELETE 20 ".
       01 FILLER REDEFINES STATEMENTS.
          05 STATEMENT-NAME PIC X(10) OCCURS 5.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM VARYING POS-NO FROM 1 BY 1 UNTIL POS-NO > 4
               PERFORM VARYING STMT-NO FROM 1 BY 1 UNTIL STMT-NO > 5
                   PERFORM ONE-CASE
               END-PERFORM
           END-PERFORM.
           PERFORM AFTER-THE-END.
           PERFORM ALTERNATE-KEY.
           STOP RUN.

       ONE-CASE.
           PERFORM FRESH-FILE.
           EVALUATE POS-NO
               WHEN 2 MOVE "20" TO IDX-KEY READ IDX-FILE
               WHEN 3 MOVE "50" TO IDX-KEY READ IDX-FILE
               WHEN 4 MOVE "25" TO IDX-KEY READ IDX-FILE
           END-EVALUATE.
           PERFORM ONE-STATEMENT.
           DISPLAY POSITION-NAME (POS-NO) " " STATEMENT-NAME (STMT-NO)
               " " FS.
           PERFORM READ-NEXT.
           CLOSE IDX-FILE.

       ONE-STATEMENT.
           EVALUATE STMT-NO
               WHEN 1 MOVE "25h" TO IDX-REC WRITE IDX-REC
               WHEN 2 MOVE "60i" TO IDX-REC WRITE IDX-REC
               WHEN 3 MOVE "30x" TO IDX-REC REWRITE IDX-REC
               WHEN 4 MOVE "30" TO IDX-KEY DELETE IDX-FILE
               WHEN 5 MOVE "20" TO IDX-KEY DELETE IDX-FILE
           END-EVALUATE.

      * READ NEXT has met the end: nothing follows, whatever the
      * statement added.
       AFTER-THE-END.
           PERFORM VARYING STMT-NO FROM 1 BY 1 UNTIL STMT-NO > 5
               PERFORM FRESH-FILE
               PERFORM 6 TIMES
                   READ IDX-FILE NEXT
               END-PERFORM
               PERFORM ONE-STATEMENT
               DISPLAY "AFTER THE END   " STATEMENT-NAME (STMT-NO)
                   " " FS
               PERFORM READ-NEXT
               CLOSE IDX-FILE
           END-PERFORM.

      * Along the alternate key: a record given the value read, or one
      * just after it, is the next one.
       ALTERNATE-KEY.
           PERFORM FRESH-FILE.
           MOVE "c" TO IDX-ALT.
           START IDX-FILE KEY IS EQUAL TO IDX-ALT.
           READ IDX-FILE NEXT.
           DISPLAY "ALTERNATE READ " FS " " IDX-REC.
           MOVE "35c" TO IDX-REC.
           WRITE IDX-REC.
           DISPLAY "WRITE 35 WITH c " FS.
           PERFORM READ-NEXT.
           MOVE "50d" TO IDX-REC.
           REWRITE IDX-REC.
           DISPLAY "REWRITE 50 WITH d " FS.
           PERFORM READ-NEXT.
           PERFORM READ-NEXT.
           MOVE "60g" TO IDX-REC.
           WRITE IDX-REC.
           DISPLAY "WRITE 60 WITH g " FS.
           PERFORM READ-NEXT.
           PERFORM READ-NEXT.
           CLOSE IDX-FILE.

       FRESH-FILE.
           OPEN OUTPUT IDX-FILE.
           MOVE "10a" TO IDX-REC.
           WRITE IDX-REC.
           MOVE "20b" TO IDX-REC.
           WRITE IDX-REC.
           MOVE "30c" TO IDX-REC.
           WRITE IDX-REC.
           MOVE "40e" TO IDX-REC.
           WRITE IDX-REC.
           MOVE "50f" TO IDX-REC.
           WRITE IDX-REC.
           CLOSE IDX-FILE.
           OPEN I-O IDX-FILE.

       READ-NEXT.
           MOVE SPACES TO IDX-REC.
           READ IDX-FILE NEXT.
           DISPLAY "  READ NEXT " FS " " IDX-REC.
