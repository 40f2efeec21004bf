       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXMODES.
      * The statements that each open mode allows on an indexed file,
      * in each access mode. Every case starts from the records K1a K2a
      * K3a, opens the file, tries one statement (REWRITE and DELETE in
      * sequential access right after a READ), closes the file and
      * prints the statuses and the records the file then holds: a
      * refused statement leaves the file as it was.
      * WRITE is allowed in OUTPUT and EXTEND with sequential access,
      * in OUTPUT and I-O with random and dynamic access; READ and
      * START in INPUT and I-O; REWRITE and DELETE in I-O only.
      * A WRITE in sequential access adds K4w, above every key.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SEQ-FILE ASSIGN TO "idxmodes.dat"
               ORGANIZATION IS INDEXED ACCESS MODE IS SEQUENTIAL
               RECORD KEY IS SEQ-KEY FILE STATUS IS FS.
           SELECT RAN-FILE ASSIGN TO "idxmodes.dat"
               ORGANIZATION IS INDEXED ACCESS MODE IS RANDOM
               RECORD KEY IS RAN-KEY FILE STATUS IS FS.
           SELECT DYN-FILE ASSIGN TO "idxmodes.dat"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS DYN-KEY FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD SEQ-FILE.
       01 SEQ-REC.
          05 SEQ-KEY PIC XX.
          05 SEQ-DATA PIC X.
       FD RAN-FILE.
       01 RAN-REC.
          05 RAN-KEY PIC XX.
          05 RAN-DATA PIC X.
       FD DYN-FILE.
       01 DYN-REC.
          05 DYN-KEY PIC XX.
          05 DYN-DATA PIC X.
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 MODE-NO PIC 9.
       01 STMT-NO PIC 9.
       01 MODE-NAMES PIC X(24) VALUE "INPUT OUTPUTI-O   EXTEND".
       01 FILLER REDEFINES MODE-NAMES.
          05 MODE-NAME PIC X(6) OCCURS 4.
       01 ACCESS-NAME PIC X(10).
       01 STMT-NAME PIC X(12).
       01 RESULT PIC X(5).
       01 CONTENTS PIC X(30).
       01 PTR PIC 99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "SEQUENTIAL" TO ACCESS-NAME.
           PERFORM VARYING MODE-NO FROM 1 BY 1 UNTIL MODE-NO > 4
               PERFORM VARYING STMT-NO FROM 1 BY 1 UNTIL STMT-NO > 5
                   PERFORM SEQUENTIAL-CASE
               END-PERFORM
           END-PERFORM.
           MOVE "RANDOM" TO ACCESS-NAME.
           PERFORM VARYING MODE-NO FROM 1 BY 1 UNTIL MODE-NO > 4
               PERFORM VARYING STMT-NO FROM 1 BY 1 UNTIL STMT-NO > 4
                   PERFORM RANDOM-CASE
               END-PERFORM
           END-PERFORM.
           MOVE "DYNAMIC" TO ACCESS-NAME.
           PERFORM VARYING MODE-NO FROM 1 BY 1 UNTIL MODE-NO > 4
               PERFORM VARYING STMT-NO FROM 1 BY 1 UNTIL STMT-NO > 6
                   PERFORM DYNAMIC-CASE
               END-PERFORM
           END-PERFORM.
           STOP RUN.

       SEQUENTIAL-CASE.
           PERFORM RESET-FILE.
           EVALUATE MODE-NO
               WHEN 1 OPEN INPUT SEQ-FILE
               WHEN 2 OPEN OUTPUT SEQ-FILE
               WHEN 3 OPEN I-O SEQ-FILE
               WHEN 4 OPEN EXTEND SEQ-FILE
           END-EVALUATE.
           MOVE SPACES TO RESULT.
           EVALUATE STMT-NO
               WHEN 1
                   MOVE "READ" TO STMT-NAME
                   READ SEQ-FILE
               WHEN 2
                   MOVE "WRITE" TO STMT-NAME
                   MOVE "K4w" TO SEQ-REC
                   WRITE SEQ-REC
               WHEN 3
                   MOVE "READ,REWRITE" TO STMT-NAME
                   READ SEQ-FILE
                   MOVE FS TO RESULT
                   MOVE "x" TO SEQ-DATA
                   REWRITE SEQ-REC
               WHEN 4
                   MOVE "READ,DELETE" TO STMT-NAME
                   READ SEQ-FILE
                   MOVE FS TO RESULT
                   DELETE SEQ-FILE
               WHEN 5
                   MOVE "START" TO STMT-NAME
                   MOVE "K2" TO SEQ-KEY
                   START SEQ-FILE KEY IS NOT LESS THAN SEQ-KEY
           END-EVALUATE.
           PERFORM NOTE-STATUS.
           CLOSE SEQ-FILE.
           PERFORM SHOW-FILE.

       RANDOM-CASE.
           PERFORM RESET-FILE.
           EVALUATE MODE-NO
               WHEN 1 OPEN INPUT RAN-FILE
               WHEN 2 OPEN OUTPUT RAN-FILE
               WHEN 3 OPEN I-O RAN-FILE
               WHEN 4 OPEN EXTEND RAN-FILE
           END-EVALUATE.
           MOVE SPACES TO RESULT.
           EVALUATE STMT-NO
               WHEN 1
                   MOVE "READ" TO STMT-NAME
                   MOVE "K2" TO RAN-KEY
                   READ RAN-FILE
               WHEN 2
                   MOVE "WRITE" TO STMT-NAME
                   MOVE "K4w" TO RAN-REC
                   WRITE RAN-REC
               WHEN 3
                   MOVE "REWRITE" TO STMT-NAME
                   MOVE "K2x" TO RAN-REC
                   REWRITE RAN-REC
               WHEN 4
                   MOVE "DELETE" TO STMT-NAME
                   MOVE "K2" TO RAN-KEY
                   DELETE RAN-FILE
           END-EVALUATE.
           PERFORM NOTE-STATUS.
           CLOSE RAN-FILE.
           PERFORM SHOW-FILE.

       DYNAMIC-CASE.
           PERFORM RESET-FILE.
           EVALUATE MODE-NO
               WHEN 1 OPEN INPUT DYN-FILE
               WHEN 2 OPEN OUTPUT DYN-FILE
               WHEN 3 OPEN I-O DYN-FILE
               WHEN 4 OPEN EXTEND DYN-FILE
           END-EVALUATE.
           MOVE SPACES TO RESULT.
           EVALUATE STMT-NO
               WHEN 1
                   MOVE "READ NEXT" TO STMT-NAME
                   READ DYN-FILE NEXT
               WHEN 2
                   MOVE "READ" TO STMT-NAME
                   MOVE "K2" TO DYN-KEY
                   READ DYN-FILE
               WHEN 3
                   MOVE "WRITE" TO STMT-NAME
                   MOVE "K4w" TO DYN-REC
                   WRITE DYN-REC
               WHEN 4
                   MOVE "REWRITE" TO STMT-NAME
                   MOVE "K2x" TO DYN-REC
                   REWRITE DYN-REC
               WHEN 5
                   MOVE "DELETE" TO STMT-NAME
                   MOVE "K2" TO DYN-KEY
                   DELETE DYN-FILE
               WHEN 6
                   MOVE "START" TO STMT-NAME
                   MOVE "K2" TO DYN-KEY
                   START DYN-FILE KEY IS NOT LESS THAN DYN-KEY
           END-EVALUATE.
           PERFORM NOTE-STATUS.
           CLOSE DYN-FILE.
           PERFORM SHOW-FILE.

       NOTE-STATUS.
           IF RESULT = SPACES
               MOVE FS TO RESULT
           ELSE
               MOVE "," TO RESULT (3:1)
               MOVE FS TO RESULT (4:2)
           END-IF.

       RESET-FILE.
           OPEN OUTPUT SEQ-FILE.
           MOVE "K1a" TO SEQ-REC.
           WRITE SEQ-REC.
           MOVE "K2a" TO SEQ-REC.
           WRITE SEQ-REC.
           MOVE "K3a" TO SEQ-REC.
           WRITE SEQ-REC.
           CLOSE SEQ-FILE.

      * The records left, in key order.
       SHOW-FILE.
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
           DISPLAY ACCESS-NAME " " MODE-NAME (MODE-NO) " "
               STMT-NAME " " RESULT " " CONTENTS.
