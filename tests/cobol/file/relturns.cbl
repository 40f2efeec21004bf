       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELTURNS.
      * A READ against the direction of the READ before it turns at the
      * record read: READ PREVIOUS after READ NEXT or a READ by number
      * gives the record before the one read, READ NEXT after READ
      * PREVIOUS the record after it, passing over deleted slots and
      * slots never written. After START, READ NEXT and READ PREVIOUS
      * both give the record found. When the record read has been
      * deleted since, by this handle or another one, the turn gives
      * the record beside its number in the new direction, also after
      * the other handle's OPEN OUTPUT has emptied the file and written
      * it again, shorter or longer. Most cases start from records 1 to
      * 5; the gaps file holds records 1 2 4 6 8, slots 3 and 5 deleted
      * and slot 7 never written; the file written again starts from
      * records 1 to 6 read through a handle open INPUT, and the other
      * handle writes "S" and the number.
      * Where cobc differs: cobc's READ PREVIOUS of a relative file
      * goes wrong in many of these cases. Its first READ PREVIOUS
      * after OPEN reads record 1, and after a READ PREVIOUS, or across
      * deleted slots, its READ NEXT and READ PREVIOUS give records
      * out of order, or "10" before record 1. The records expected
      * here are the neighbours of the record read, which cobc gives
      * for READ PREVIOUS right after READ NEXT or a READ by number
      * when the slot before is in use. Besides:
      * - past either end ("10") cobc's READ the other way reads on;
      *   here, as after any READ that failed, a sequential READ gives
      *   "46" until a READ by number or START succeeds;
      * - after a READ by number or START that failed cobc reads on
      *   from where it was; here "46";
      * - after the other handle deleted records 3 and 2, cobc reads
      *   deleted slot 2 as a record of zeros;
      * - after the file was written again shorter than the number of
      *   the record read, cobc's READ PREVIOUS gives "10".
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT TURN ASSIGN TO "relturns.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS T-NUM
               FILE STATUS IS FS.
           SELECT TWIN ASSIGN TO "relturns.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS O-NUM
               FILE STATUS IS OS.
       DATA DIVISION.
       FILE SECTION.
       FD TURN.
       01 T-REC PIC X(3).
       FD TWIN.
       01 O-REC PIC X(3).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 OS PIC XX.
       01 T-NUM PIC 99.
       01 O-NUM PIC 99.
       01 N PIC 99.
       01 BY-TWIN PIC 9 VALUE 0.
      * The numbers that the other handle writes again, in order.
       01 WRITTEN PIC X(10).
       01 WRITTEN-NUMBERS REDEFINES WRITTEN.
          05 W-NUM PIC 99 OCCURS 5 TIMES.
       01 W PIC 9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM SEQUENTIAL-TURNS.
           PERFORM AFTER-READ-BY-NUMBER.
           PERFORM AFTER-START.
           PERFORM OVER-GAPS.
           PERFORM AFTER-FAILURES.
           DISPLAY "DELETES BY THIS HANDLE".
           MOVE 0 TO BY-TWIN.
           PERFORM DELETES.
           DISPLAY "DELETES BY ANOTHER HANDLE".
           MOVE 1 TO BY-TWIN.
           PERFORM DELETES.
           PERFORM WRITTEN-AGAIN.
           STOP RUN.

       SEQUENTIAL-TURNS.
           DISPLAY "READ NEXT AND READ PREVIOUS".
           PERFORM FRESH-FILE.
           PERFORM RN 3 TIMES.
           PERFORM RP 2 TIMES.
           PERFORM RN 2 TIMES.
           PERFORM RP.
           PERFORM RN 3 TIMES.
           PERFORM RP.
           PERFORM RN 2 TIMES.
           PERFORM RP.
           PERFORM CLOSE-BOTH.
           DISPLAY "READ PREVIOUS FROM OPEN".
           PERFORM FRESH-FILE.
           PERFORM RP 2 TIMES.
           PERFORM RN.
           PERFORM RP 4 TIMES.
           PERFORM RN.
           PERFORM RP 2 TIMES.
           PERFORM RN.
           PERFORM CLOSE-BOTH.

       AFTER-READ-BY-NUMBER.
           DISPLAY "READ BY NUMBER".
           PERFORM FRESH-FILE.
           MOVE 4 TO N.
           PERFORM RK.
           PERFORM RP 2 TIMES.
           PERFORM RN.
           MOVE 2 TO N.
           PERFORM RK.
           PERFORM RN.
           PERFORM RP.
           MOVE 5 TO N.
           PERFORM RK.
           PERFORM RP.
           PERFORM RN.
           MOVE 1 TO N.
           PERFORM RK.
           PERFORM RN.
           MOVE 1 TO N.
           PERFORM RK.
           PERFORM RP.
           PERFORM RN.
           PERFORM CLOSE-BOTH.

       AFTER-START.
           DISPLAY "START".
           PERFORM FRESH-FILE.
           MOVE 3 TO T-NUM.
           START TURN KEY IS EQUAL TO T-NUM.
           DISPLAY "  START = 3 " FS.
           PERFORM RP.
           PERFORM RN.
           MOVE 3 TO T-NUM.
           START TURN KEY IS EQUAL TO T-NUM.
           DISPLAY "  START = 3 " FS.
           PERFORM RN.
           PERFORM RP.
           MOVE 3 TO T-NUM.
           START TURN KEY IS GREATER THAN T-NUM.
           DISPLAY "  START > 3 " FS.
           PERFORM RP 2 TIMES.
           PERFORM RN.
           MOVE 3 TO T-NUM.
           START TURN KEY IS NOT LESS THAN T-NUM.
           DISPLAY "  START >= 3 " FS.
           PERFORM RP.
           PERFORM RN.
           MOVE 3 TO T-NUM.
           START TURN KEY IS LESS THAN T-NUM.
           DISPLAY "  START < 3 " FS.
           PERFORM RP.
           PERFORM RN.
           MOVE 3 TO T-NUM.
           START TURN KEY IS NOT GREATER THAN T-NUM.
           DISPLAY "  START <= 3 " FS.
           PERFORM RP 2 TIMES.
           PERFORM RN.
           MOVE 3 TO T-NUM.
           START TURN KEY IS LESS THAN T-NUM.
           DISPLAY "  START < 3 " FS.
           PERFORM RN.
           PERFORM RP.
           PERFORM CLOSE-BOTH.

       OVER-GAPS.
           DISPLAY "OVER DELETED SLOTS AND SLOTS NEVER WRITTEN".
           PERFORM GAPS-FILE.
           MOVE 2 TO N.
           PERFORM RK.
           PERFORM RN 2 TIMES.
           PERFORM RP 2 TIMES.
           PERFORM RN.
           MOVE 8 TO N.
           PERFORM RK.
           PERFORM RP.
           PERFORM RN.
           MOVE 4 TO T-NUM.
           START TURN KEY IS GREATER THAN T-NUM.
           DISPLAY "  START > 4 " FS.
           PERFORM RP 2 TIMES.
           MOVE 4 TO T-NUM.
           START TURN KEY IS LESS THAN T-NUM.
           DISPLAY "  START < 4 " FS.
           PERFORM RN 2 TIMES.
           PERFORM CLOSE-BOTH.

       AFTER-FAILURES.
           DISPLAY "AFTER A READ OR START THAT FAILED".
           PERFORM FRESH-FILE.
           PERFORM RN.
           MOVE 9 TO N.
           PERFORM RK.
           PERFORM RP.
           PERFORM RN.
           MOVE 3 TO N.
           PERFORM RK.
           MOVE 5 TO T-NUM.
           START TURN KEY IS GREATER THAN T-NUM.
           DISPLAY "  START > 5 " FS.
           PERFORM RP.
           PERFORM RN.
           PERFORM CLOSE-BOTH.

       DELETES.
           DISPLAY "  DELETE OF THE RECORD READ NEXT".
           PERFORM FRESH-FILE.
           MOVE 2 TO N.
           PERFORM RK.
           PERFORM RN.
           PERFORM DELETE-IT.
           PERFORM RP.
           PERFORM RN.
           PERFORM CLOSE-BOTH.
           DISPLAY "  DELETE OF THE RECORD READ PREVIOUS".
           PERFORM FRESH-FILE.
           MOVE 4 TO N.
           PERFORM RK.
           PERFORM RP.
           PERFORM DELETE-IT.
           PERFORM RN.
           PERFORM RP.
           PERFORM CLOSE-BOTH.
           DISPLAY "  DELETE OF THE RECORD READ AND ITS NEIGHBOUR".
           PERFORM FRESH-FILE.
           MOVE 3 TO N.
           PERFORM RK.
           PERFORM DELETE-IT.
           MOVE 2 TO T-NUM.
           PERFORM DELETE-IT.
           PERFORM RP.
           PERFORM RN.
           PERFORM CLOSE-BOTH.
           DISPLAY "  DELETE OF THE RECORD FOUND BY START".
           PERFORM FRESH-FILE.
           MOVE 3 TO T-NUM.
           START TURN KEY IS EQUAL TO T-NUM.
           DISPLAY "  START = 3 " FS.
           PERFORM DELETE-IT.
           PERFORM RP.
           PERFORM RN.
           PERFORM CLOSE-BOTH.

       WRITTEN-AGAIN.
           DISPLAY "THE FILE WRITTEN AGAIN BY ANOTHER HANDLE".
           DISPLAY "  PREVIOUS AFTER NEXT, THE FILE SHORTER".
           PERFORM INPUT-FILE.
           PERFORM RN 5 TIMES.
           MOVE "0102" TO WRITTEN.
           PERFORM WRITE-AGAIN.
           PERFORM RP 3 TIMES.
           PERFORM RN.
           CLOSE TURN.
           DISPLAY "  PREVIOUS AFTER PREVIOUS".
           PERFORM INPUT-FILE.
           PERFORM RP 2 TIMES.
           MOVE "0102" TO WRITTEN.
           PERFORM WRITE-AGAIN.
           PERFORM RP.
           PERFORM RN.
           CLOSE TURN.
           DISPLAY "  PREVIOUS AFTER READ BY NUMBER, OVER A GAP".
           PERFORM INPUT-FILE.
           MOVE 5 TO N.
           PERFORM RK.
           MOVE "0103" TO WRITTEN.
           PERFORM WRITE-AGAIN.
           PERFORM RP 2 TIMES.
           PERFORM RN.
           CLOSE TURN.
           DISPLAY "  NEXT, THE FILE SHORTER".
           PERFORM INPUT-FILE.
           MOVE 2 TO N.
           PERFORM RK.
           MOVE "01" TO WRITTEN.
           PERFORM WRITE-AGAIN.
           PERFORM RN.
           CLOSE TURN.
           DISPLAY "  THE FILE LONGER".
           PERFORM INPUT-FILE.
           PERFORM RN 5 TIMES.
           MOVE "01020708" TO WRITTEN.
           PERFORM WRITE-AGAIN.
           PERFORM RN.
           PERFORM RP.
           PERFORM RN 3 TIMES.
           CLOSE TURN.
           DISPLAY "  NO RECORD BELOW".
           PERFORM INPUT-FILE.
           PERFORM RN 5 TIMES.
           MOVE "07" TO WRITTEN.
           PERFORM WRITE-AGAIN.
           PERFORM RP.
           PERFORM RN.
           CLOSE TURN.
           DISPLAY "  THE FILE EMPTIED".
           PERFORM INPUT-FILE.
           PERFORM RP 2 TIMES.
           MOVE SPACES TO WRITTEN.
           PERFORM WRITE-AGAIN.
           PERFORM RP.
           CLOSE TURN.

      * Records 1 to 5, each "R" and its number.
       FRESH-FILE.
           OPEN OUTPUT TURN.
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 5
               MOVE N TO T-NUM
               PERFORM WRITE-ONE
           END-PERFORM.
           CLOSE TURN.
           PERFORM OPEN-BOTH.
      * Records 1 2 4 6 8: 3 and 5 deleted, 7 never written.
       GAPS-FILE.
           OPEN OUTPUT TURN.
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 8
               MOVE N TO T-NUM
               IF N NOT = 7
                   PERFORM WRITE-ONE
               END-IF
           END-PERFORM.
           CLOSE TURN.
           OPEN I-O TURN.
           MOVE 3 TO T-NUM.
           DELETE TURN.
           MOVE 5 TO T-NUM.
           DELETE TURN.
           CLOSE TURN.
           PERFORM OPEN-BOTH.
       WRITE-ONE.
           MOVE "R" TO T-REC.
           MOVE N (2:1) TO T-REC (2:1).
           WRITE T-REC.
           IF FS NOT = "00"
               DISPLAY "  WRITE " T-NUM " " FS
           END-IF.
      * Records 1 to 6, and TURN alone open, INPUT.
       INPUT-FILE.
           OPEN OUTPUT TURN.
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 6
               MOVE N TO T-NUM
               PERFORM WRITE-ONE
           END-PERFORM.
           CLOSE TURN.
           OPEN INPUT TURN.
      * The other handle empties the file and writes the records of
      * WRITTEN again, each "S" and its number.
       WRITE-AGAIN.
           OPEN OUTPUT TWIN.
           DISPLAY "  OTHER HANDLE OPEN OUTPUT " OS.
           PERFORM VARYING W FROM 1 BY 1
                   UNTIL W > 5 OR W-NUM (W) NOT NUMERIC
                         OR W-NUM (W) = 0
               MOVE W-NUM (W) TO O-NUM
               MOVE "S" TO O-REC
               MOVE O-NUM (2:1) TO O-REC (2:1)
               WRITE O-REC
               DISPLAY "  OTHER HANDLE WRITE " O-NUM " " OS
           END-PERFORM.
           CLOSE TWIN.
       OPEN-BOTH.
           OPEN I-O TURN.
           OPEN I-O TWIN.
       CLOSE-BOTH.
           CLOSE TURN TWIN.

      * Deletes record T-NUM (the one read, or the one START found)
      * through this handle or the other one.
       DELETE-IT.
           IF BY-TWIN = 0
               MOVE T-REC TO O-REC
               DELETE TURN
               MOVE FS TO OS
               MOVE O-REC TO T-REC
           ELSE
               MOVE T-NUM TO O-NUM
               DELETE TWIN
           END-IF.
           DISPLAY "  DELETE " T-NUM " " OS.

       RK.
           MOVE SPACES TO T-REC.
           MOVE N TO T-NUM.
           READ TURN.
           IF FS = "00"
               DISPLAY "  READ " N " " FS " " T-REC " " T-NUM
           ELSE
               DISPLAY "  READ " N " " FS
           END-IF.
       RN.
           MOVE SPACES TO T-REC.
           READ TURN NEXT.
           IF FS = "00"
               DISPLAY "  NEXT " FS " " T-REC " " T-NUM
           ELSE
               DISPLAY "  NEXT " FS
           END-IF.
       RP.
           MOVE SPACES TO T-REC.
           READ TURN PREVIOUS.
           IF FS = "00"
               DISPLAY "  PREVIOUS " FS " " T-REC " " T-NUM
           ELSE
               DISPLAY "  PREVIOUS " FS
           END-IF.
