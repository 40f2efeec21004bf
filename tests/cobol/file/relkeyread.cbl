      * RUN: 0 PHRASE
      * RUN: 0 STATUS
      * RUN: 0 USE
      * RUN: 1 BARE
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELKEYREAD.
      * A sequential READ of a relative file whose next record has a
      * number with more digits than the RELATIVE KEY item holds is the
      * at end condition "14": AT END runs, NOT AT END does not; without
      * an AT END phrase the USE procedure runs, and with no handler at
      * all (no FILE STATUS, no USE procedure, no AT END) the run ends
      * with the file error report. The record area holds the record
      * and the key its number cut, as cobc leaves them. The file holds
      * eleven records; the key has one digit. Each run (its argument)
      * reads through a SELECT with one kind of handler.
      * Where cobc differs: after "14" a READ NEXT gives "46", as after
      * any at end condition (cobc gives "14" again). The report of the
      * BARE run is this runtime's own.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT REL-OUT ASSIGN TO "relkeyread.rel"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL.
           SELECT REL-PHRASE ASSIGN TO "relkeyread.rel"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL
               RELATIVE KEY IS RK.
           SELECT REL-STAT ASSIGN TO "relkeyread.rel"
               ORGANIZATION IS RELATIVE ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS RK FILE STATUS IS FS.
           SELECT REL-USE ASSIGN TO "relkeyread.rel"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL
               RELATIVE KEY IS RK.
           SELECT REL-BARE ASSIGN TO "relkeyread.rel"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL
               RELATIVE KEY IS RK.
       DATA DIVISION.
       FILE SECTION.
       FD REL-OUT.
       01 OUT-REC PIC XX.
       FD REL-PHRASE.
       01 PHRASE-REC PIC XX.
       FD REL-STAT.
       01 STAT-REC PIC XX.
       FD REL-USE.
       01 USE-REC PIC XX.
       FD REL-BARE.
       01 BARE-REC PIC XX.
       WORKING-STORAGE SECTION.
       01 RK PIC 9.
       01 FS PIC XX.
       01 N PIC 99.
       01 CASE-NAME PIC X(8).
       PROCEDURE DIVISION.
       DECLARATIVES.
       USE-ERRORS SECTION.
           USE AFTER ERROR PROCEDURE ON REL-USE.
       SHOW-USE.
           DISPLAY "USE PROCEDURE: " USE-REC " KEY " RK.
       END DECLARATIVES.
       MAIN SECTION.
       MAIN-PARA.
           DISPLAY 1 UPON ARGUMENT-NUMBER.
           ACCEPT CASE-NAME FROM ARGUMENT-VALUE.
           DISPLAY CASE-NAME.
           OPEN OUTPUT REL-OUT.
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 11
               MOVE N TO OUT-REC
               WRITE OUT-REC
           END-PERFORM.
           CLOSE REL-OUT.
           EVALUATE CASE-NAME
               WHEN "PHRASE" PERFORM READ-WITH-PHRASES
               WHEN "STATUS" PERFORM READ-WITH-STATUS
               WHEN "USE" PERFORM READ-WITH-USE
               WHEN "BARE" PERFORM READ-BARE
           END-EVALUATE.
           DISPLAY "GOING ON".
           STOP RUN.

       READ-WITH-PHRASES.
           OPEN INPUT REL-PHRASE.
           MOVE SPACES TO CASE-NAME.
           PERFORM UNTIL CASE-NAME = "END"
               READ REL-PHRASE
                   AT END
                       DISPLAY "AT END: " PHRASE-REC " KEY " RK
                       MOVE "END" TO CASE-NAME
                   NOT AT END
                       DISPLAY "READ " PHRASE-REC " KEY " RK
               END-READ
           END-PERFORM.
           CLOSE REL-PHRASE.

      * READ NEXT in dynamic access: after "14" no next record, until
      * a random READ sets the position again.
       READ-WITH-STATUS.
           OPEN INPUT REL-STAT.
           MOVE 8 TO RK.
           START REL-STAT KEY IS NOT LESS THAN RK.
           PERFORM 4 TIMES
               READ REL-STAT NEXT
               DISPLAY "READ NEXT " FS " " STAT-REC " KEY " RK
           END-PERFORM.
           MOVE 3 TO RK.
           READ REL-STAT.
           DISPLAY "READ " FS " " STAT-REC " KEY " RK.
           READ REL-STAT NEXT.
           DISPLAY "READ NEXT " FS " " STAT-REC " KEY " RK.
           CLOSE REL-STAT.

       READ-WITH-USE.
           OPEN INPUT REL-USE.
           PERFORM 10 TIMES
               READ REL-USE
                   NOT AT END DISPLAY "READ " USE-REC " KEY " RK
               END-READ
           END-PERFORM.
           CLOSE REL-USE.

       READ-BARE.
           OPEN INPUT REL-BARE.
           PERFORM 10 TIMES
               READ REL-BARE
               DISPLAY "READ " BARE-REC " KEY " RK
           END-PERFORM.
           CLOSE REL-BARE.
