       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXEMPTYDATA.
      * A data file emptied beside its index (put back from an empty
      * copy, or cut by another program), the pair closed cleanly: the
      * index lists records that the data file no longer holds. OPEN
      * builds the index anew from the data file (saying so on standard
      * error), so the file is empty: a READ finds nothing, and a WRITE
      * is the one record of the file. First for OPEN I-O, then for OPEN
      * INPUT.
      * cobc keeps an indexed file in one file of its own format, not in
      * a pair: the statuses are this runtime's.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IDX ASSIGN TO "idxempty"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS IDX-KEY
               ALTERNATE RECORD KEY IS IDX-ALT WITH DUPLICATES
               FILE STATUS IS FS.
           SELECT DATA-FILE ASSIGN TO "idxempty.data"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS DS.
       DATA DIVISION.
       FILE SECTION.
       FD IDX.
       01 IDX-REC.
          05 IDX-KEY PIC 9(4).
          05 IDX-ALT PIC X.
          05 IDX-DATA PIC X(11).
       FD DATA-FILE.
       01 DATA-REC PIC X(20).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 DS PIC XX.
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "OPEN I-O"
           PERFORM FILL-AND-EMPTY
           OPEN I-O IDX
           DISPLAY "OPEN " FS
           MOVE 2 TO IDX-KEY
           READ IDX
           DISPLAY "READ 2 " FS
           MOVE "B" TO IDX-ALT
           MOVE "NEW" TO IDX-DATA
           WRITE IDX-REC
           DISPLAY "WRITE 2 " FS
           PERFORM LIST-ALL
           CLOSE IDX
           DISPLAY "CLOSE " FS
           OPEN INPUT IDX
           PERFORM LIST-ALL
           CLOSE IDX
           DISPLAY "OPEN INPUT"
           PERFORM FILL-AND-EMPTY
           OPEN INPUT IDX
           DISPLAY "OPEN " FS
           MOVE 3 TO IDX-KEY
           READ IDX
           DISPLAY "READ 3 " FS
           PERFORM LIST-ALL
           CLOSE IDX
           STOP RUN.
       FILL-AND-EMPTY.
           OPEN OUTPUT IDX
           PERFORM VARYING IDX-KEY FROM 1 BY 1 UNTIL IDX-KEY > 3
               MOVE "A" TO IDX-ALT
               MOVE "OLD" TO IDX-DATA
               WRITE IDX-REC
           END-PERFORM
           CLOSE IDX
           OPEN OUTPUT DATA-FILE
           CLOSE DATA-FILE
           DISPLAY "EMPTIED " DS.
       LIST-ALL.
           MOVE 0 TO IDX-KEY
           START IDX KEY >= IDX-KEY
           DISPLAY "START " FS
           PERFORM UNTIL FS NOT = "00"
               READ IDX NEXT
               IF FS = "00"
                   DISPLAY "  " IDX-REC
               ELSE
                   DISPLAY "READ NEXT " FS
               END-IF
           END-PERFORM
           MOVE "A" TO IDX-ALT
           START IDX KEY >= IDX-ALT
           DISPLAY "START ALT " FS.
