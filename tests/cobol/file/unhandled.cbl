      * RUN: 1 READ-AT-END BARE
      * RUN: 1 READ-PAST-END BARE
      * RUN: 1 READ-UNOPENED BARE
      * RUN: 1 WRITE-INPUT BARE
      * RUN: 1 REWRITE-UNREAD BARE
      * RUN: 1 OPEN-TWICE BARE
      * RUN: 1 CLOSE-CLOSED BARE
      * RUN: 1 WRITE-DUPLICATE BARE
      * RUN: 1 READ-MISSING BARE
      * RUN: 1 START-MISSING BARE
      * RUN: 1 DELETE-MISSING BARE
      * RUN: 1 REWRITE-MISSING BARE
      * RUN: 1 WRITE-IDX-INPUT BARE
      * RUN: 0 READ-AT-END PHRASE
      * RUN: 1 READ-PAST-END PHRASE
      * RUN: 1 READ-UNOPENED PHRASE
      * RUN: 0 WRITE-DUPLICATE PHRASE
      * RUN: 0 READ-MISSING PHRASE
      * RUN: 0 START-MISSING PHRASE
      * RUN: 0 DELETE-MISSING PHRASE
      * RUN: 0 REWRITE-MISSING PHRASE
      * RUN: 1 WRITE-IDX-INPUT PHRASE
      * RUN: 0 READ-AT-END STATUS
      * RUN: 0 READ-PAST-END STATUS
      * RUN: 0 READ-UNOPENED STATUS
      * RUN: 0 WRITE-INPUT STATUS
      * RUN: 0 REWRITE-UNREAD STATUS
      * RUN: 0 OPEN-TWICE STATUS
      * RUN: 0 CLOSE-CLOSED STATUS
      * RUN: 0 WRITE-DUPLICATE STATUS
      * RUN: 0 READ-MISSING STATUS
      * RUN: 0 START-MISSING STATUS
      * RUN: 0 DELETE-MISSING STATUS
      * RUN: 0 REWRITE-MISSING STATUS
      * RUN: 0 WRITE-IDX-INPUT STATUS
      * RUN: 0 READ-AT-END USE
      * RUN: 0 READ-PAST-END USE
      * RUN: 0 READ-UNOPENED USE
      * RUN: 0 WRITE-INPUT USE
      * RUN: 0 REWRITE-UNREAD USE
      * RUN: 0 OPEN-TWICE USE
      * RUN: 0 CLOSE-CLOSED USE
      * RUN: 0 WRITE-DUPLICATE USE
      * RUN: 0 READ-MISSING USE
      * RUN: 0 START-MISSING USE
      * RUN: 0 DELETE-MISSING USE
      * RUN: 0 REWRITE-MISSING USE
      * RUN: 0 WRITE-IDX-INPUT USE
      * RUN: 0 CHECK
       IDENTIFICATION DIVISION.
       PROGRAM-ID. UNHANDLED.
      * A file statement that fails ends the run when nothing in the
      * program handles the failure: no FILE STATUS item, no USE
      * procedure, and no AT END ("1x") or INVALID KEY ("2x") phrase of
      * the statement; "4x" is handled by FILE STATUS and USE procedures
      * only. Each run is one case with one kind of handler (the
      * arguments): BARE has none, PHRASE the statement's phrase, STATUS
      * a FILE STATUS item, USE a USE procedure for the file. A run that
      * ends writes the file error report to standard error and exits
      * with status 1; the others go on. Each run first adds a record to
      * three logs, a line sequential, a sequential and an indexed file,
      * and leaves them open: the last run (CHECK) shows that the record
      * of every run is in every log, as after STOP RUN. Standard output
      * and exit statuses are cobc's; the report is this runtime's own.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SEQ-BARE ASSIGN TO "unh-seq-bare.dat"
               ORGANIZATION SEQUENTIAL.
           SELECT SEQ-STAT ASSIGN TO "unh-seq-stat.dat"
               ORGANIZATION SEQUENTIAL FILE STATUS IS FS.
           SELECT SEQ-USE ASSIGN TO "unh-seq-use.dat"
               ORGANIZATION SEQUENTIAL.
           SELECT IDX-BARE ASSIGN TO "unh-idx-bare"
               ORGANIZATION INDEXED ACCESS DYNAMIC RECORD KEY IB-KEY.
           SELECT IDX-STAT ASSIGN TO "unh-idx-stat"
               ORGANIZATION INDEXED ACCESS DYNAMIC RECORD KEY IS-KEY
               FILE STATUS IS FS.
           SELECT IDX-USE ASSIGN TO "unh-idx-use"
               ORGANIZATION INDEXED ACCESS DYNAMIC RECORD KEY IU-KEY.
           SELECT OPTIONAL LOG-LINE ASSIGN TO "unh-log.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT OPTIONAL LOG-SEQ ASSIGN TO "unh-log.dat"
               ORGANIZATION SEQUENTIAL.
           SELECT OPTIONAL LOG-IDX ASSIGN TO "unh-log"
               ORGANIZATION INDEXED ACCESS DYNAMIC RECORD KEY LOG-KEY.
       DATA DIVISION.
       FILE SECTION.
       FD SEQ-BARE.
       01 SB-REC PIC X(8).
       FD SEQ-STAT.
       01 SS-REC PIC X(8).
       FD SEQ-USE.
       01 SU-REC PIC X(8).
       FD IDX-BARE.
       01 IB-REC.
          05 IB-KEY PIC X(4).
          05 FILLER PIC X(4).
       FD IDX-STAT.
       01 IS-REC.
          05 IS-KEY PIC X(4).
          05 FILLER PIC X(4).
       FD IDX-USE.
       01 IU-REC.
          05 IU-KEY PIC X(4).
          05 FILLER PIC X(4).
       FD LOG-LINE.
       01 LL-REC PIC X(24).
       FD LOG-SEQ.
       01 LS-REC PIC X(24).
       FD LOG-IDX.
       01 LOG-KEY PIC X(24).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 RUN-NAME.
          05 CASE-NAME PIC X(16).
          05 HANDLER PIC X(8).
       01 LOG-END PIC X VALUE "N".
       PROCEDURE DIVISION.
       DECLARATIVES.
       USE-ERROR SECTION.
           USE AFTER ERROR PROCEDURE ON SEQ-USE IDX-USE.
       USE-REPORT.
           DISPLAY "USE PROCEDURE".
       END DECLARATIVES.
       MAIN SECTION.
       MAIN-PARA.
           DISPLAY 1 UPON ARGUMENT-NUMBER.
           ACCEPT CASE-NAME FROM ARGUMENT-VALUE.
           ACCEPT HANDLER FROM ARGUMENT-VALUE.
           IF CASE-NAME = "CHECK"
               PERFORM SHOW-LOGS
               STOP RUN
           END-IF.
      * Records held in memory by files that are open when the run ends.
           OPEN EXTEND LOG-LINE LOG-SEQ.
           OPEN I-O LOG-IDX.
           WRITE LL-REC FROM RUN-NAME.
           WRITE LS-REC FROM RUN-NAME.
           WRITE LOG-KEY FROM RUN-NAME.
           DISPLAY RUN-NAME.
           EVALUATE HANDLER
           WHEN "BARE" PERFORM BARE-CASES
           WHEN "PHRASE" PERFORM PHRASE-CASES
           WHEN "STATUS" PERFORM STATUS-CASES
           WHEN "USE" PERFORM USE-CASES
           END-EVALUATE.
           DISPLAY "GOING ON".
           STOP RUN.

      * Files with neither FILE STATUS nor a USE procedure.
       BARE-CASES.
           COPY "unhandled.cpy" REPLACING
               THE-SEQ BY SEQ-BARE THE-SEQ-REC BY SB-REC
               THE-IDX BY IDX-BARE THE-IDX-REC BY IB-REC
               THE-IDX-KEY BY IB-KEY
               ==THE-AT-END== BY ==NOT AT END CONTINUE==
               ==THE-INVALID-KEY== BY ==NOT INVALID KEY CONTINUE==.

      * The same with the phrases that take "1x" and "2x".
       PHRASE-CASES.
           COPY "unhandled.cpy" REPLACING
               THE-SEQ BY SEQ-BARE THE-SEQ-REC BY SB-REC
               THE-IDX BY IDX-BARE THE-IDX-REC BY IB-REC
               THE-IDX-KEY BY IB-KEY
               ==THE-AT-END== BY ==AT END DISPLAY "AT END"==
               ==THE-INVALID-KEY== BY ==INVALID KEY DISPLAY "INVALID"==.

       STATUS-CASES.
           COPY "unhandled.cpy" REPLACING
               THE-SEQ BY SEQ-STAT THE-SEQ-REC BY SS-REC
               THE-IDX BY IDX-STAT THE-IDX-REC BY IS-REC
               THE-IDX-KEY BY IS-KEY
               ==THE-AT-END== BY ==NOT AT END CONTINUE==
               ==THE-INVALID-KEY== BY ==NOT INVALID KEY CONTINUE==.
           DISPLAY "STATUS " FS.

       USE-CASES.
           COPY "unhandled.cpy" REPLACING
               THE-SEQ BY SEQ-USE THE-SEQ-REC BY SU-REC
               THE-IDX BY IDX-USE THE-IDX-REC BY IU-REC
               THE-IDX-KEY BY IU-KEY
               ==THE-AT-END== BY ==NOT AT END CONTINUE==
               ==THE-INVALID-KEY== BY ==NOT INVALID KEY CONTINUE==.

      * Every record that the runs before wrote, in each log.
       SHOW-LOGS.
           OPEN INPUT LOG-LINE.
           PERFORM UNTIL LOG-END = "Y"
               READ LOG-LINE
                   AT END MOVE "Y" TO LOG-END
                   NOT AT END DISPLAY "LINE " LL-REC
               END-READ
           END-PERFORM.
           MOVE "N" TO LOG-END.
           OPEN INPUT LOG-SEQ.
           PERFORM UNTIL LOG-END = "Y"
               READ LOG-SEQ
                   AT END MOVE "Y" TO LOG-END
                   NOT AT END DISPLAY "SEQ  " LS-REC
               END-READ
           END-PERFORM.
           MOVE "N" TO LOG-END.
           OPEN INPUT LOG-IDX.
           PERFORM UNTIL LOG-END = "Y"
               READ LOG-IDX NEXT
                   AT END MOVE "Y" TO LOG-END
                   NOT AT END DISPLAY "IDX  " LOG-KEY
               END-READ
           END-PERFORM.
