       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEQHANDLES.
      * Two handles of one record sequential file in one run, QA and
      * QB (a second SELECT, and then a CALLed program with its own
      * SELECT of the file), opened in every mode that writes, beside
      * readers and with CLOSE and OPEN again between. Every WRITE goes
      * at the end of the file as it stands, so no record whose WRITE
      * gave "00" is lost and no byte is written that no WRITE wrote;
      * OPEN OUTPUT empties the file of what was there before it. The
      * file starts each case with the record ONE. Where cobc is right
      * this is its output; we differ on purpose where cobc writes a
      * handle opened OUTPUT at its own offset: it writes over the other
      * handle's record (B1 lost in the second and the last case), and
      * after the other handle's OPEN OUTPUT leaves a record of zero
      * bytes (shown as ~~~~) where the handle's own records were (the
      * fourth case).
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT QA ASSIGN TO "seqhandles.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS A-STATUS.
           SELECT QB ASSIGN TO "seqhandles.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS B-STATUS.
           SELECT QD ASSIGN TO "seqhandles.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS D-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD QA.
       01 A-REC          PIC X(4).
       FD QB.
       01 B-REC          PIC X(4).
       FD QD.
       01 D-REC          PIC X(4).
       WORKING-STORAGE SECTION.
       01 A-STATUS       PIC XX.
       01 B-STATUS       PIC XX.
       01 D-STATUS       PIC XX.
       01 VIA-CALL       PIC X.
       01 B-ACTION       PIC X(8).
       01 B-DATA         PIC X(4).
       COPY "handletracews.cpy".
       01 I              PIC 9(5).
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "N" TO VIA-CALL
           DISPLAY "QB A SECOND SELECT"
           PERFORM ALL-CASES
           MOVE "Y" TO VIA-CALL
           DISPLAY "QB IN A CALLED PROGRAM"
           PERFORM ALL-CASES
           STOP RUN.

       ALL-CASES.
           PERFORM EXTEND-EXTEND
           PERFORM OUTPUT-EXTEND
           PERFORM EXTEND-OUTPUT
           PERFORM OUTPUT-OUTPUT
           PERFORM CLOSE-REOPEN
           PERFORM BESIDE-READER
           PERFORM BESIDE-REWRITE
           PERFORM HELD-BLOCK.

      * QA writes A1, QB B1, QA A2.
       EXTEND-EXTEND.
           PERFORM NEW-CASE
           OPEN EXTEND QA  MOVE "OPEN-X" TO STEP PERFORM A-NOTE
           MOVE "EXTEND" TO B-ACTION PERFORM B-DO
           MOVE "A1" TO A-REC PERFORM A-WRITE
           MOVE "WRITE" TO B-ACTION MOVE "B1" TO B-DATA PERFORM B-DO
           MOVE "A2" TO A-REC PERFORM A-WRITE
           CLOSE QA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           PERFORM SHOW-CASE.

       OUTPUT-EXTEND.
           PERFORM NEW-CASE
           OPEN OUTPUT QA  MOVE "OPEN-O" TO STEP PERFORM A-NOTE
           MOVE "EXTEND" TO B-ACTION PERFORM B-DO
           MOVE "A1" TO A-REC PERFORM A-WRITE
           MOVE "WRITE" TO B-ACTION MOVE "B1" TO B-DATA PERFORM B-DO
           MOVE "A2" TO A-REC PERFORM A-WRITE
           CLOSE QA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           PERFORM SHOW-CASE.

      * QB's OPEN OUTPUT empties the file under QA: QA's next record
      * follows QB's, with nothing between.
       EXTEND-OUTPUT.
           PERFORM NEW-CASE
           OPEN EXTEND QA  MOVE "OPEN-X" TO STEP PERFORM A-NOTE
           MOVE "A1" TO A-REC PERFORM A-WRITE
           MOVE "OUTPUT" TO B-ACTION PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE "B1" TO B-DATA PERFORM B-DO
           MOVE "A2" TO A-REC PERFORM A-WRITE
           CLOSE QA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           PERFORM SHOW-CASE.

      * The same while QA works alone again after QB's CLOSE, and after
      * QB has added a record under OPEN EXTEND again.
       OUTPUT-OUTPUT.
           PERFORM NEW-CASE
           OPEN OUTPUT QA  MOVE "OPEN-O" TO STEP PERFORM A-NOTE
           MOVE "A1" TO A-REC PERFORM A-WRITE
           MOVE "A2" TO A-REC PERFORM A-WRITE
           MOVE "OUTPUT" TO B-ACTION PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE "B1" TO B-DATA PERFORM B-DO
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           MOVE "A3" TO A-REC PERFORM A-WRITE
           MOVE "EXTEND" TO B-ACTION PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE "B2" TO B-DATA PERFORM B-DO
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           MOVE "A4" TO A-REC PERFORM A-WRITE
           CLOSE QA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           PERFORM SHOW-CASE.

       CLOSE-REOPEN.
           PERFORM NEW-CASE
           OPEN EXTEND QA  MOVE "OPEN-X" TO STEP PERFORM A-NOTE
           MOVE "A1" TO A-REC PERFORM A-WRITE
           MOVE "EXTEND" TO B-ACTION PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE "B1" TO B-DATA PERFORM B-DO
           CLOSE QA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           MOVE "WRITE" TO B-ACTION MOVE "B2" TO B-DATA PERFORM B-DO
           OPEN EXTEND QA  MOVE "OPEN-X" TO STEP PERFORM A-NOTE
           MOVE "A2" TO A-REC PERFORM A-WRITE
           MOVE "WRITE" TO B-ACTION MOVE "B3" TO B-DATA PERFORM B-DO
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           MOVE "A3" TO A-REC PERFORM A-WRITE
           CLOSE QA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           PERFORM SHOW-CASE.

      * A reader finds each record when it is written.
       BESIDE-READER.
           PERFORM NEW-CASE
           OPEN EXTEND QA  MOVE "OPEN-X" TO STEP PERFORM A-NOTE
           MOVE "INPUT" TO B-ACTION PERFORM B-DO
           MOVE "READ" TO B-ACTION PERFORM B-DO
           MOVE "A1" TO A-REC PERFORM A-WRITE
           MOVE "READ" TO B-ACTION PERFORM B-DO
           MOVE "A2" TO A-REC PERFORM A-WRITE
           MOVE "READ" TO B-ACTION PERFORM B-DO
           MOVE "READ" TO B-ACTION PERFORM B-DO
           CLOSE QA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           PERFORM SHOW-CASE.

      * QB rewrites in place what QA added.
       BESIDE-REWRITE.
           PERFORM NEW-CASE
           OPEN EXTEND QA  MOVE "OPEN-X" TO STEP PERFORM A-NOTE
           MOVE "I-O" TO B-ACTION PERFORM B-DO
           MOVE "READ" TO B-ACTION PERFORM B-DO
           MOVE "REWRITE" TO B-ACTION MOVE "UNO" TO B-DATA
           PERFORM B-DO
           MOVE "A1" TO A-REC PERFORM A-WRITE
           MOVE "READ" TO B-ACTION PERFORM B-DO
           MOVE "REWRITE" TO B-ACTION MOVE "A1RW" TO B-DATA
           PERFORM B-DO
           MOVE "A2" TO A-REC PERFORM A-WRITE
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           CLOSE QA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           PERFORM SHOW-CASE.

      * QA holds records in a block while alone: QB's OPEN finds them,
      * and QB's record follows them.
       HELD-BLOCK.
           PERFORM NEW-CASE
           OPEN OUTPUT QA  MOVE "OPEN-O" TO STEP PERFORM A-NOTE
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 20000
              MOVE "AAAA" TO A-REC
              WRITE A-REC
           END-PERFORM
           MOVE "WRITE" TO STEP PERFORM A-NOTE
           MOVE "EXTEND" TO B-ACTION PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE "B1" TO B-DATA PERFORM B-DO
           MOVE "A2" TO A-REC PERFORM A-WRITE
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           MOVE "A3" TO A-REC PERFORM A-WRITE
           CLOSE QA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           PERFORM SHOW-CASE.

      * The file holds ONE.
       NEW-CASE.
           OPEN OUTPUT QD
           MOVE "ONE" TO D-REC
           WRITE D-REC
           CLOSE QD
           MOVE SPACES TO TRACE
           MOVE 1 TO TP.

       A-WRITE.
           WRITE A-REC
           MOVE A-REC TO STEP
           PERFORM A-NOTE.

       B-DO.
           IF VIA-CALL = "Y"
              CALL "SEQOTHER" USING B-ACTION B-DATA B-STATUS
           ELSE
              COPY "seqhandleact.cpy".
           END-IF
           IF B-ACTION = "WRITE" OR "REWRITE" OR "READ"
              MOVE B-DATA TO STEP
           ELSE
              MOVE B-ACTION TO STEP
           END-IF
           MOVE B-STATUS TO STEP-STATUS
           MOVE "B:" TO STEP-HANDLE
           PERFORM NOTE-STEP.

       COPY "handletrace.cpy".

      * The statuses, then the records of the file; zero bytes show
      * as "~". Records of the block are counted, not shown.
       SHOW-CASE.
           PERFORM SHOW-TRACE
           MOVE 0 TO I
           OPEN INPUT QD
           PERFORM UNTIL D-STATUS NOT = "00"
              READ QD
              IF D-STATUS = "00"
                 IF D-REC = "AAAA"
                    ADD 1 TO I
                 ELSE
                    INSPECT D-REC CONVERTING LOW-VALUE TO "~"
                    MOVE D-REC TO STEP
                       PERFORM NOTE-STEP
                 END-IF
              END-IF
           END-PERFORM
           CLOSE QD
           IF I > 0
              DISPLAY "  FILE " I " x AAAA, " TRACE(1:TP) "END "
                 D-STATUS
           ELSE
              DISPLAY "  FILE " TRACE(1:TP) "END " D-STATUS
           END-IF.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEQOTHER.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT QB ASSIGN TO "seqhandles.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS B-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD QB.
       01 B-REC          PIC X(4).
       LINKAGE SECTION.
       01 B-ACTION       PIC X(8).
       01 B-DATA         PIC X(4).
       01 B-STATUS       PIC XX.
       PROCEDURE DIVISION USING B-ACTION B-DATA B-STATUS.
       DO-ACTION.
           COPY "seqhandleact.cpy".
           EXIT PROGRAM.
       END PROGRAM SEQOTHER.
       END PROGRAM SEQHANDLES.
