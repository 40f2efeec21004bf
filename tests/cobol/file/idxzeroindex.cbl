      * STATUS: 1
       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXZEROINDEX.
      * An index file whose bytes have all become zeros, its length
      * unchanged, is there and damaged: OPEN gives "30" in every mode
      * and changes neither file, and without FILE STATUS the file
      * error report gives the reason. An index file that is not empty
      * and not an index (other bytes than the header's) gives "35", as
      * a file of another kind.
      * cobc keeps an indexed file in one file of its own format, not in
      * a pair: the statuses are this runtime's.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IDX ASSIGN TO "idxzero"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS IDX-KEY
               FILE STATUS IS FS.
           SELECT UNCHECKED ASSIGN TO "idxzero"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS U-KEY.
           SELECT PAGES ASSIGN TO "idxzero.index"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS PS.
       DATA DIVISION.
       FILE SECTION.
       FD IDX.
       01 IDX-REC.
          05 IDX-KEY PIC 9(4).
          05 IDX-DATA PIC X(12).
       FD UNCHECKED.
       01 U-REC.
          05 U-KEY PIC 9(4).
          05 U-DATA PIC X(12).
       FD PAGES.
       01 PAGE-REC PIC X(4096).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 PS PIC XX.
       01 PAGE-COUNT PIC 99.
       01 N PIC 9.
       01 FILLING PIC X(4096).
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT IDX
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 3
               MOVE N TO IDX-KEY
               MOVE "RECORD" TO IDX-DATA
               WRITE IDX-REC
           END-PERFORM
           CLOSE IDX
           MOVE ALL LOW-VALUE TO FILLING
           PERFORM FILL-PAGES
           DISPLAY "ZEROED PAGES " PAGE-COUNT
           PERFORM OPEN-ALL-MODES
           MOVE ALL "#" TO FILLING
           PERFORM FILL-PAGES
           DISPLAY "FILLED PAGES " PAGE-COUNT
           PERFORM OPEN-ALL-MODES
           MOVE ALL LOW-VALUE TO FILLING
           PERFORM FILL-PAGES
           OPEN INPUT UNCHECKED
           DISPLAY "NOT REACHED"
           STOP RUN.

      * Every page of the index file becomes the bytes of FILLING.
       FILL-PAGES.
           MOVE 0 TO PAGE-COUNT
           OPEN I-O PAGES
           READ PAGES
           PERFORM UNTIL PS NOT = "00"
               ADD 1 TO PAGE-COUNT
               MOVE FILLING TO PAGE-REC
               REWRITE PAGE-REC
               READ PAGES
           END-PERFORM
           CLOSE PAGES.

       OPEN-ALL-MODES.
           OPEN INPUT IDX
           DISPLAY "OPEN INPUT " FS
           OPEN I-O IDX
           DISPLAY "OPEN I-O " FS
           OPEN EXTEND IDX
           DISPLAY "OPEN EXTEND " FS
           OPEN OUTPUT IDX
           DISPLAY "OPEN OUTPUT " FS.
