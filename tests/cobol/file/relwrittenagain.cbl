       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELWRITTENAGAIN.
      * A reader of a relative file goes on after another handle's
      * OPEN OUTPUT has emptied the file and written other records:
      * READ PREVIOUS gives the nearest record below the number of the
      * record read, READ NEXT the nearest above it, in the file as it
      * now stands, also when the file has become shorter or longer
      * than that number. Each case starts from records 1 to 6, "R"
      * and the number, opened INPUT; the other handle writes "S" and
      * the number.
      * Where cobc differs: its READ PREVIOUS after the file has
      * become shorter than the record read gives "10", and a READ
      * after that one reads on; its first READ PREVIOUS after OPEN
      * reads record 1 (relturns.cbl shows more). The records expected
      * here are the ones that the rule above gives.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT TURN ASSIGN TO "relwrittenagain.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS T-NUM
               FILE STATUS IS FS.
           SELECT TWIN ASSIGN TO "relwrittenagain.dat"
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
      * The numbers that the other handle writes, in order; 00 ends.
       01 WRITTEN PIC X(10).
       01 WRITTEN-NUMBERS REDEFINES WRITTEN.
          05 W-NUM PIC 99 OCCURS 5 TIMES.
       01 W PIC 9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "READ PREVIOUS AFTER READ NEXT, THE FILE SHORTER".
           PERFORM FRESH-FILE.
           PERFORM RN 5 TIMES.
           MOVE "0102" TO WRITTEN.
           PERFORM WRITE-AGAIN.
           PERFORM RP 3 TIMES.
           PERFORM RN.
           CLOSE TURN.

           DISPLAY "READ PREVIOUS AFTER READ PREVIOUS".
           PERFORM FRESH-FILE.
           PERFORM RP 2 TIMES.
           MOVE "0102" TO WRITTEN.
           PERFORM WRITE-AGAIN.
           PERFORM RP.
           PERFORM RN.
           CLOSE TURN.

           DISPLAY "READ PREVIOUS AFTER READ BY NUMBER, OVER A GAP".
           PERFORM FRESH-FILE.
           MOVE 5 TO N.
           PERFORM RK.
           MOVE "0103" TO WRITTEN.
           PERFORM WRITE-AGAIN.
           PERFORM RP 2 TIMES.
           PERFORM RN.
           CLOSE TURN.

           DISPLAY "READ NEXT, THE FILE SHORTER".
           PERFORM FRESH-FILE.
           MOVE 2 TO N.
           PERFORM RK.
           MOVE "01" TO WRITTEN.
           PERFORM WRITE-AGAIN.
           PERFORM RN.
           CLOSE TURN.

           DISPLAY "THE FILE LONGER".
           PERFORM FRESH-FILE.
           PERFORM RN 5 TIMES.
           MOVE "01020708" TO WRITTEN.
           PERFORM WRITE-AGAIN.
           PERFORM RN.
           PERFORM RP.
           PERFORM RN 3 TIMES.
           CLOSE TURN.

           DISPLAY "NO RECORD BELOW".
           PERFORM FRESH-FILE.
           PERFORM RN 5 TIMES.
           MOVE "07" TO WRITTEN.
           PERFORM WRITE-AGAIN.
           PERFORM RP.
           PERFORM RN.
           CLOSE TURN.

           DISPLAY "THE FILE EMPTIED".
           PERFORM FRESH-FILE.
           PERFORM RP 2 TIMES.
           MOVE SPACES TO WRITTEN.
           PERFORM WRITE-AGAIN.
           PERFORM RP.
           CLOSE TURN.
           STOP RUN.

      * Records 1 to 6, each "R" and its number, and TURN open INPUT.
       FRESH-FILE.
           OPEN OUTPUT TURN.
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 6
               MOVE N TO T-NUM
               MOVE "R" TO T-REC
               MOVE N (2:1) TO T-REC (2:1)
               WRITE T-REC
           END-PERFORM.
           CLOSE TURN.
           OPEN INPUT TURN.

      * The other handle empties the file and writes the records of
      * WRITTEN, each "S" and its number.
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
