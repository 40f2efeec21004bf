       IDENTIFICATION DIVISION.
       PROGRAM-ID. INDEXEDOPS.
      * Random indexed operations: WRITE, READ, REWRITE and DELETE of
      * pseudo-random keys, a quarter of the operations each. The key
      * sequence is a fixed linear congruential one, so both builds do
      * the same work; the counts of each status are printed at the end.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT MASTER ASSIGN TO "bench-master"
               ORGANIZATION IS INDEXED
               ACCESS MODE IS DYNAMIC
               RECORD KEY IS M-KEY
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD MASTER.
       01 M-REC.
          05 M-KEY      PIC 9(9).
          05 M-DATA     PIC X(91).
       WORKING-STORAGE SECTION.
       01 FS            PIC XX.
       01 N             PIC 9(9) COMP VALUE 250000.
       01 I             PIC 9(9) COMP.
       01 SEED          PIC 9(18) COMP.
       01 OK-COUNT      PIC 9(9) COMP VALUE 0.
       01 BAD-COUNT     PIC 9(9) COMP VALUE 0.
       01 SHOWN         PIC Z(8)9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT MASTER
           CLOSE MASTER
           OPEN I-O MASTER
           MOVE 12345 TO SEED
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > N
              PERFORM NEXT-KEY
              MOVE ALL "D" TO M-DATA
              WRITE M-REC
              PERFORM COUNT-STATUS
           END-PERFORM
           MOVE 12345 TO SEED
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > N
              PERFORM NEXT-KEY
              READ MASTER
              PERFORM COUNT-STATUS
              IF FS = "00"
                 MOVE ALL "R" TO M-DATA
                 REWRITE M-REC
                 PERFORM COUNT-STATUS
              END-IF
           END-PERFORM
           MOVE 12345 TO SEED
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > N
              PERFORM NEXT-KEY
              DELETE MASTER
              PERFORM COUNT-STATUS
           END-PERFORM
           CLOSE MASTER
           MOVE OK-COUNT TO SHOWN
           DISPLAY "OK " SHOWN
           MOVE BAD-COUNT TO SHOWN
           DISPLAY "OTHER " SHOWN
           STOP RUN.
       NEXT-KEY.
           COMPUTE SEED = FUNCTION MOD (SEED * 1103515245 + 12345,
                                        2147483648)
           COMPUTE M-KEY = FUNCTION MOD (SEED, 1000000000).
       COUNT-STATUS.
           IF FS = "00"
              ADD 1 TO OK-COUNT
           ELSE
              ADD 1 TO BAD-COUNT
           END-IF.
