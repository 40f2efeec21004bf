       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELHANDLES.
      * Two handles of one relative file in one run beside a handle RA
      * that adds records in sequential access (OPEN EXTEND, OUTPUT):
      * a second SELECT, and then a CALLed program with its own SELECTs
      * of the file, writing and deleting by number and adding records
      * under OPEN EXTEND. Each record RA adds goes after the last
      * record of the file as it stands at that WRITE, never over a
      * record: RA's numbers skip those the other handle took. The
      * file starts each case with record 1; under OPEN OUTPUT RA adds
      * after the last slot of the file. We differ from cobc on
      * purpose: the statuses are cobc's, but the RELATIVE KEY that
      * cobc gives a record added under OPEN EXTEND goes on from the
      * handle's own last record, not the slot written (A1 gets 2 and
      * is written as 4); in the third case cobc passes over the slot
      * of the deleted record (as relextend.cbl shows), and in the
      * fifth it writes RA's record after RA's own last one (2).
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RA ASSIGN TO "relhandles.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL
               RELATIVE KEY IS A-KEY FILE STATUS IS A-STATUS.
           SELECT RB ASSIGN TO "relhandles.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS B-KEY FILE STATUS IS B-STATUS.
           SELECT RX ASSIGN TO "relhandles.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL
               RELATIVE KEY IS X-KEY FILE STATUS IS X-STATUS.
           SELECT RL ASSIGN TO "relhandles.dat"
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
           PERFORM EXTEND-BESIDE-WRITER
           PERFORM EXTEND-EXTEND
           PERFORM EXTEND-BESIDE-DELETE
           PERFORM EXTEND-BESIDE-OUTPUT
           PERFORM OUTPUT-BESIDE-WRITER
           PERFORM CLOSE-REOPEN.

      * The other handle writes record 3 while RA is open EXTEND after
      * record 1: RA's records take 4 and 5.
       EXTEND-BESIDE-WRITER.
           PERFORM NEW-CASE
           OPEN EXTEND RA  MOVE "OPEN-X" TO STEP PERFORM A-NOTE
           MOVE "I-O" TO B-ACTION PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE 3 TO B-NUM
           MOVE "B3" TO B-DATA PERFORM B-DO
           MOVE "A1" TO A-REC PERFORM A-WRITE
           MOVE "A2" TO A-REC PERFORM A-WRITE
           CLOSE RA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           PERFORM SHOW-CASE.

      * Two handles open EXTEND take turns.
       EXTEND-EXTEND.
           PERFORM NEW-CASE
           OPEN EXTEND RA  MOVE "OPEN-X" TO STEP PERFORM A-NOTE
           MOVE "EXTEND" TO B-ACTION PERFORM B-DO
           MOVE "A1" TO A-REC PERFORM A-WRITE
           MOVE "XWRITE" TO B-ACTION MOVE "B1" TO B-DATA PERFORM B-DO
           MOVE "A2" TO A-REC PERFORM A-WRITE
           MOVE "XWRITE" TO B-ACTION MOVE "B2" TO B-DATA PERFORM B-DO
           CLOSE RA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           MOVE "XCLOSE" TO B-ACTION PERFORM B-DO
           PERFORM SHOW-CASE.

      * A record deleted after the last one leaves its slot to the next
      * record added, as at OPEN EXTEND.
       EXTEND-BESIDE-DELETE.
           PERFORM NEW-CASE
           OPEN EXTEND RA  MOVE "OPEN-X" TO STEP PERFORM A-NOTE
           MOVE "A1" TO A-REC PERFORM A-WRITE
           MOVE "A2" TO A-REC PERFORM A-WRITE
           MOVE "I-O" TO B-ACTION PERFORM B-DO
           MOVE "DELETE" TO B-ACTION MOVE 3 TO B-NUM PERFORM B-DO
           MOVE "A3" TO A-REC PERFORM A-WRITE
           MOVE "WRITE" TO B-ACTION MOVE 5 TO B-NUM
           MOVE "B5" TO B-DATA PERFORM B-DO
           MOVE "A4" TO A-REC PERFORM A-WRITE
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           CLOSE RA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           PERFORM SHOW-CASE.

      * The other handle's OPEN OUTPUT empties the file under RA.
       EXTEND-BESIDE-OUTPUT.
           PERFORM NEW-CASE
           OPEN EXTEND RA  MOVE "OPEN-X" TO STEP PERFORM A-NOTE
           MOVE "A1" TO A-REC PERFORM A-WRITE
           MOVE "A2" TO A-REC PERFORM A-WRITE
           MOVE "OUTPUT" TO B-ACTION PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE 1 TO B-NUM
           MOVE "B1" TO B-DATA PERFORM B-DO
           MOVE "A3" TO A-REC PERFORM A-WRITE
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           CLOSE RA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           PERFORM SHOW-CASE.

      * Under OPEN OUTPUT RA adds after the last slot of the file.
       OUTPUT-BESIDE-WRITER.
           PERFORM NEW-CASE
           OPEN OUTPUT RA  MOVE "OPEN-O" TO STEP PERFORM A-NOTE
           MOVE "A1" TO A-REC PERFORM A-WRITE
           MOVE "I-O" TO B-ACTION PERFORM B-DO
           MOVE "WRITE" TO B-ACTION MOVE 4 TO B-NUM
           MOVE "B4" TO B-DATA PERFORM B-DO
           MOVE "A2" TO A-REC PERFORM A-WRITE
           MOVE "CLOSE" TO B-ACTION PERFORM B-DO
           CLOSE RA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           PERFORM SHOW-CASE.

      * RA closes and opens EXTEND again while the other handle adds.
       CLOSE-REOPEN.
           PERFORM NEW-CASE
           OPEN EXTEND RA  MOVE "OPEN-X" TO STEP PERFORM A-NOTE
           MOVE "A1" TO A-REC PERFORM A-WRITE
           MOVE "EXTEND" TO B-ACTION PERFORM B-DO
           MOVE "XWRITE" TO B-ACTION MOVE "B1" TO B-DATA PERFORM B-DO
           CLOSE RA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           MOVE "XWRITE" TO B-ACTION MOVE "B2" TO B-DATA PERFORM B-DO
           OPEN EXTEND RA  MOVE "OPEN-X" TO STEP PERFORM A-NOTE
           MOVE "XCLOSE" TO B-ACTION PERFORM B-DO
           MOVE "A2" TO A-REC PERFORM A-WRITE
           MOVE "EXTEND" TO B-ACTION PERFORM B-DO
           MOVE "A3" TO A-REC PERFORM A-WRITE
           MOVE "XWRITE" TO B-ACTION MOVE "B3" TO B-DATA PERFORM B-DO
           MOVE "XCLOSE" TO B-ACTION PERFORM B-DO
           CLOSE RA  MOVE "CLOSE" TO STEP PERFORM A-NOTE
           PERFORM SHOW-CASE.

      * The file holds record 1.
       NEW-CASE.
           OPEN OUTPUT RL
           MOVE 1 TO D-KEY
           MOVE "ONE" TO D-REC
           WRITE D-REC
           CLOSE RL
           MOVE SPACES TO TRACE
           MOVE 1 TO TP.

       A-WRITE.
           MOVE 0 TO A-KEY
           WRITE A-REC
           MOVE A-REC TO STEP
           MOVE A-KEY TO STEP-NUM
           MOVE "Y" TO HAS-NUM
           PERFORM A-NOTE.

       B-DO.
           IF VIA-CALL = "Y"
              CALL "RELOTHER" USING B-ACTION B-DATA B-NUM B-STATUS
           ELSE
              COPY "relhandleact.cpy".
           END-IF
           EVALUATE B-ACTION
              WHEN "WRITE" WHEN "XWRITE"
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
       PROGRAM-ID. RELOTHER.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RB ASSIGN TO "relhandles.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS B-KEY FILE STATUS IS B-STATUS.
           SELECT RX ASSIGN TO "relhandles.dat"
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
       END PROGRAM RELOTHER.
       END PROGRAM RELHANDLES.
