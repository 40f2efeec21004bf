       IDENTIFICATION DIVISION.
       PROGRAM-ID. LINAGEPAGES.
      * The pages of a line sequential file with LINAGE: each page is
      * its top margin, the lines of its body and its bottom margin,
      * the first page too, however the page ends. The file is read
      * back line by line.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PAGE-FILE ASSIGN TO "pages.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD PAGE-FILE
           LINAGE IS 4 LINES WITH FOOTING AT 4
               LINES AT TOP 2 LINES AT BOTTOM 1.
       01 PAGE-LINE PIC X(8).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 N PIC 99.
       01 LINE-NUMBER PIC 99 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT PAGE-FILE.
      * A full page.
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 4
               MOVE "FULL" TO PAGE-LINE
               WRITE PAGE-LINE
                   AT END-OF-PAGE DISPLAY "END OF PAGE AT FULL " N
               END-WRITE
           END-PERFORM.
      * A page left on its second line.
           MOVE "ONE" TO PAGE-LINE.
           WRITE PAGE-LINE.
           MOVE "TWO" TO PAGE-LINE.
           WRITE PAGE-LINE BEFORE ADVANCING 3 LINES
               AT END-OF-PAGE DISPLAY "END OF PAGE AT TWO".
      * A page ended by PAGE.
           MOVE "THREE" TO PAGE-LINE.
           WRITE PAGE-LINE BEFORE ADVANCING PAGE.
           MOVE "FOUR" TO PAGE-LINE.
           WRITE PAGE-LINE BEFORE ADVANCING 2 LINES.
           MOVE LINAGE-COUNTER TO N.
           DISPLAY "COUNTER " N.
           CLOSE PAGE-FILE.
           OPEN INPUT PAGE-FILE.
           PERFORM UNTIL FS NOT = "00"
               READ PAGE-FILE
               IF FS = "00"
                   ADD 1 TO LINE-NUMBER
                   DISPLAY LINE-NUMBER " [" PAGE-LINE "]"
               END-IF
           END-PERFORM.
           CLOSE PAGE-FILE.
           STOP RUN.
