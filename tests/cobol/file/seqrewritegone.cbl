       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEQREWRITEGONE.
      * A handle QA of a record sequential file reads a record, then
      * another handle of the file in the run, QB (a second SELECT,
      * and then a CALLed program with its own SELECT), removes it:
      * OPEN OUTPUT empties the file, and QB writes it again shorter,
      * or with the same records; OPEN EXTEND cuts off the half record
      * that QA, reading records of two bytes, read last. QA's REWRITE
      * then has no record to replace: it gives 43 and writes nothing,
      * not even over a record of the same bytes that QB wrote. A
      * record that QB adds after it, or rewrites, is no record gone,
      * nor is the record before the half record: QA's REWRITE gives
      * 00. A line sequential SELECT's OPEN OUTPUT empties the file as
      * well. The file starts each case with ONE TWO
      * THRE FOUR. We differ from cobc on purpose: cobc's REWRITE gives
      * 00 and writes at the offset read, so the file gets records no
      * WRITE wrote, of zero bytes (shown as ~) before it, or over
      * QB's records.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT QA ASSIGN TO "seqgone.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS A-STATUS.
           SELECT QH ASSIGN TO "seqgone.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS A-STATUS.
           SELECT QB ASSIGN TO "seqgone.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS B-STATUS.
           SELECT QD ASSIGN TO "seqgone.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS D-STATUS.
           SELECT QT ASSIGN TO "seqgone.dat"
               ORGANIZATION IS LINE SEQUENTIAL FILE STATUS IS T-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD QA.
       01 A-REC          PIC X(4).
       FD QH.
       01 H-REC          PIC X(2).
       FD QB.
       01 B-REC          PIC X(4).
       FD QD.
       01 D-REC          PIC X(4).
       FD QT.
       01 T-REC          PIC X(7).
       WORKING-STORAGE SECTION.
       01 A-STATUS       PIC XX.
       01 B-STATUS       PIC XX.
       01 D-STATUS       PIC XX.
       01 T-STATUS       PIC XX.
       01 H-COUNT        PIC 9.
       01 VIA-CALL       PIC X.
       01 B-ACTION       PIC X(8).
       01 B-DATA         PIC X(4).
       COPY "handletracews.cpy".
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "N" TO VIA-CALL
           DISPLAY "QB A SECOND SELECT"
           PERFORM ALL-CASES
           MOVE "Y" TO VIA-CALL
           DISPLAY "QB IN A CALLED PROGRAM"
           PERFORM ALL-CASES
           PERFORM EMPTIED-AS-TEXT
           STOP RUN.

       ALL-CASES.
           PERFORM EMPTIED
           PERFORM WRITTEN-SHORTER
           PERFORM WRITTEN-AGAIN
           PERFORM HALF-RECORD-CUT
           PERFORM BEFORE-HALF-RECORD
           PERFORM ADDED-AND-REWRITTEN.

      * A line sequential SELECT of the file, QT, empties it as well:
      * the line it writes, with its line feed (shown as /), holds two
      * records.
       EMPTIED-AS-TEXT.
           PERFORM NEW-CASE
           PERFORM A-READ-THREE
           OPEN OUTPUT QT
           MOVE "T1  TWO" TO T-REC
           WRITE T-REC
           CLOSE QT
           MOVE "WRITE" TO STEP
           MOVE T-STATUS TO STEP-STATUS
           MOVE "T:" TO STEP-HANDLE
           PERFORM NOTE-STEP
           MOVE "A3RW" TO A-REC PERFORM A-REWRITE
           CLOSE QA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           PERFORM SHOW-CASE.

      * QB's OPEN OUTPUT empties the file; QB's record follows it.
       EMPTIED.
           PERFORM NEW-CASE
           PERFORM A-READ-THREE
           MOVE "OUTPUT" TO B-ACTION PERFORM B-DO
           MOVE "A3RW" TO A-REC PERFORM A-REWRITE
           MOVE "WRITE" TO B-ACTION MOVE "B1" TO B-DATA PERFORM B-DO
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           CLOSE QA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           PERFORM SHOW-CASE.

      * The file written again ends before the record read.
       WRITTEN-SHORTER.
           PERFORM NEW-CASE
           PERFORM A-READ-THREE
           MOVE "OUTPUT" TO B-ACTION PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE "B1" TO B-DATA PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE "B2" TO B-DATA PERFORM B-DO
           MOVE "A3RW" TO A-REC PERFORM A-REWRITE
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           CLOSE QA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           PERFORM SHOW-CASE.

      * The file written again holds the same bytes where the record
      * read was, after QB's CLOSE: a record QA did not read. QA's
      * next READ gets QB's FOUR, which its REWRITE replaces.
       WRITTEN-AGAIN.
           PERFORM NEW-CASE
           PERFORM A-READ-THREE
           MOVE "OUTPUT" TO B-ACTION PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE "ONE" TO B-DATA PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE "TWO" TO B-DATA PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE "THRE" TO B-DATA PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE "FOUR" TO B-DATA PERFORM B-DO
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           MOVE "A3RW" TO A-REC PERFORM A-REWRITE
           PERFORM A-READ
           MOVE "A4RW" TO A-REC PERFORM A-REWRITE
           CLOSE QA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           PERFORM SHOW-CASE.

      * QH reads records of two bytes up to the half record TH that the
      * file ends in (H-COUNT records); QB's first record added takes
      * TH's place. The record before TH stays.
       HALF-RECORD-CUT.
           MOVE 5 TO H-COUNT
           PERFORM REWRITE-BY-HALVES.

       BEFORE-HALF-RECORD.
           MOVE 4 TO H-COUNT
           PERFORM REWRITE-BY-HALVES.

       REWRITE-BY-HALVES.
           PERFORM NEW-CASE
           OPEN OUTPUT QH
           MOVE "ON" TO H-REC WRITE H-REC
           MOVE "E " TO H-REC WRITE H-REC
           MOVE "TW" TO H-REC WRITE H-REC
           MOVE "O " TO H-REC WRITE H-REC
           MOVE "TH" TO H-REC WRITE H-REC
           CLOSE QH
           OPEN I-O QH  MOVE "OPEN-IO" TO STEP PERFORM A-NOTE
           PERFORM H-COUNT TIMES
              READ QH
           END-PERFORM
           MOVE H-REC TO STEP PERFORM A-NOTE
           MOVE "EXTEND" TO B-ACTION PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE "B1" TO B-DATA PERFORM B-DO
           MOVE "XX" TO H-REC
           REWRITE H-REC
           MOVE "XX" TO STEP PERFORM A-NOTE
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           CLOSE QH  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           PERFORM SHOW-CASE.

      * QB adds a record, then rewrites the record QA read: it is still
      * there, and QA's REWRITE replaces it.
       ADDED-AND-REWRITTEN.
           PERFORM NEW-CASE
           PERFORM A-READ-THREE
           MOVE "EXTEND" TO B-ACTION PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE "B1" TO B-DATA PERFORM B-DO
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           MOVE "I-O" TO B-ACTION PERFORM B-DO
           MOVE "READ" TO B-ACTION PERFORM B-DO
           MOVE "READ" TO B-ACTION PERFORM B-DO
           MOVE "READ" TO B-ACTION PERFORM B-DO
           MOVE "REWRITE" TO B-ACTION MOVE "B3RW" TO B-DATA
           PERFORM B-DO
           MOVE "A3RW" TO A-REC PERFORM A-REWRITE
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           CLOSE QA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           PERFORM SHOW-CASE.

      * The file holds ONE TWO THRE FOUR.
       NEW-CASE.
           OPEN OUTPUT QD
           MOVE "ONE" TO D-REC WRITE D-REC
           MOVE "TWO" TO D-REC WRITE D-REC
           MOVE "THRE" TO D-REC WRITE D-REC
           MOVE "FOUR" TO D-REC WRITE D-REC
           CLOSE QD
           MOVE SPACES TO TRACE
           MOVE 1 TO TP.

       A-READ-THREE.
           OPEN I-O QA  MOVE "OPEN-IO" TO STEP PERFORM A-NOTE
           READ QA
           READ QA
           PERFORM A-READ.

       A-READ.
           READ QA
           MOVE A-REC TO STEP
           PERFORM A-NOTE.

       A-REWRITE.
           REWRITE A-REC
           MOVE A-REC TO STEP
           PERFORM A-NOTE.

       B-DO.
           IF VIA-CALL = "Y"
              CALL "SEQGONEB" USING B-ACTION B-DATA B-STATUS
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
      * as "~", line feeds as "/".
       SHOW-CASE.
           PERFORM SHOW-TRACE
           OPEN INPUT QD
           PERFORM UNTIL D-STATUS NOT = "00"
              READ QD
              IF D-STATUS = "00"
                 INSPECT D-REC CONVERTING X"000A" TO "~/"
                 MOVE D-REC TO STEP
                 PERFORM NOTE-STEP
              END-IF
           END-PERFORM
           CLOSE QD
           DISPLAY "  FILE " TRACE(1:TP) "END " D-STATUS.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEQGONEB.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT QB ASSIGN TO "seqgone.dat"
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
       END PROGRAM SEQGONEB.
       END PROGRAM SEQREWRITEGONE.
