       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXOLDINDEX.
      * An index file put back from an older copy beside its data file,
      * which has changed since, with no writer at work and the pair
      * closed cleanly: the index does not describe the data file, and
      * OPEN builds it anew from the data file (once, saying so on
      * standard error), as after a writer that stopped before CLOSE.
      * No record is lost, no WRITE goes over a record, and a key is
      * never in the file twice. First the data file grew by a record
      * (it is longer than the index knows); then it kept its length
      * (a record deleted, and its slot given to the next one written);
      * then OPEN INPUT finds the older index.
      * cobc keeps an indexed file in one file of its own format, not in
      * a pair: the statuses are this runtime's.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IDX ASSIGN TO "idxold"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS IDX-KEY
               ALTERNATE RECORD KEY IS IDX-ALT WITH DUPLICATES
               FILE STATUS IS FS.
           SELECT PAGES ASSIGN TO "idxold.index"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS PS.
           SELECT SAVED ASSIGN TO "idxold.saved"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS SS.
       DATA DIVISION.
       FILE SECTION.
       FD IDX.
       01 IDX-REC.
          05 IDX-KEY PIC 9(4).
          05 IDX-ALT PIC X.
          05 IDX-DATA PIC X(11).
       FD PAGES.
       01 PAGE-REC PIC X(4096).
       FD SAVED.
       01 SAVED-REC PIC X(4096).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 PS PIC XX.
       01 SS PIC XX.
       01 N PIC 9.
       01 CONTENTS PIC X(60).
       01 PTR PIC 99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "THE DATA FILE GROWS"
           OPEN OUTPUT IDX
           MOVE 1 TO IDX-KEY
           PERFORM WRITE-ONE
           MOVE 2 TO IDX-KEY
           PERFORM WRITE-ONE
           CLOSE IDX
           PERFORM SAVE-INDEX
           OPEN I-O IDX
           MOVE 3 TO IDX-KEY
           PERFORM WRITE-ONE
           DISPLAY "WRITE 3 " FS
           CLOSE IDX
           PERFORM RESTORE-INDEX
           OPEN I-O IDX
           DISPLAY "OPEN I-O " FS
           MOVE 3 TO IDX-KEY
           READ IDX
           DISPLAY "READ 3 " FS " " IDX-DATA
           MOVE 3 TO IDX-KEY
           PERFORM WRITE-ONE
           DISPLAY "WRITE 3 " FS
           MOVE 4 TO IDX-KEY
           PERFORM WRITE-ONE
           DISPLAY "WRITE 4 " FS
           CLOSE IDX
           PERFORM SHOW-FILE

           DISPLAY "THE DATA FILE KEEPS ITS LENGTH"
           PERFORM SAVE-INDEX
           OPEN I-O IDX
           MOVE 2 TO IDX-KEY
           DELETE IDX
           DISPLAY "DELETE 2 " FS
           MOVE 5 TO IDX-KEY
           PERFORM WRITE-ONE
           DISPLAY "WRITE 5 " FS
           CLOSE IDX
           PERFORM RESTORE-INDEX
           OPEN I-O IDX
           DISPLAY "OPEN I-O " FS
           MOVE 2 TO IDX-KEY
           READ IDX
           DISPLAY "READ 2 " FS
           MOVE 5 TO IDX-KEY
           PERFORM WRITE-ONE
           DISPLAY "WRITE 5 " FS
           MOVE 6 TO IDX-KEY
           PERFORM WRITE-ONE
           DISPLAY "WRITE 6 " FS
           CLOSE IDX
           PERFORM SHOW-FILE

           DISPLAY "OPEN INPUT FINDS THE OLDER INDEX"
           PERFORM SAVE-INDEX
           OPEN I-O IDX
           MOVE 7 TO IDX-KEY
           PERFORM WRITE-ONE
           CLOSE IDX
           PERFORM RESTORE-INDEX
           PERFORM SHOW-FILE
           PERFORM SHOW-FILE
           STOP RUN.

       WRITE-ONE.
           MOVE "A" TO IDX-ALT
           MOVE SPACES TO IDX-DATA
           STRING "RECORD " IDX-KEY DELIMITED BY SIZE INTO IDX-DATA
           WRITE IDX-REC.

       SAVE-INDEX.
           OPEN INPUT PAGES
           OPEN OUTPUT SAVED
           READ PAGES
           PERFORM UNTIL PS NOT = "00"
               WRITE SAVED-REC FROM PAGE-REC
               READ PAGES
           END-PERFORM
           CLOSE PAGES SAVED.

       RESTORE-INDEX.
           OPEN INPUT SAVED
           OPEN OUTPUT PAGES
           READ SAVED
           PERFORM UNTIL SS NOT = "00"
               WRITE PAGE-REC FROM SAVED-REC
               READ SAVED
           END-PERFORM
           CLOSE PAGES SAVED.

      * A reader's OPEN, then the records along the prime key and along
      * the alternate key.
       SHOW-FILE.
           OPEN INPUT IDX
           DISPLAY "OPEN INPUT " FS
           MOVE SPACES TO CONTENTS
           MOVE 1 TO PTR
           PERFORM UNTIL FS NOT = "00"
               READ IDX NEXT
               IF FS = "00"
                   STRING IDX-KEY " " DELIMITED BY SIZE
                          INTO CONTENTS WITH POINTER PTR
               END-IF
           END-PERFORM
           DISPLAY "  " CONTENTS(1:PTR) FS
           MOVE LOW-VALUE TO IDX-ALT
           START IDX KEY IS NOT LESS THAN IDX-ALT
           MOVE SPACES TO CONTENTS
           MOVE 1 TO PTR
           PERFORM UNTIL FS NOT = "00"
               READ IDX NEXT
               IF FS = "00"
                   STRING IDX-KEY " " DELIMITED BY SIZE
                          INTO CONTENTS WITH POINTER PTR
               END-IF
           END-PERFORM
           DISPLAY "  " CONTENTS(1:PTR) FS
           CLOSE IDX.
