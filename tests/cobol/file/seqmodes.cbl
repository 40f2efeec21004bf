       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEQMODES.
      * The statements that each open mode allows on a sequential
      * file. Every case starts from the
      * records R1 R2 R3, opens the file, tries one statement (REWRITE
      * right after a READ), closes the file and prints the statuses
      * and the records the file then holds: a refused statement
      * leaves the file as it was.
      * READ is allowed in INPUT and I-O, WRITE in OUTPUT and EXTEND,
      * REWRITE in I-O.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SEQ-FILE ASSIGN TO "seqmodes.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD SEQ-FILE.
       01 SEQ-REC PIC XX.
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 MODE-NO PIC 9.
       01 STMT-NO PIC 9.
       01 MODE-NAMES PIC X(24) VALUE "INPUT OUTPUTI-O   EXTEND".
       01 FILLER REDEFINES MODE-NAMES.
          05 MODE-NAME PIC X(6) OCCURS 4.
       01 ORG-NAME PIC X(10).
       01 STMT-NAME PIC X(12).
       01 OPEN-STATUS PIC XX.
       01 RESULT PIC X(5).
       01 CONTENTS PIC X(30).
       01 PTR PIC 99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "SEQUENTIAL" TO ORG-NAME.
           PERFORM VARYING MODE-NO FROM 1 BY 1 UNTIL MODE-NO > 4
               PERFORM VARYING STMT-NO FROM 1 BY 1 UNTIL STMT-NO > 3
                   PERFORM SEQUENTIAL-CASE
               END-PERFORM
           END-PERFORM.
           STOP RUN.

       SEQUENTIAL-CASE.
           PERFORM RESET-SEQUENTIAL.
           EVALUATE MODE-NO
               WHEN 1 OPEN INPUT SEQ-FILE
               WHEN 2 OPEN OUTPUT SEQ-FILE
               WHEN 3 OPEN I-O SEQ-FILE
               WHEN 4 OPEN EXTEND SEQ-FILE
           END-EVALUATE.
           MOVE FS TO OPEN-STATUS.
           MOVE SPACES TO RESULT.
           EVALUATE STMT-NO
               WHEN 1
                   MOVE "READ" TO STMT-NAME
                   READ SEQ-FILE
               WHEN 2
                   MOVE "WRITE" TO STMT-NAME
                   MOVE "W4" TO SEQ-REC
                   WRITE SEQ-REC
               WHEN 3
                   MOVE "READ,REWRITE" TO STMT-NAME
                   READ SEQ-FILE
                   MOVE FS TO RESULT
                   MOVE "XX" TO SEQ-REC
                   REWRITE SEQ-REC
           END-EVALUATE.
           PERFORM NOTE-STATUS.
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
           PERFORM SHOW-CASE.

       NOTE-STATUS.
           IF RESULT = SPACES
               MOVE FS TO RESULT
           ELSE
               MOVE "," TO RESULT (3:1)
               MOVE FS TO RESULT (4:2)
           END-IF.

       RESET-SEQUENTIAL.
           OPEN OUTPUT SEQ-FILE.
           MOVE "R1" TO SEQ-REC.
           WRITE SEQ-REC.
           MOVE "R2" TO SEQ-REC.
           WRITE SEQ-REC.
           MOVE "R3" TO SEQ-REC.
           WRITE SEQ-REC.
           CLOSE SEQ-FILE.

       SHOW-CASE.
           DISPLAY ORG-NAME " " MODE-NAME (MODE-NO) " OPEN "
               OPEN-STATUS " " STMT-NAME " " RESULT " " CONTENTS.
