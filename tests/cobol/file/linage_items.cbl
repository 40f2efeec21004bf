       IDENTIFICATION DIVISION.
       PROGRAM-ID. LINAGE-ITEMS.
      * LINAGE, FOOTING, TOP and BOTTOM given by data items are read at
      * OPEN and again at every page change, an overflow or ADVANCING
      * PAGE: items changed on a page set the next one, whose top
      * margin is the new one while the ending page keeps its bottom
      * margin. A contained program tests LINAGE-COUNTER without a file
      * name: it is the counter of the container's GLOBAL file (cobc
      * refuses it there; this is its output with LINAGE-COUNTER OF
      * PRINT-FILE).
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRINT-FILE ASSIGN TO "linageitems.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD PRINT-FILE IS GLOBAL
           LINAGE IS PAGE-LINES LINES WITH FOOTING AT FOOT-LINE
               LINES AT TOP TOP-LINES LINES AT BOTTOM BOTTOM-LINES.
       01 PRINT-LINE PIC X(8).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 PAGE-LINES PIC 99 VALUE 8.
       01 FOOT-LINE PIC 99 VALUE 7.
       01 TOP-LINES PIC 99 VALUE 1.
       01 BOTTOM-LINES PIC 99 VALUE 1.
       01 N PIC 99.
       01 LINE-NUMBER PIC 99 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT PRINT-FILE.
      * Changed on the first page: they set the second.
           MOVE 3 TO PAGE-LINES.
           MOVE 2 TO FOOT-LINE.
           MOVE 2 TO TOP-LINES.
           MOVE 0 TO BOTTOM-LINES.
           PERFORM WRITE-NUMBER VARYING N FROM 1 BY 1 UNTIL N > 11.
      * Changed again: ADVANCING PAGE starts a page of the new size.
           MOVE 4 TO PAGE-LINES.
           MOVE 4 TO FOOT-LINE.
           MOVE 0 TO TOP-LINES.
           MOVE 1 TO BOTTOM-LINES.
           MOVE 12 TO N.
           MOVE "PAGED" TO PRINT-LINE.
           WRITE PRINT-LINE BEFORE ADVANCING PAGE
               AT END-OF-PAGE DISPLAY "END OF PAGE AT PAGED".
           CALL "SHOW-COUNTER" USING N.
           PERFORM WRITE-NUMBER VARYING N FROM 13 BY 1 UNTIL N > 17.
           CLOSE PRINT-FILE.
           OPEN INPUT PRINT-FILE.
           PERFORM UNTIL FS NOT = "00"
               READ PRINT-FILE
               IF FS = "00"
                   ADD 1 TO LINE-NUMBER
                   DISPLAY LINE-NUMBER " [" PRINT-LINE "]"
               END-IF
           END-PERFORM.
           CLOSE PRINT-FILE.
           STOP RUN.

       WRITE-NUMBER.
           MOVE N TO PRINT-LINE.
           WRITE PRINT-LINE
               AT END-OF-PAGE DISPLAY "END OF PAGE AT " N.
           CALL "SHOW-COUNTER" USING N.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. SHOW-COUNTER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SHOWN PIC 99.
       LINKAGE SECTION.
       01 WRITTEN PIC 99.
       PROCEDURE DIVISION USING WRITTEN.
       SHOW-PARA.
           MOVE LINAGE-COUNTER TO SHOWN.
           DISPLAY "LINE " WRITTEN " COUNTER " SHOWN.
           IF LINAGE-COUNTER = 1 DISPLAY "NEW PAGE".
           EXIT PROGRAM.
       END PROGRAM SHOW-COUNTER.
       END PROGRAM LINAGE-ITEMS.
