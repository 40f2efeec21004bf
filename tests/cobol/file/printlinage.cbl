       IDENTIFICATION DIVISION.
       PROGRAM-ID. PRINTLINAGE.
      * A sequential file whose FD has a LINAGE clause is a print file
      * even where no WRITE has ADVANCING: each page is its top margin,
      * the lines of its body and its bottom margin, all line feeds,
      * and each record is written whole with its trailing blanks.
      * LINAGE-COUNTER and END-OF-PAGE (at the footing and on an
      * overflow) are those of any LINAGE file. The file is shown byte
      * by byte.
      * Kept differences: cobc cuts the trailing blanks of each record,
      * and puts H, written AFTER ADVANCING 2 LINES on the page that G
      * ended, on the second line of the page body while its
      * LINAGE-COUNTER says 3; here H is on the third line.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PAGE-FILE ASSIGN TO "pages.txt"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS FS.
           SELECT BYTE-FILE ASSIGN USING BYTE-NAME
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS BYTE-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD PAGE-FILE
           LINAGE IS 3 LINES WITH FOOTING AT 2
               LINES AT TOP 1 LINES AT BOTTOM 2.
       01 PAGE-REC PIC X(3).
       COPY "bytefile.cpy".
       01 COUNTER     PIC 9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT PAGE-FILE
           MOVE "A" TO PAGE-REC PERFORM WRITE-PAGE-REC
           MOVE "B" TO PAGE-REC PERFORM WRITE-PAGE-REC
           MOVE "C" TO PAGE-REC PERFORM WRITE-PAGE-REC
           MOVE "D" TO PAGE-REC PERFORM WRITE-PAGE-REC
           MOVE "E" TO PAGE-REC PERFORM WRITE-PAGE-REC
           MOVE "F" TO PAGE-REC PERFORM WRITE-PAGE-REC
           MOVE "G" TO PAGE-REC
           WRITE PAGE-REC BEFORE ADVANCING PAGE
           PERFORM SHOW-COUNTER
           MOVE "H" TO PAGE-REC
           WRITE PAGE-REC AFTER ADVANCING 2 LINES
               AT END-OF-PAGE DISPLAY PAGE-REC "END OF PAGE"
           END-WRITE
           PERFORM SHOW-COUNTER
           MOVE "I" TO PAGE-REC
           WRITE PAGE-REC AFTER ADVANCING 2 LINES
               AT END-OF-PAGE DISPLAY PAGE-REC "END OF PAGE"
           END-WRITE
           PERFORM SHOW-COUNTER
           CLOSE PAGE-FILE
           DISPLAY "CLOSE " FS
           MOVE "pages.txt" TO BYTE-NAME PERFORM SHOW-BYTES
           STOP RUN.
       WRITE-PAGE-REC.
           WRITE PAGE-REC
               AT END-OF-PAGE DISPLAY PAGE-REC "END OF PAGE"
           END-WRITE
           PERFORM SHOW-COUNTER.
       SHOW-COUNTER.
           MOVE LINAGE-COUNTER TO COUNTER
           DISPLAY PAGE-REC "COUNTER " COUNTER.
       COPY "lsbytes.cpy".
