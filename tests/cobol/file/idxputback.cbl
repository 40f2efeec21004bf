       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXPUTBACK.
      * Pairs put back from copies, closed cleanly, where the index is
      * not the one of the data file beside it. First the data file is
      * copied while a program has the pair open I-O (after it wrote a
      * record), the program goes on (a DELETE, and a WRITE that takes
      * the freed slot, so that the data file keeps its length) and
      * closes, and the copy is put back beside the index that CLOSE
      * left. Then a pair is put back from a copy and written again by
      * one session, as it had been before it was put back, and the
      * index of that earlier session is put beside it. Each time OPEN
      * builds the index anew from the data file (saying so on standard
      * error): READ finds the records the data file holds, and a WRITE
      * of one of their keys gives 22, never a second record of it.
      * cobc keeps an indexed file in one file of its own format, not in
      * a pair: the statuses are this runtime's.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IDX ASSIGN TO "idxput"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS IDX-KEY
               FILE STATUS IS FS.
      * The data file, slot by slot (the record and its word).
           SELECT SLOTS ASSIGN TO "idxput.data"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS SS.
           SELECT SAVED-SLOTS ASSIGN TO "idxput.saveddata"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS SS.
           SELECT PAGES ASSIGN TO "idxput.index"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS PS.
           SELECT SAVED-PAGES ASSIGN TO "idxput.savedindex"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS PS.
           SELECT EARLIER-PAGES ASSIGN TO "idxput.earlierindex"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS PS.
       DATA DIVISION.
       FILE SECTION.
       FD IDX.
       01 IDX-REC.
          05 IDX-KEY PIC 9(4).
          05 IDX-DATA PIC X(12).
       FD SLOTS.
       01 SLOT-REC PIC X(20).
       FD SAVED-SLOTS.
       01 SAVED-SLOT-REC PIC X(20).
       FD PAGES.
       01 PAGE-REC PIC X(4096).
       FD SAVED-PAGES.
       01 SAVED-PAGE-REC PIC X(4096).
       FD EARLIER-PAGES.
       01 EARLIER-PAGE-REC PIC X(4096).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 SS PIC XX.
       01 PS PIC XX.
       01 CONTENTS PIC X(60).
       01 PTR PIC 99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "A DATA FILE COPIED DURING A SESSION"
           OPEN OUTPUT IDX
           MOVE 1 TO IDX-KEY
           PERFORM WRITE-ONE
           MOVE 2 TO IDX-KEY
           PERFORM WRITE-ONE
           MOVE 3 TO IDX-KEY
           PERFORM WRITE-ONE
           CLOSE IDX
           OPEN I-O IDX
           MOVE 4 TO IDX-KEY
           PERFORM WRITE-ONE
           PERFORM SAVE-DATA
           MOVE 2 TO IDX-KEY
           DELETE IDX
           DISPLAY "DELETE 2 " FS
           MOVE 5 TO IDX-KEY
           PERFORM WRITE-ONE
           DISPLAY "WRITE 5 " FS
           CLOSE IDX
           PERFORM RESTORE-DATA
           PERFORM CHECK-PAIR

           DISPLAY "A PAIR PUT BACK AND WRITTEN AGAIN"
           OPEN OUTPUT IDX
           MOVE 1 TO IDX-KEY
           PERFORM WRITE-ONE
           MOVE 2 TO IDX-KEY
           PERFORM WRITE-ONE
           MOVE 3 TO IDX-KEY
           PERFORM WRITE-ONE
           MOVE 4 TO IDX-KEY
           PERFORM WRITE-ONE
           CLOSE IDX
           PERFORM SAVE-DATA
           PERFORM SAVE-INDEX
           OPEN I-O IDX
           MOVE 2 TO IDX-KEY
           DELETE IDX
           DISPLAY "DELETE 2 " FS
           CLOSE IDX
           PERFORM KEEP-EARLIER-INDEX
           PERFORM RESTORE-DATA
           PERFORM RESTORE-INDEX
           OPEN I-O IDX
           MOVE 5 TO IDX-KEY
           PERFORM WRITE-ONE
           DISPLAY "WRITE 5 " FS
           CLOSE IDX
           PERFORM PUT-BACK-EARLIER-INDEX
           PERFORM CHECK-PAIR
           STOP RUN.

       WRITE-ONE.
           MOVE SPACES TO IDX-DATA
           STRING "RECORD " IDX-KEY DELIMITED BY SIZE INTO IDX-DATA
           WRITE IDX-REC.

      * The records 2 and 5, a WRITE of 2, and what the file holds.
       CHECK-PAIR.
           OPEN I-O IDX
           DISPLAY "OPEN I-O " FS
           MOVE 2 TO IDX-KEY
           READ IDX
           DISPLAY "READ 2 " FS " " IDX-DATA
           MOVE 5 TO IDX-KEY
           READ IDX
           DISPLAY "READ 5 " FS
           MOVE 2 TO IDX-KEY
           PERFORM WRITE-ONE
           DISPLAY "WRITE 2 " FS
           CLOSE IDX
           OPEN INPUT IDX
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

       SAVE-DATA.
           OPEN INPUT SLOTS
           OPEN OUTPUT SAVED-SLOTS
           READ SLOTS
           PERFORM UNTIL SS NOT = "00"
               WRITE SAVED-SLOT-REC FROM SLOT-REC
               READ SLOTS
           END-PERFORM
           CLOSE SLOTS SAVED-SLOTS.

       RESTORE-DATA.
           OPEN INPUT SAVED-SLOTS
           OPEN OUTPUT SLOTS
           READ SAVED-SLOTS
           PERFORM UNTIL SS NOT = "00"
               WRITE SLOT-REC FROM SAVED-SLOT-REC
               READ SAVED-SLOTS
           END-PERFORM
           CLOSE SLOTS SAVED-SLOTS.

       SAVE-INDEX.
           OPEN INPUT PAGES
           OPEN OUTPUT SAVED-PAGES
           READ PAGES
           PERFORM UNTIL PS NOT = "00"
               WRITE SAVED-PAGE-REC FROM PAGE-REC
               READ PAGES
           END-PERFORM
           CLOSE PAGES SAVED-PAGES.

       RESTORE-INDEX.
           OPEN INPUT SAVED-PAGES
           OPEN OUTPUT PAGES
           READ SAVED-PAGES
           PERFORM UNTIL PS NOT = "00"
               WRITE PAGE-REC FROM SAVED-PAGE-REC
               READ SAVED-PAGES
           END-PERFORM
           CLOSE PAGES SAVED-PAGES.

       KEEP-EARLIER-INDEX.
           OPEN INPUT PAGES
           OPEN OUTPUT EARLIER-PAGES
           READ PAGES
           PERFORM UNTIL PS NOT = "00"
               WRITE EARLIER-PAGE-REC FROM PAGE-REC
               READ PAGES
           END-PERFORM
           CLOSE PAGES EARLIER-PAGES.

       PUT-BACK-EARLIER-INDEX.
           OPEN INPUT EARLIER-PAGES
           OPEN OUTPUT PAGES
           READ EARLIER-PAGES
           PERFORM UNTIL PS NOT = "00"
               WRITE PAGE-REC FROM EARLIER-PAGE-REC
               READ EARLIER-PAGES
           END-PERFORM
           CLOSE PAGES EARLIER-PAGES.
