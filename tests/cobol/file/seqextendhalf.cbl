       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEQEXTENDHALF.
      * Two handles of one record sequential file in one run, QA and
      * QB (a second SELECT, and then a CALLed program with its own
      * SELECT), open while the file ends in half a record: ONE TWO
      * and the two bytes TH, as a writer stopped in the middle of a
      * record leaves it. The first record added, by either handle,
      * takes the half record's place; the file is cut there only
      * while it still ends as the OPEN EXTEND found it, so no record
      * that the other handle added, nor one written after another
      * handle's OPEN OUTPUT emptied the file, is cut off. We differ
      * from cobc on purpose: cobc adds the records after the half
      * record, so they read back out of step (THB1 and half of the
      * next), each handle at its own offset, over the other handle's
      * records.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT QA ASSIGN TO "seqhalf.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS A-STATUS.
           SELECT QB ASSIGN TO "seqhalf.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS B-STATUS.
           SELECT QD ASSIGN TO "seqhalf.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS D-STATUS.
           SELECT QH ASSIGN TO "seqhalf.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS D-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD QA.
       01 A-REC          PIC X(4).
       FD QB.
       01 B-REC          PIC X(4).
       FD QD.
       01 D-REC          PIC X(4).
       FD QH.
       01 H-REC          PIC X(2).
       WORKING-STORAGE SECTION.
       01 A-STATUS       PIC XX.
       01 B-STATUS       PIC XX.
       01 D-STATUS       PIC XX.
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
           STOP RUN.

       ALL-CASES.
           PERFORM OTHER-ADDS-FIRST
           PERFORM THIS-ADDS-FIRST
           PERFORM OTHER-CLOSES-EMPTY
           PERFORM OTHER-EMPTIES.

      * QB's record takes the half record's place; QA's follow it.
       OTHER-ADDS-FIRST.
           PERFORM NEW-CASE
           PERFORM BOTH-EXTEND
           MOVE "WRITE" TO B-ACTION MOVE "B1" TO B-DATA PERFORM B-DO
           MOVE "A1" TO A-REC PERFORM A-WRITE
           MOVE "WRITE" TO B-ACTION MOVE "B2" TO B-DATA PERFORM B-DO
           MOVE "A2" TO A-REC PERFORM A-WRITE
           PERFORM BOTH-CLOSE.

      * The same the other way round.
       THIS-ADDS-FIRST.
           PERFORM NEW-CASE
           PERFORM BOTH-EXTEND
           MOVE "A1" TO A-REC PERFORM A-WRITE
           MOVE "WRITE" TO B-ACTION MOVE "B1" TO B-DATA PERFORM B-DO
           MOVE "A2" TO A-REC PERFORM A-WRITE
           MOVE "WRITE" TO B-ACTION MOVE "B2" TO B-DATA PERFORM B-DO
           PERFORM BOTH-CLOSE.

      * QB adds nothing: the half record is still there for QA's.
       OTHER-CLOSES-EMPTY.
           PERFORM NEW-CASE
           PERFORM BOTH-EXTEND
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           MOVE "A1" TO A-REC PERFORM A-WRITE
           CLOSE QA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           PERFORM SHOW-CASE.

      * QB's OPEN OUTPUT empties the file under QA, and QB's record is
      * its first.
       OTHER-EMPTIES.
           PERFORM NEW-CASE
           OPEN EXTEND QA  MOVE "OPEN-X" TO STEP PERFORM A-NOTE
           MOVE "OUTPUT" TO B-ACTION PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE "B1" TO B-DATA PERFORM B-DO
           MOVE "A1" TO A-REC PERFORM A-WRITE
           PERFORM BOTH-CLOSE.

      * The file holds ONE TWO and the half record TH.
       NEW-CASE.
           OPEN OUTPUT QH
           MOVE "ON" TO H-REC WRITE H-REC
           MOVE "E " TO H-REC WRITE H-REC
           MOVE "TW" TO H-REC WRITE H-REC
           MOVE "O " TO H-REC WRITE H-REC
           MOVE "TH" TO H-REC WRITE H-REC
           CLOSE QH
           MOVE SPACES TO TRACE
           MOVE 1 TO TP.

       BOTH-EXTEND.
           OPEN EXTEND QA  MOVE "OPEN-X" TO STEP PERFORM A-NOTE
           MOVE "EXTEND" TO B-ACTION PERFORM B-DO.

       BOTH-CLOSE.
           CLOSE QA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           PERFORM SHOW-CASE.

       A-WRITE.
           WRITE A-REC
           MOVE A-REC TO STEP
           PERFORM A-NOTE.

       B-DO.
           IF VIA-CALL = "Y"
              CALL "SEQHALFB" USING B-ACTION B-DATA B-STATUS
           ELSE
              COPY "seqhandleact.cpy".
           END-IF
           IF B-ACTION = "WRITE"
              MOVE B-DATA TO STEP
           ELSE
              MOVE B-ACTION TO STEP
           END-IF
           MOVE B-STATUS TO STEP-STATUS
           MOVE "B:" TO STEP-HANDLE
           PERFORM NOTE-STEP.

       COPY "handletrace.cpy".

      * The statuses, then the records of the file; zero bytes show
      * as "~". A half record left at the end reads as 30.
       SHOW-CASE.
           PERFORM SHOW-TRACE
           OPEN INPUT QD
           PERFORM UNTIL D-STATUS NOT = "00"
              READ QD
              IF D-STATUS = "00"
                 INSPECT D-REC CONVERTING LOW-VALUE TO "~"
                 MOVE D-REC TO STEP
                 PERFORM NOTE-STEP
              END-IF
           END-PERFORM
           CLOSE QD
           DISPLAY "  FILE " TRACE(1:TP) "END " D-STATUS.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEQHALFB.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT QB ASSIGN TO "seqhalf.dat"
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
       END PROGRAM SEQHALFB.
       END PROGRAM SEQEXTENDHALF.
