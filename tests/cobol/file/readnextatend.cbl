       IDENTIFICATION DIVISION.
       PROGRAM-ID. READNEXTATEND.
      * A READ without NEXT of a file in dynamic access, written with AT
      * END or NOT AT END, reads the next record, as other compilers
      * take it: the loops below end at the end of the file. Without
      * those phrases, or with INVALID KEY or KEY IS, it reads by key.
      * The loops stop after five turns, should the end never come.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IDX-FILE ASSIGN TO "readnextatend.dat"
               ORGANIZATION IS INDEXED
               ACCESS MODE IS DYNAMIC
               RECORD KEY IS IDX-KEY
               ALTERNATE RECORD KEY IS IDX-DATA
               FILE STATUS IS FS.
           SELECT REL-FILE ASSIGN TO "readnextatend.rel"
               ORGANIZATION IS RELATIVE
               ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS REL-NO
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD IDX-FILE.
       01 IDX-REC.
          05 IDX-KEY PIC X(4).
          05 IDX-DATA PIC X(4).
       FD REL-FILE.
       01 REL-REC PIC X(4).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 REL-NO PIC 9(4).
       01 TURNS PIC 9.
       01 EOF-FLAG PIC X VALUE "N".
          88 EOF VALUE "Y".
       01 WS-REC PIC X(8).
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT IDX-FILE
           MOVE "0001AAAA" TO IDX-REC
           WRITE IDX-REC
           MOVE "0002BBBB" TO IDX-REC
           WRITE IDX-REC
           CLOSE IDX-FILE

           OPEN INPUT IDX-FILE
           MOVE 0 TO TURNS
           PERFORM UNTIL EOF OR TURNS > 5
               ADD 1 TO TURNS
               READ IDX-FILE AT END SET EOF TO TRUE END-READ
               DISPLAY "STATUS " FS " KEY " IDX-KEY
           END-PERFORM
           CLOSE IDX-FILE

      * INTO and WITH NO LOCK beside the phrases; NOT AT END alone.
           OPEN INPUT IDX-FILE
           MOVE "N" TO EOF-FLAG
           MOVE 0 TO TURNS
           PERFORM UNTIL EOF OR TURNS > 5
               ADD 1 TO TURNS
               READ IDX-FILE RECORD INTO WS-REC WITH NO LOCK
                   AT END SET EOF TO TRUE
                   NOT AT END DISPLAY "INTO " WS-REC
               END-READ
           END-PERFORM
           MOVE "0001" TO IDX-KEY
           START IDX-FILE KEY IS = IDX-KEY
           MOVE 0 TO TURNS
           PERFORM UNTIL FS NOT = "00" OR TURNS > 5
               ADD 1 TO TURNS
               READ IDX-FILE NOT AT END DISPLAY "NOT AT END " IDX-REC
               END-READ
           END-PERFORM
           DISPLAY "AFTER THE LAST " FS

      * By key: no phrase, INVALID KEY, KEY IS with AT END. cobc reads
      * the next record for the last one too (here status 10: the READ
      * before it failed) and runs its AT END; KEY IS asks for a read by
      * that key, so it is one, and AT END never runs.
           MOVE "0002" TO IDX-KEY
           READ IDX-FILE
           DISPLAY "BY KEY " FS " " IDX-REC
           MOVE "0009" TO IDX-KEY
           READ IDX-FILE INVALID KEY DISPLAY "BY KEY 0009 " FS
           END-READ
           MOVE "AAAA" TO IDX-DATA
           READ IDX-FILE KEY IS IDX-DATA AT END DISPLAY "NEVER"
           END-READ
           DISPLAY "BY KEY IS " FS " " IDX-REC
           CLOSE IDX-FILE

      * A relative file: the RELATIVE KEY follows the records read.
           OPEN OUTPUT REL-FILE
           MOVE 1 TO REL-NO
           MOVE "R1" TO REL-REC
           WRITE REL-REC
           MOVE 3 TO REL-NO
           MOVE "R3" TO REL-REC
           WRITE REL-REC
           CLOSE REL-FILE
           OPEN INPUT REL-FILE
           MOVE "N" TO EOF-FLAG
           MOVE 0 TO TURNS
           PERFORM UNTIL EOF OR TURNS > 5
               ADD 1 TO TURNS
               READ REL-FILE AT END SET EOF TO TRUE END-READ
               DISPLAY "RELATIVE " FS " " REL-NO " " REL-REC
           END-PERFORM
           MOVE 1 TO REL-NO
           READ REL-FILE
           DISPLAY "RELATIVE BY KEY " FS " " REL-NO " " REL-REC
           CLOSE REL-FILE
           STOP RUN.
