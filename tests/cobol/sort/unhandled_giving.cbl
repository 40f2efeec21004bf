      * RUN: 0 STATUS
      * RUN: 1 BARE
      * RUN: 0 CHECK
       IDENTIFICATION DIVISION.
       PROGRAM-ID. UNHANDLED-GIVING.
      * A WRITE to a GIVING file that fails ends the run when the file
      * has neither FILE STATUS nor a USE procedure: here a record whose
      * prime key is not above the last one given ("21"). Every record
      * given before it is in the file, and the log file, still open,
      * keeps its record (the CHECK run shows them); with FILE STATUS
      * the SORT gives the records after it and the program goes on.
      * cobc goes on silently in both cases (GOING ON and status 0 after
      * BARE): this output, status and report are ours.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-FILE ASSIGN TO "ung-in.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT OUT-BARE ASSIGN TO "ung-out-bare"
               ORGANIZATION INDEXED ACCESS SEQUENTIAL
               RECORD KEY OB-KEY.
           SELECT OUT-STAT ASSIGN TO "ung-out-stat"
               ORGANIZATION INDEXED ACCESS SEQUENTIAL
               RECORD KEY OS-KEY FILE STATUS IS FS.
           SELECT LOG-FILE ASSIGN TO "ung-log.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT SORT-WORK ASSIGN TO "ung-work".
       DATA DIVISION.
       FILE SECTION.
       FD IN-FILE.
       01 IN-REC PIC X(8).
       FD OUT-BARE.
       01 OB-REC.
          05 OB-KEY PIC X(4).
          05 FILLER PIC X(4).
       FD OUT-STAT.
       01 OS-REC.
          05 OS-KEY PIC X(4).
          05 FILLER PIC X(4).
       FD LOG-FILE.
       01 LOG-REC PIC X(20).
       SD SORT-WORK.
       01 SORT-REC.
          05 SORT-KEY PIC X(4).
          05 SORT-DATA PIC X(4).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 CASE-NAME PIC X(8).
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY 1 UPON ARGUMENT-NUMBER.
           ACCEPT CASE-NAME FROM ARGUMENT-VALUE.
           IF CASE-NAME = "CHECK"
               PERFORM SHOW-FILES
               STOP RUN
           END-IF.
           OPEN OUTPUT IN-FILE.
           MOVE "B002BBBB" TO IN-REC.
           WRITE IN-REC.
           MOVE "A001AAAA" TO IN-REC.
           WRITE IN-REC.
           MOVE "B002CCCC" TO IN-REC.
           WRITE IN-REC.
           CLOSE IN-FILE.
           OPEN OUTPUT LOG-FILE.
           MOVE "LOGGED BEFORE SORT" TO LOG-REC.
           WRITE LOG-REC.
           DISPLAY CASE-NAME.
           IF CASE-NAME = "BARE"
               SORT SORT-WORK ON ASCENDING KEY SORT-KEY
                   USING IN-FILE GIVING OUT-BARE
           ELSE
               SORT SORT-WORK ON ASCENDING KEY SORT-KEY
                   USING IN-FILE GIVING OUT-STAT
           END-IF.
           DISPLAY "GOING ON".
           STOP RUN.

      * The log and the records the GIVING file took.
       SHOW-FILES.
           OPEN INPUT LOG-FILE.
           READ LOG-FILE AT END MOVE SPACES TO LOG-REC.
           DISPLAY "LOG " LOG-REC.
           OPEN INPUT OUT-BARE.
           MOVE "GIVEN" TO CASE-NAME.
           PERFORM UNTIL CASE-NAME = "END"
               READ OUT-BARE
                   AT END MOVE "END" TO CASE-NAME
                   NOT AT END DISPLAY "GIVEN " OB-REC
               END-READ
           END-PERFORM.
