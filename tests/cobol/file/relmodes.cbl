       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELMODES.
      * The statements that each open mode allows on a relative file,
      * in each access mode. Every case starts from the records R1 R2
      * R3, opens the file, tries one statement (REWRITE and DELETE in
      * sequential access right after a READ), closes the file and
      * prints the statuses and the records the file then holds: a
      * refused statement leaves the file as it was.
      * WRITE is allowed in OUTPUT and EXTEND with sequential access,
      * in OUTPUT and I-O with random and dynamic access; READ and
      * START in INPUT and I-O; REWRITE and DELETE in I-O only.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SEQ-FILE ASSIGN TO "relmodes.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL
               RELATIVE KEY IS RK FILE STATUS IS FS.
           SELECT RAN-FILE ASSIGN TO "relmodes.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS RANDOM
               RELATIVE KEY IS RK FILE STATUS IS FS.
           SELECT DYN-FILE ASSIGN TO "relmodes.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS RK FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD SEQ-FILE.
       01 SEQ-REC PIC XX.
       FD RAN-FILE.
       01 RAN-REC PIC XX.
       FD DYN-FILE.
       01 DYN-REC PIC XX.
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 RK PIC 9(4).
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
                   MOVE "W4" TO SEQ-REC
                   WRITE SEQ-REC
               WHEN 3
                   MOVE "READ,REWRITE" TO STMT-NAME
                   READ SEQ-FILE
                   MOVE FS TO RESULT
                   MOVE "XX" TO SEQ-REC
                   REWRITE SEQ-REC
               WHEN 4
                   MOVE "READ,DELETE" TO STMT-NAME
                   READ SEQ-FILE
                   MOVE FS TO RESULT
                   DELETE SEQ-FILE
               WHEN 5
                   MOVE "START" TO STMT-NAME
                   MOVE 2 TO RK
                   START SEQ-FILE KEY IS NOT LESS THAN RK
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
                   MOVE 2 TO RK
                   READ RAN-FILE
               WHEN 2
                   MOVE "WRITE" TO STMT-NAME
                   MOVE 4 TO RK
                   MOVE "W4" TO RAN-REC
                   WRITE RAN-REC
               WHEN 3
                   MOVE "REWRITE" TO STMT-NAME
                   MOVE 2 TO RK
                   MOVE "XX" TO RAN-REC
                   REWRITE RAN-REC
               WHEN 4
                   MOVE "DELETE" TO STMT-NAME
                   MOVE 2 TO RK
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
                   MOVE 2 TO RK
                   READ DYN-FILE
               WHEN 3
                   MOVE "WRITE" TO STMT-NAME
                   MOVE 4 TO RK
                   MOVE "W4" TO DYN-REC
                   WRITE DYN-REC
               WHEN 4
                   MOVE "REWRITE" TO STMT-NAME
                   MOVE 2 TO RK
                   MOVE "XX" TO DYN-REC
                   REWRITE DYN-REC
               WHEN 5
                   MOVE "DELETE" TO STMT-NAME
                   MOVE 2 TO RK
                   DELETE DYN-FILE
               WHEN 6
                   MOVE "START" TO STMT-NAME
                   MOVE 2 TO RK
                   START DYN-FILE KEY IS NOT LESS THAN RK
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
           MOVE "R1" TO SEQ-REC.
           WRITE SEQ-REC.
           MOVE "R2" TO SEQ-REC.
           WRITE SEQ-REC.
           MOVE "R3" TO SEQ-REC.
           WRITE SEQ-REC.
           CLOSE SEQ-FILE.

      * The records left, each with its record number.
       SHOW-FILE.
           MOVE SPACES TO CONTENTS.
           MOVE 1 TO PTR.
           OPEN INPUT SEQ-FILE.
           READ SEQ-FILE.
           PERFORM UNTIL FS NOT = "00"
               STRING RK (4:1) ":" SEQ-REC " " DELIMITED BY SIZE
                   INTO CONTENTS WITH POINTER PTR
               READ SEQ-FILE
           END-PERFORM.
           CLOSE SEQ-FILE.
           DISPLAY ACCESS-NAME " " MODE-NAME (MODE-NO) " "
               STMT-NAME " " RESULT " " CONTENTS.
