       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELSTARTGAPS.
      * START of a relative file finds a record: the first one whose
      * number satisfies the relation, searching up from the number
      * for EQUAL, GREATER and NOT LESS, down from it for LESS and NOT
      * GREATER. Deleted slots and slots never written are no records:
      * when only they satisfy the relation, START gives "23" and the
      * READ after it "46". The file holds record 3 only: records 6
      * and 12 were deleted, and the other slots never written. Every
      * case starts at the first record, runs one START and reads on
      * in the direction of its relation: NEXT for EQUAL, GREATER and
      * NOT LESS, PREVIOUS for LESS and NOT GREATER (dynamic access).
      * Where cobc differs: after a LESS or NOT GREATER START that
      * failed, cobc's READ PREVIOUS reads on from the number given
      * (record 3, or a slot of NUL bytes); the position is undefined
      * after a failed START, so it gives "46".
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SEQ-FILE ASSIGN TO "relstartgaps.rel"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL
               RELATIVE KEY IS RK FILE STATUS IS FS.
           SELECT DYN-FILE ASSIGN TO "relstartgaps.rel"
               ORGANIZATION IS RELATIVE ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS RK FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD SEQ-FILE.
       01 SEQ-REC PIC XX.
       FD DYN-FILE.
       01 DYN-REC PIC XX.
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 RK PIC 99.
       01 NUMBER-NO PIC 9.
       01 NUMBER-LIST PIC X(14) VALUE "00020304050613".
       01 FILLER REDEFINES NUMBER-LIST.
          05 CASE-NUMBER PIC 99 OCCURS 7.
       01 RELATION-NO PIC 9.
       01 RELATION-NAMES PIC X(24) VALUE "=   >   NOT<>=  <   <=  ".
       01 FILLER REDEFINES RELATION-NAMES.
          05 RELATION-NAME PIC X(4) OCCURS 6.
       01 ACCESS-NAME PIC X(10).
       01 START-STATUS PIC XX.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT DYN-FILE.
           MOVE 3 TO RK. WRITE DYN-REC FROM "R3".
           MOVE 6 TO RK. WRITE DYN-REC FROM "R6".
           MOVE 12 TO RK. WRITE DYN-REC FROM "RC".
           CLOSE DYN-FILE.
           OPEN I-O DYN-FILE.
           MOVE 6 TO RK. DELETE DYN-FILE.
           MOVE 12 TO RK. DELETE DYN-FILE.
           CLOSE DYN-FILE.
           MOVE "SEQUENTIAL" TO ACCESS-NAME.
           PERFORM VARYING RELATION-NO FROM 1 BY 1 UNTIL RELATION-NO > 4
               PERFORM VARYING NUMBER-NO FROM 1 BY 1 UNTIL NUMBER-NO > 7
                   PERFORM SEQUENTIAL-CASE
               END-PERFORM
           END-PERFORM.
           MOVE "DYNAMIC" TO ACCESS-NAME.
           PERFORM VARYING RELATION-NO FROM 1 BY 1 UNTIL RELATION-NO > 6
               PERFORM VARYING NUMBER-NO FROM 1 BY 1 UNTIL NUMBER-NO > 7
                   PERFORM DYNAMIC-CASE
               END-PERFORM
           END-PERFORM.
           STOP RUN.

       SEQUENTIAL-CASE.
           OPEN INPUT SEQ-FILE.
           MOVE CASE-NUMBER (NUMBER-NO) TO RK.
           EVALUATE RELATION-NO
               WHEN 1 START SEQ-FILE KEY = RK
               WHEN 2 START SEQ-FILE KEY > RK
               WHEN 3 START SEQ-FILE KEY NOT < RK
               WHEN 4 START SEQ-FILE KEY >= RK
           END-EVALUATE.
           MOVE FS TO START-STATUS.
           MOVE SPACES TO SEQ-REC.
           READ SEQ-FILE.
           DISPLAY ACCESS-NAME " " RELATION-NAME (RELATION-NO) " "
               CASE-NUMBER (NUMBER-NO) " " START-STATUS " READ " FS
               " " SEQ-REC.
           CLOSE SEQ-FILE.

       DYNAMIC-CASE.
           OPEN INPUT DYN-FILE.
           MOVE CASE-NUMBER (NUMBER-NO) TO RK.
           EVALUATE RELATION-NO
               WHEN 1 START DYN-FILE KEY = RK
               WHEN 2 START DYN-FILE KEY > RK
               WHEN 3 START DYN-FILE KEY NOT < RK
               WHEN 4 START DYN-FILE KEY >= RK
               WHEN 5 START DYN-FILE KEY < RK
               WHEN 6 START DYN-FILE KEY <= RK
           END-EVALUATE.
           MOVE FS TO START-STATUS.
           MOVE SPACES TO DYN-REC.
           IF RELATION-NO < 5
               READ DYN-FILE NEXT
           ELSE
               READ DYN-FILE PREVIOUS
           END-IF.
           DISPLAY ACCESS-NAME " " RELATION-NAME (RELATION-NO) " "
               CASE-NUMBER (NUMBER-NO) " " START-STATUS " READ " FS
               " " DYN-REC.
           CLOSE DYN-FILE.
