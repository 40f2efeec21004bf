       IDENTIFICATION DIVISION.
       PROGRAM-ID. LASTSTATEMENT.
      * REWRITE and DELETE in sequential access need a READ that
      * succeeded as the last statement on the file before them; any
      * other statement in between, whether it succeeds or is refused,
      * makes them fail with "43" and change nothing. Every case starts
      * from the records R1 R2 R3, opens the file I-O, reads the first
      * record, runs the statement between (none for the first case),
      * then REWRITE (the record XX) or DELETE, closes the file and
      * prints the statuses and the records the file then holds.
      * Where cobc differs: after an OPEN of the open file ("41") cobc
      * rewrites or deletes the record read before it ("00").
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SEQ-FILE ASSIGN TO "laststatement.seq"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS FS.
           SELECT REL-FILE ASSIGN TO "laststatement.rel"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL
               RELATIVE KEY IS RK FILE STATUS IS FS.
           SELECT IDX-FILE ASSIGN TO "laststatement.idx"
               ORGANIZATION IS INDEXED ACCESS MODE IS SEQUENTIAL
               RECORD KEY IS IDX-KEY FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD SEQ-FILE.
       01 SEQ-REC PIC XX.
       FD REL-FILE.
       01 REL-REC PIC XX.
       FD IDX-FILE.
       01 IDX-REC.
          05 IDX-KEY PIC X.
          05 IDX-DATA PIC X.
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 RK PIC 9.
       01 FILE-NO PIC 9.
       01 FILE-NAMES PIC X(30) VALUE "SEQUENTIALRELATIVE  INDEXED   ".
       01 FILLER REDEFINES FILE-NAMES.
          05 FILE-NAME PIC X(10) OCCURS 3.
       01 BETWEEN-NO PIC 9.
       01 BETWEEN-NAMES.
          05 FILLER PIC X(14) VALUE "-".
          05 FILLER PIC X(14) VALUE "OPEN I-O".
          05 FILLER PIC X(14) VALUE "OPEN INPUT".
          05 FILLER PIC X(14) VALUE "WRITE".
          05 FILLER PIC X(14) VALUE "REWRITE".
          05 FILLER PIC X(14) VALUE "CLOSE,OPEN I-O".
          05 FILLER PIC X(14) VALUE "START".
          05 FILLER PIC X(14) VALUE "START INVALID".
       01 FILLER REDEFINES BETWEEN-NAMES.
          05 BETWEEN-NAME PIC X(14) OCCURS 8.
       01 LAST-NO PIC 9.
       01 LAST-COUNT PIC 9.
       01 BETWEEN-COUNT PIC 9.
       01 READ-STATUS PIC XX.
       01 BETWEEN-STATUS PIC XX.
       01 CONTENTS PIC X(12).
       01 PTR PIC 99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM VARYING FILE-NO FROM 1 BY 1 UNTIL FILE-NO > 3
      * Only relative and indexed files have START and DELETE.
               IF FILE-NO = 1
                   MOVE 6 TO BETWEEN-COUNT
                   MOVE 1 TO LAST-COUNT
               ELSE
                   MOVE 8 TO BETWEEN-COUNT
                   MOVE 2 TO LAST-COUNT
               END-IF
               PERFORM VARYING BETWEEN-NO FROM 1 BY 1
                       UNTIL BETWEEN-NO > BETWEEN-COUNT
                   PERFORM VARYING LAST-NO FROM 1 BY 1
                           UNTIL LAST-NO > LAST-COUNT
                       PERFORM ONE-CASE
                   END-PERFORM
               END-PERFORM
           END-PERFORM.
           STOP RUN.

       ONE-CASE.
           PERFORM RESET-FILE.
           PERFORM OPEN-I-O.
           EVALUATE FILE-NO
               WHEN 1 READ SEQ-FILE
               WHEN 2 READ REL-FILE
               WHEN 3 READ IDX-FILE
           END-EVALUATE.
           MOVE FS TO READ-STATUS.
           MOVE "--" TO BETWEEN-STATUS.
           EVALUATE BETWEEN-NO
               WHEN 2 PERFORM OPEN-I-O
               WHEN 3
                   EVALUATE FILE-NO
                       WHEN 1 OPEN INPUT SEQ-FILE
                       WHEN 2 OPEN INPUT REL-FILE
                       WHEN 3 OPEN INPUT IDX-FILE
                   END-EVALUATE
               WHEN 4
                   EVALUATE FILE-NO
                       WHEN 1 WRITE SEQ-REC FROM "W4"
                       WHEN 2 WRITE REL-REC FROM "W4"
                       WHEN 3 WRITE IDX-REC FROM "W4"
                   END-EVALUATE
               WHEN 5 PERFORM REWRITE-RECORD
               WHEN 6
                   PERFORM CLOSE-FILE
                   PERFORM OPEN-I-O
               WHEN 7
                   MOVE 1 TO RK
                   MOVE "R" TO IDX-KEY
                   EVALUATE FILE-NO
                       WHEN 2 START REL-FILE KEY NOT < RK
                       WHEN 3 START IDX-FILE KEY NOT < IDX-KEY
                   END-EVALUATE
               WHEN 8
                   MOVE 9 TO RK
                   MOVE "U" TO IDX-KEY
                   EVALUATE FILE-NO
                       WHEN 2 START REL-FILE KEY NOT < RK
                       WHEN 3 START IDX-FILE KEY NOT < IDX-KEY
                   END-EVALUATE
           END-EVALUATE.
           IF BETWEEN-NO > 1
               MOVE FS TO BETWEEN-STATUS
           END-IF.
           IF LAST-NO = 1
               PERFORM REWRITE-RECORD
           ELSE
               EVALUATE FILE-NO
                   WHEN 2 DELETE REL-FILE
                   WHEN 3 DELETE IDX-FILE
               END-EVALUATE
           END-IF.
           PERFORM SHOW-FILE.

       REWRITE-RECORD.
           EVALUATE FILE-NO
               WHEN 1 REWRITE SEQ-REC FROM "XX"
               WHEN 2 REWRITE REL-REC FROM "XX"
               WHEN 3 MOVE "X" TO IDX-DATA
                   REWRITE IDX-REC
           END-EVALUATE.

       OPEN-I-O.
           EVALUATE FILE-NO
               WHEN 1 OPEN I-O SEQ-FILE
               WHEN 2 OPEN I-O REL-FILE
               WHEN 3 OPEN I-O IDX-FILE
           END-EVALUATE.

       CLOSE-FILE.
           EVALUATE FILE-NO
               WHEN 1 CLOSE SEQ-FILE
               WHEN 2 CLOSE REL-FILE
               WHEN 3 CLOSE IDX-FILE
           END-EVALUATE.

       RESET-FILE.
           EVALUATE FILE-NO
               WHEN 1
                   OPEN OUTPUT SEQ-FILE
                   WRITE SEQ-REC FROM "R1"
                   WRITE SEQ-REC FROM "R2"
                   WRITE SEQ-REC FROM "R3"
               WHEN 2
                   OPEN OUTPUT REL-FILE
                   WRITE REL-REC FROM "R1"
                   WRITE REL-REC FROM "R2"
                   WRITE REL-REC FROM "R3"
               WHEN 3
                   OPEN OUTPUT IDX-FILE
                   WRITE IDX-REC FROM "R1"
                   WRITE IDX-REC FROM "S2"
                   WRITE IDX-REC FROM "T3"
           END-EVALUATE.
           PERFORM CLOSE-FILE.

      * The statuses and the records left.
       SHOW-FILE.
           DISPLAY FILE-NAME (FILE-NO) " " BETWEEN-NAME (BETWEEN-NO) " "
               WITH NO ADVANCING.
           IF LAST-NO = 1
               DISPLAY "REWRITE " WITH NO ADVANCING
           ELSE
               DISPLAY "DELETE  " WITH NO ADVANCING
           END-IF.
           DISPLAY READ-STATUS "," BETWEEN-STATUS "," FS " "
               WITH NO ADVANCING.
           PERFORM CLOSE-FILE.
           MOVE SPACES TO CONTENTS.
           MOVE 1 TO PTR.
           PERFORM OPEN-I-O.
           PERFORM UNTIL FS NOT = "00"
               EVALUATE FILE-NO
                   WHEN 1 READ SEQ-FILE
                       IF FS = "00"
                           STRING SEQ-REC " " DELIMITED BY SIZE
                               INTO CONTENTS WITH POINTER PTR
                       END-IF
                   WHEN 2 READ REL-FILE
                       IF FS = "00"
                           STRING REL-REC " " DELIMITED BY SIZE
                               INTO CONTENTS WITH POINTER PTR
                       END-IF
                   WHEN 3 READ IDX-FILE
                       IF FS = "00"
                           STRING IDX-REC " " DELIMITED BY SIZE
                               INTO CONTENTS WITH POINTER PTR
                       END-IF
               END-EVALUATE
           END-PERFORM.
           PERFORM CLOSE-FILE.
           DISPLAY CONTENTS.
