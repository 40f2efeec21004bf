       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXTURNS.
      * A READ against the direction of the READ before it turns at the
      * record read: READ PREVIOUS after READ NEXT or READ by key gives
      * the record before the one read, READ NEXT after READ PREVIOUS
      * the record after it, along the key followed; among duplicates
      * of an alternate key in the order READ NEXT gives them, the
      * order written. After START, READ NEXT and READ PREVIOUS both
      * give the record found. When the record read has been deleted,
      * or its value of the key rewritten, the turn gives the record a
      * READ that way would have given beside it: the nearest below
      * (above) the value read, among duplicates the nearest one
      * written before (after) it. Each case starts from the records
      * 3A30 1A10 5B50 2A20 4B40, written in that order: prime key,
      * alternate key with duplicates, unique alternate key. The
      * changes go through this handle, then through a second handle
      * of the file; both give the same records.
      * Where cobc differs:
      * - past either end ("10") cobc's READ the other way reads the
      *   record at that end; here, as after any READ that failed, a
      *   sequential READ gives "46" until a READ by key or START
      *   succeeds;
      * - after a READ by key or START that failed cobc reads on from
      *   the first record or the end; here "46";
      * - cobc gives "02" for a WRITE of a value that the alternate
      *   key with duplicates holds already; "02" is never given here;
      * - after READ PREVIOUS of 2, and 2 deleted, 6 written with the
      *   value A, cobc's READ NEXT passes over 6, which comes after 2
      *   among the duplicates of A as READ NEXT after 2 would give it;
      * - cobc's second handle does not see the other's changes; the
      *   records expected are those the first handle reads after its
      *   own changes.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT TURN ASSIGN TO "idxturns.dat"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS T-KEY
               ALTERNATE RECORD KEY IS T-ALT WITH DUPLICATES
               ALTERNATE RECORD KEY IS T-UNQ
               FILE STATUS IS FS.
           SELECT TWIN ASSIGN TO "idxturns.dat"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS O-KEY
               ALTERNATE RECORD KEY IS O-ALT WITH DUPLICATES
               ALTERNATE RECORD KEY IS O-UNQ
               FILE STATUS IS OS.
       DATA DIVISION.
       FILE SECTION.
       FD TURN.
       01 T-REC.
          05 T-KEY PIC 9.
          05 T-ALT PIC X.
          05 T-UNQ PIC 99.
          05 T-NOTE PIC X.
       FD TWIN.
       01 O-REC.
          05 O-KEY PIC 9.
          05 O-ALT PIC X.
          05 O-UNQ PIC 99.
          05 O-NOTE PIC X.
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 OS PIC XX.
       01 CHANGE-REC PIC X(5).
       01 CHANGE-STATUS PIC XX.
       01 BY-TWIN PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM ALONG-PRIME.
           PERFORM AFTER-READ-BY-KEY.
           PERFORM AFTER-START.
           PERFORM ALONG-DUPLICATES.
           PERFORM ALONG-UNIQUE.
           PERFORM AFTER-FAILURES.
           DISPLAY "CHANGES BY THIS HANDLE".
           MOVE 0 TO BY-TWIN.
           PERFORM CHANGES.
           DISPLAY "CHANGES BY ANOTHER HANDLE".
           MOVE 1 TO BY-TWIN.
           PERFORM CHANGES.
           STOP RUN.

       ALONG-PRIME.
           DISPLAY "PRIME KEY".
           PERFORM FRESH-FILE.
           PERFORM RN 3 TIMES.
           PERFORM RP 2 TIMES.
           PERFORM RN.
           PERFORM RP 2 TIMES.
           PERFORM RN.
           CLOSE TURN TWIN.

       AFTER-READ-BY-KEY.
           DISPLAY "READ BY KEY".
           PERFORM FRESH-FILE.
           MOVE 4 TO T-KEY.
           PERFORM RK.
           PERFORM RP 2 TIMES.
           PERFORM RN.
           MOVE 2 TO T-KEY.
           PERFORM RK.
           PERFORM RN.
           MOVE 1 TO T-KEY.
           PERFORM RK.
           PERFORM RP.
           PERFORM RN.
           MOVE 5 TO T-KEY.
           PERFORM RK.
           PERFORM RN.
           PERFORM RP.
           MOVE "B" TO T-ALT.
           READ TURN KEY IS T-ALT.
           DISPLAY "  READ ALTERNATE B " FS " " T-REC.
           PERFORM RP.
           PERFORM RN 2 TIMES.
           MOVE 30 TO T-UNQ.
           READ TURN KEY IS T-UNQ.
           DISPLAY "  READ UNIQUE 30 " FS " " T-REC.
           PERFORM RP.
           PERFORM RN.
           CLOSE TURN TWIN.

       AFTER-START.
           DISPLAY "START".
           PERFORM FRESH-FILE.
           MOVE 3 TO T-KEY.
           START TURN KEY IS EQUAL TO T-KEY.
           DISPLAY "  START = 3 " FS.
           PERFORM RP.
           PERFORM RN.
           MOVE 3 TO T-KEY.
           START TURN KEY IS GREATER THAN T-KEY.
           DISPLAY "  START > 3 " FS.
           PERFORM RP 2 TIMES.
           PERFORM RN.
           MOVE 3 TO T-KEY.
           START TURN KEY IS NOT LESS THAN T-KEY.
           DISPLAY "  START >= 3 " FS.
           PERFORM RP.
           PERFORM RN.
           MOVE 3 TO T-KEY.
           START TURN KEY IS LESS THAN T-KEY.
           DISPLAY "  START < 3 " FS.
           PERFORM RP.
           PERFORM RN.
           MOVE 3 TO T-KEY.
           START TURN KEY IS NOT GREATER THAN T-KEY.
           DISPLAY "  START <= 3 " FS.
           PERFORM RP 2 TIMES.
           PERFORM RN.
           MOVE "A" TO T-ALT.
           START TURN KEY IS GREATER THAN T-ALT.
           DISPLAY "  START ALTERNATE > A " FS.
           PERFORM RP.
           PERFORM RP.
           PERFORM RN.
           CLOSE TURN TWIN.

       ALONG-DUPLICATES.
           DISPLAY "ALTERNATE KEY WITH DUPLICATES".
           PERFORM FRESH-FILE.
           MOVE "A" TO T-ALT.
           START TURN KEY IS EQUAL TO T-ALT.
           PERFORM RN 2 TIMES.
           PERFORM RP.
           PERFORM RN 3 TIMES.
           PERFORM RP 4 TIMES.
           PERFORM RN.
           MOVE "B" TO T-ALT.
           START TURN KEY IS EQUAL TO T-ALT.
           PERFORM RN 3 TIMES.
           PERFORM RP.
           CLOSE TURN TWIN.

       ALONG-UNIQUE.
           DISPLAY "UNIQUE ALTERNATE KEY".
           PERFORM FRESH-FILE.
           MOVE 20 TO T-UNQ.
           START TURN KEY IS NOT LESS THAN T-UNQ.
           PERFORM RN 2 TIMES.
           PERFORM RP 2 TIMES.
           PERFORM RN.
           CLOSE TURN TWIN.

       AFTER-FAILURES.
           DISPLAY "AFTER A READ OR START THAT FAILED".
           PERFORM FRESH-FILE.
           PERFORM RN.
           MOVE 9 TO T-KEY.
           PERFORM RK.
           PERFORM RP.
           PERFORM RN.
           MOVE 9 TO T-KEY.
           START TURN KEY IS GREATER THAN T-KEY.
           DISPLAY "  START > 9 " FS.
           PERFORM RP.
           PERFORM RN.
           CLOSE TURN TWIN.

       CHANGES.
           DISPLAY "DELETE OF THE RECORD READ NEXT, PRIME".
           PERFORM FRESH-FILE.
           MOVE 2 TO T-KEY.
           PERFORM RK.
           PERFORM RN.
           MOVE "3" TO CHANGE-REC.
           PERFORM DELETE-IT.
           PERFORM RP.
           PERFORM RN.
           CLOSE TURN TWIN.
           DISPLAY "REWRITE OF THE RECORD READ NEXT, PRIME".
           PERFORM FRESH-FILE.
           MOVE 2 TO T-KEY.
           PERFORM RK.
           PERFORM RN.
           MOVE "3A30x" TO CHANGE-REC.
           PERFORM REWRITE-IT.
           PERFORM RP.
           PERFORM RN.
           CLOSE TURN TWIN.
           DISPLAY "DELETE OF THE RECORD READ PREVIOUS, PRIME".
           PERFORM FRESH-FILE.
           MOVE 4 TO T-KEY.
           PERFORM RK.
           PERFORM RP.
           MOVE "3" TO CHANGE-REC.
           PERFORM DELETE-IT.
           MOVE "3C60y" TO CHANGE-REC.
           PERFORM WRITE-IT.
           PERFORM RN.
           PERFORM RP 2 TIMES.
           CLOSE TURN TWIN.
           DISPLAY "REWRITE OF THE UNIQUE VALUE READ".
           PERFORM FRESH-FILE.
           MOVE 20 TO T-UNQ.
           START TURN KEY IS NOT LESS THAN T-UNQ.
           PERFORM RN 2 TIMES.
           MOVE "3A99x" TO CHANGE-REC.
           PERFORM REWRITE-IT.
           PERFORM RP.
           PERFORM RN 4 TIMES.
           CLOSE TURN TWIN.
           DISPLAY "REWRITE OF THE DUPLICATE VALUE READ NEXT".
           PERFORM FRESH-FILE.
           MOVE "A" TO T-ALT.
           START TURN KEY IS EQUAL TO T-ALT.
           PERFORM RN 2 TIMES.
           MOVE "1C10x" TO CHANGE-REC.
           PERFORM REWRITE-IT.
           PERFORM RP.
           PERFORM RN 2 TIMES.
           CLOSE TURN TWIN.
           DISPLAY "DELETE OF THE DUPLICATE READ NEXT".
           PERFORM FRESH-FILE.
           MOVE "A" TO T-ALT.
           START TURN KEY IS EQUAL TO T-ALT.
           PERFORM RN 2 TIMES.
           MOVE "1" TO CHANGE-REC.
           PERFORM DELETE-IT.
           MOVE "6A60z" TO CHANGE-REC.
           PERFORM WRITE-IT.
           PERFORM RP.
           PERFORM RN 3 TIMES.
           CLOSE TURN TWIN.
           DISPLAY "DELETE OF THE DUPLICATE READ PREVIOUS, TURN".
           PERFORM FRESH-FILE.
           MOVE "B" TO T-ALT.
           READ TURN KEY IS T-ALT.
           PERFORM RP.
           MOVE "2" TO CHANGE-REC.
           PERFORM DELETE-IT.
           MOVE "6A60z" TO CHANGE-REC.
           PERFORM WRITE-IT.
           PERFORM RN 2 TIMES.
           CLOSE TURN TWIN.
           DISPLAY "DELETE OF THE DUPLICATE READ PREVIOUS, ON".
           PERFORM FRESH-FILE.
           MOVE "B" TO T-ALT.
           READ TURN KEY IS T-ALT.
           PERFORM RP.
           MOVE "2" TO CHANGE-REC.
           PERFORM DELETE-IT.
           MOVE "6A60z" TO CHANGE-REC.
           PERFORM WRITE-IT.
           PERFORM RP 3 TIMES.
           CLOSE TURN TWIN.

       FRESH-FILE.
           OPEN OUTPUT TURN.
           MOVE "3A30" TO T-REC.
           WRITE T-REC.
           MOVE "1A10" TO T-REC.
           WRITE T-REC.
           MOVE "5B50" TO T-REC.
           WRITE T-REC.
           MOVE "2A20" TO T-REC.
           WRITE T-REC.
           MOVE "4B40" TO T-REC.
           WRITE T-REC.
           CLOSE TURN.
           OPEN I-O TURN.
           OPEN I-O TWIN.

      * The change goes through this handle or the other one; the
      * record area of the handle that reads keeps what it read.
       DELETE-IT.
           IF BY-TWIN = 0
               MOVE T-REC TO O-REC
               MOVE CHANGE-REC TO T-REC
               DELETE TURN
               MOVE FS TO CHANGE-STATUS
               MOVE O-REC TO T-REC
           ELSE
               MOVE CHANGE-REC TO O-REC
               DELETE TWIN
               MOVE OS TO CHANGE-STATUS
           END-IF.
           DISPLAY "  DELETE " CHANGE-REC (1:1) " " CHANGE-STATUS.
       REWRITE-IT.
           IF BY-TWIN = 0
               MOVE T-REC TO O-REC
               MOVE CHANGE-REC TO T-REC
               REWRITE T-REC
               MOVE FS TO CHANGE-STATUS
               MOVE O-REC TO T-REC
           ELSE
               MOVE CHANGE-REC TO O-REC
               REWRITE O-REC
               MOVE OS TO CHANGE-STATUS
           END-IF.
           DISPLAY "  REWRITE " CHANGE-REC " " CHANGE-STATUS.
       WRITE-IT.
           IF BY-TWIN = 0
               MOVE T-REC TO O-REC
               MOVE CHANGE-REC TO T-REC
               WRITE T-REC
               MOVE FS TO CHANGE-STATUS
               MOVE O-REC TO T-REC
           ELSE
               MOVE CHANGE-REC TO O-REC
               WRITE O-REC
               MOVE OS TO CHANGE-STATUS
           END-IF.
           DISPLAY "  WRITE " CHANGE-REC " " CHANGE-STATUS.

       RK.
           READ TURN KEY IS T-KEY.
           IF FS = "00"
               DISPLAY "  READ " T-KEY " " FS " " T-REC
           ELSE
               DISPLAY "  READ " T-KEY " " FS
           END-IF.
       RN.
           MOVE SPACES TO T-REC.
           READ TURN NEXT.
           DISPLAY "  NEXT " FS " " T-REC.
       RP.
           MOVE SPACES TO T-REC.
           READ TURN PREVIOUS.
           DISPLAY "  PREVIOUS " FS " " T-REC.
