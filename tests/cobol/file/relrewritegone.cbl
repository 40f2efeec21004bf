       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELREWRITEGONE.
      * A handle RA of a relative file in sequential access reads a
      * record, then another handle of the file in the run (a second
      * SELECT in dynamic access, and then a CALLed program with its
      * own SELECT) takes it away: DELETE, or OPEN OUTPUT, whatever it
      * writes at the record's number after. RA's REWRITE, and its
      * DELETE, then have no record to act on: they give 23 and
      * change nothing. A record that the other handle deletes beside
      * it, or rewrites, is no record gone: RA's REWRITE gives 00. In
      * dynamic access REWRITE finds the record by its number: one
      * that RA deleted after the other handle read it gives 23. The
      * file starts each case with ONE TWO THRE FOUR at 1 to 4. We
      * differ from cobc on purpose: cobc's REWRITE of a record gone
      * gives 00, in either access mode, and replaces the record
      * written at its number since (B3 in the second case); its
      * DELETE gives 00 and deletes a record RA did not read (THRE in
      * the fourth case).
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RA ASSIGN TO "relgone.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL
               RELATIVE KEY IS A-KEY FILE STATUS IS A-STATUS.
           SELECT RB ASSIGN TO "relgone.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS B-KEY FILE STATUS IS B-STATUS.
           SELECT RX ASSIGN TO "relgone.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL
               RELATIVE KEY IS X-KEY FILE STATUS IS X-STATUS.
           SELECT RL ASSIGN TO "relgone.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS D-KEY FILE STATUS IS D-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD RA.
       01 A-REC          PIC X(4).
       FD RB.
       01 B-REC          PIC X(4).
       FD RX.
       01 X-REC          PIC X(4).
       FD RL.
       01 D-REC          PIC X(4).
       WORKING-STORAGE SECTION.
       01 A-KEY          PIC 9(4).
       01 B-KEY          PIC 9(4).
       01 X-KEY          PIC 9(4).
       01 D-KEY          PIC 9(4).
       01 A-STATUS       PIC XX.
       01 B-STATUS       PIC XX.
       01 X-STATUS       PIC XX.
       01 D-STATUS       PIC XX.
       01 VIA-CALL       PIC X.
       01 B-ACTION       PIC X(8).
       01 B-DATA         PIC X(4).
       01 B-NUM          PIC 9(4).
       COPY "handletracews.cpy".
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "N" TO VIA-CALL
           DISPLAY "THE OTHER HANDLE A SECOND SELECT"
           PERFORM ALL-CASES
           MOVE "Y" TO VIA-CALL
           DISPLAY "THE OTHER HANDLE IN A CALLED PROGRAM"
           PERFORM ALL-CASES
           STOP RUN.

       ALL-CASES.
           PERFORM DELETED
           PERFORM DELETED-AND-WRITTEN
           PERFORM EMPTIED
           PERFORM WRITTEN-AGAIN
           PERFORM BESIDE-CHANGES
           PERFORM BY-NUMBER.

       DELETED.
           PERFORM NEW-CASE
           PERFORM A-READ-THREE
           MOVE "I-O" TO B-ACTION PERFORM B-DO
           MOVE "DELETE" TO B-ACTION MOVE 3 TO B-NUM PERFORM B-DO
           MOVE "A3RW" TO A-REC PERFORM A-REWRITE
           PERFORM BOTH-CLOSE.

      * A record written at the number since is not the one read.
       DELETED-AND-WRITTEN.
           PERFORM NEW-CASE
           PERFORM A-READ-THREE
           MOVE "I-O" TO B-ACTION PERFORM B-DO
           MOVE "DELETE" TO B-ACTION MOVE 3 TO B-NUM PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE 3 TO B-NUM
           MOVE "B3" TO B-DATA PERFORM B-DO
           MOVE "A3RW" TO A-REC PERFORM A-REWRITE
           PERFORM BOTH-CLOSE.

       EMPTIED.
           PERFORM NEW-CASE
           PERFORM A-READ-THREE
           MOVE "OUTPUT" TO B-ACTION PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE 1 TO B-NUM
           MOVE "B1" TO B-DATA PERFORM B-DO
           MOVE "A3RW" TO A-REC PERFORM A-REWRITE
           PERFORM BOTH-CLOSE.

      * The file written again with the same records, after the other
      * handle's CLOSE: RA's DELETE gives 23; the record RA reads next
      * it deletes.
       WRITTEN-AGAIN.
           PERFORM NEW-CASE
           PERFORM A-READ-THREE
           MOVE "OUTPUT" TO B-ACTION PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE 1 TO B-NUM
           MOVE "ONE" TO B-DATA PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE 2 TO B-NUM
           MOVE "TWO" TO B-DATA PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE 3 TO B-NUM
           MOVE "THRE" TO B-DATA PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE 4 TO B-NUM
           MOVE "FOUR" TO B-DATA PERFORM B-DO
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           PERFORM A-DELETE
           PERFORM A-READ
           PERFORM A-DELETE
           CLOSE RA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           PERFORM SHOW-CASE.

      * The other handle deletes record 2 and rewrites record 3.
       BESIDE-CHANGES.
           PERFORM NEW-CASE
           PERFORM A-READ-THREE
           MOVE "I-O" TO B-ACTION PERFORM B-DO
           MOVE "DELETE" TO B-ACTION MOVE 2 TO B-NUM PERFORM B-DO
           MOVE "REWRITE" TO B-ACTION MOVE 3 TO B-NUM
           MOVE "B3RW" TO B-DATA PERFORM B-DO
           MOVE "A3RW" TO A-REC PERFORM A-REWRITE
           PERFORM BOTH-CLOSE.

      * The other handle reads record 3 by its number; RA deletes it.
       BY-NUMBER.
           PERFORM NEW-CASE
           MOVE "I-O" TO B-ACTION PERFORM B-DO
           MOVE "READ" TO B-ACTION MOVE 3 TO B-NUM PERFORM B-DO
           PERFORM A-READ-THREE
           PERFORM A-DELETE
           MOVE "REWRITE" TO B-ACTION MOVE 3 TO B-NUM
           MOVE "B3RW" TO B-DATA PERFORM B-DO
           PERFORM BOTH-CLOSE.

      * The file holds ONE TWO THRE FOUR at 1 to 4.
       NEW-CASE.
           OPEN OUTPUT RL
           MOVE 1 TO D-KEY MOVE "ONE" TO D-REC WRITE D-REC
           MOVE 2 TO D-KEY MOVE "TWO" TO D-REC WRITE D-REC
           MOVE 3 TO D-KEY MOVE "THRE" TO D-REC WRITE D-REC
           MOVE 4 TO D-KEY MOVE "FOUR" TO D-REC WRITE D-REC
           CLOSE RL
           MOVE SPACES TO TRACE
           MOVE 1 TO TP.

       A-READ-THREE.
           OPEN I-O RA  MOVE "OPEN-IO" TO STEP PERFORM A-NOTE
           READ RA
           READ RA
           PERFORM A-READ.

       A-READ.
           READ RA
           MOVE A-REC TO STEP
           MOVE A-KEY TO STEP-NUM
           MOVE "Y" TO HAS-NUM
           PERFORM A-NOTE.

       A-REWRITE.
           REWRITE A-REC
           MOVE A-REC TO STEP
           PERFORM A-NOTE.

       A-DELETE.
           DELETE RA
           MOVE "DELETE" TO STEP
           PERFORM A-NOTE.

       BOTH-CLOSE.
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           CLOSE RA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           PERFORM SHOW-CASE.

       B-DO.
           IF VIA-CALL = "Y"
              CALL "RELGONEB" USING B-ACTION B-DATA B-NUM B-STATUS
           ELSE
              COPY "relhandleact.cpy".
           END-IF
           EVALUATE B-ACTION
              WHEN "WRITE" WHEN "REWRITE" WHEN "READ"
                 MOVE B-DATA TO STEP
                 MOVE B-NUM TO STEP-NUM
                 MOVE "Y" TO HAS-NUM
              WHEN "DELETE"
                 MOVE B-ACTION TO STEP
                 MOVE B-NUM TO STEP-NUM
                 MOVE "Y" TO HAS-NUM
              WHEN OTHER
                 MOVE B-ACTION TO STEP
           END-EVALUATE
           MOVE B-STATUS TO STEP-STATUS
           MOVE "B:" TO STEP-HANDLE
           PERFORM NOTE-STEP.

       COPY "handletrace.cpy".

      * The statuses, then the records of the file with their numbers.
       SHOW-CASE.
           PERFORM SHOW-TRACE
           OPEN INPUT RL
           PERFORM UNTIL D-STATUS NOT = "00"
              READ RL NEXT
              IF D-STATUS = "00"
                 MOVE D-REC TO STEP
                 MOVE D-KEY TO STEP-NUM
                 MOVE "Y" TO HAS-NUM
                 PERFORM NOTE-STEP
              END-IF
           END-PERFORM
           CLOSE RL
           DISPLAY "  FILE " TRACE(1:TP) "END " D-STATUS.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELGONEB.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RB ASSIGN TO "relgone.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS B-KEY FILE STATUS IS B-STATUS.
           SELECT RX ASSIGN TO "relgone.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL
               RELATIVE KEY IS X-KEY FILE STATUS IS X-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD RB.
       01 B-REC          PIC X(4).
       FD RX.
       01 X-REC          PIC X(4).
       WORKING-STORAGE SECTION.
       01 B-KEY          PIC 9(4).
       01 X-KEY          PIC 9(4).
       01 X-STATUS       PIC XX.
       LINKAGE SECTION.
       01 B-ACTION       PIC X(8).
       01 B-DATA         PIC X(4).
       01 B-NUM          PIC 9(4).
       01 B-STATUS       PIC XX.
       PROCEDURE DIVISION USING B-ACTION B-DATA B-NUM B-STATUS.
       DO-ACTION.
           COPY "relhandleact.cpy".
           EXIT PROGRAM.
       END PROGRAM RELGONEB.
       END PROGRAM RELREWRITEGONE.
