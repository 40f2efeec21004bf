       IDENTIFICATION DIVISION..
       PROGRAM-ID. REDUNDANT-PERIODS..
      * Separator periods written twice, and periods standing alone,
      * as programs written for other compilers have them: each such
      * period is ignored (with a warning under -W) and nothing else
      * changes. A paragraph whose body is a lone period is empty: a
      * PERFORM of it returns at once.
       ENVIRONMENT DIVISION..
       CONFIGURATION SECTION..
       SOURCE-COMPUTER. ANY-MACHINE..
       INPUT-OUTPUT SECTION..
       FILE-CONTROL..
           SELECT WORK-FILE ASSIGN TO "redundant_periods.tmp"
               ORGANIZATION IS LINE SEQUENTIAL..
           SELECT SORT-FILE ASSIGN TO "redundant_periods.srt"...
       DATA DIVISION..
       FILE SECTION..
       FD  WORK-FILE..
       01  WORK-REC            PIC X(5) DISPLAY..
       SD  SORT-FILE..
       01  SORT-REC            PIC X(5).
           .
       WORKING-STORAGE SECTION..
       01  WS-TEXT             PIC X(3) VALUE "ABC"..
       01  WS-GROUP..
           05  WS-NUM          PIC 9V9 VALUE 1.5..
               88  WS-ONE-FIVE VALUE 1.5..
           .
           05  WS-COUNT        PIC 9 VALUE 0. .
       77  WS-LAST             PIC X(4) VALUE "LAST"..
       PROCEDURE DIVISION..
           .
       DECLARATIVES..
       FILE-ERRORS SECTION..
           USE AFTER STANDARD ERROR PROCEDURE ON WORK-FILE..
       FILE-ERRORS-PARA..
           DISPLAY "FILE ERROR"..
       END DECLARATIVES..
       MAIN SECTION..
       MAIN-PARA..
           DISPLAY WS-TEXT..
           DISPLAY WS-TEXT " " WS-COUNT...
           .
           IF WS-ONE-FIVE DISPLAY "ONE-FIVE"..
           PERFORM EMPTY-PARA
           DISPLAY "AFTER EMPTY-PARA".
           .
           PERFORM EMPTY-PARA THRU COUNTING
           PERFORM COUNTING 3 TIMES
           DISPLAY "COUNT " WS-COUNT.
           .
           .
           PERFORM FILE-WORK
           CALL "NESTED-PERIODS"
           DISPLAY WS-LAST..
           STOP RUN..
       EMPTY-PARA.
           .
       COUNTING.
           ADD 1 TO WS-COUNT..
       FILE-WORK SECTION..
           .
       FILE-WORK-PARA.
           OPEN OUTPUT WORK-FILE..
           WRITE WORK-REC FROM "DATA"..
           CLOSE WORK-FILE..
           OPEN INPUT WORK-FILE
           READ WORK-FILE..
           DISPLAY "READ " WORK-REC..
           CLOSE WORK-FILE..
       FILE-WORK-END.
           .

       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTED-PERIODS..
       DATA DIVISION..
       WORKING-STORAGE SECTION..
       01  NESTED-TEXT         PIC X(6) VALUE "NESTED"..
       PROCEDURE DIVISION..
       NESTED-PARA..
           DISPLAY NESTED-TEXT..
           .
           PERFORM NESTED-EMPTY
           GOBACK..
       NESTED-EMPTY.
           .
       END PROGRAM NESTED-PERIODS..
       END PROGRAM REDUNDANT-PERIODS..
