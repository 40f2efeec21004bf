       IDENTIFICATION DIVISION.
       PROGRAM-ID. PRINTEXTENDFULL.
      * OPEN EXTEND of a LINAGE file whose last page body is full: the
      * file ends on the last line of the body, before the bottom
      * margin, so LINAGE-COUNTER is the LINAGE value after the OPEN
      * and the next WRITE starts a new page at line 1, as under one
      * OPEN OUTPUT. The counter never leaves 1 to the LINAGE value:
      * a file whose last page goes on into the bottom margin (written
      * without LINAGE, six lines below a blank top line) is taken as
      * one whose body is full.
      * cobc differs on purpose: it starts the page anew at line 1 when
      * a LINAGE file is opened EXTEND.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PAGE-FILE ASSIGN TO "extend.txt"
               FILE STATUS IS FS.
           SELECT PLAIN-FILE ASSIGN TO "extend.txt"
               FILE STATUS IS FS.
           SELECT BYTE-FILE ASSIGN USING BYTE-NAME
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS BYTE-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD PAGE-FILE
           LINAGE IS 5 LINES WITH FOOTING AT 4
               LINES AT TOP 1 LINES AT BOTTOM 1.
       01 PAGE-REC PIC X(4).
       FD PLAIN-FILE.
       01 PLAIN-REC PIC X(4).
       COPY "bytefile.cpy".
       01 LETTERS      PIC X(24)
           VALUE "AAAABBBBCCCCDDDDEEEEFFFF".
       01 RECORD-NUMBER PIC 9.
       01 EXTENDED     PIC X(150).
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "extend.txt" TO BYTE-NAME
           OPEN OUTPUT PAGE-FILE
           PERFORM WRITE-ONE VARYING RECORD-NUMBER FROM 1 BY 1
               UNTIL RECORD-NUMBER > 4
           CLOSE PAGE-FILE
           OPEN EXTEND PAGE-FILE
           DISPLAY "AFTER OPEN EXTEND " LINAGE-COUNTER OF PAGE-FILE
           PERFORM WRITE-ONE
           CLOSE PAGE-FILE
           DISPLAY "EXTEND " WITH NO ADVANCING
           PERFORM SHOW-BYTES
           MOVE SHOWN TO EXTENDED

           OPEN OUTPUT PAGE-FILE
           PERFORM WRITE-ONE VARYING RECORD-NUMBER FROM 1 BY 1
               UNTIL RECORD-NUMBER > 5
           CLOSE PAGE-FILE
           DISPLAY "OUTPUT " WITH NO ADVANCING
           PERFORM SHOW-BYTES
           IF SHOWN = EXTENDED
               DISPLAY "SAME"
           ELSE
               DISPLAY "DIFFERENT"
           END-IF

           OPEN OUTPUT PLAIN-FILE
           PERFORM VARYING RECORD-NUMBER FROM 1 BY 1
                   UNTIL RECORD-NUMBER > 6
               MOVE LETTERS(RECORD-NUMBER * 4 - 3:4) TO PLAIN-REC
               WRITE PLAIN-REC AFTER ADVANCING 1 LINE
           END-PERFORM
           CLOSE PLAIN-FILE
           OPEN EXTEND PAGE-FILE
           DISPLAY "AFTER OPEN EXTEND " LINAGE-COUNTER OF PAGE-FILE
           MOVE 1 TO RECORD-NUMBER
           PERFORM WRITE-ONE
           CLOSE PAGE-FILE
           DISPLAY "MARGIN " WITH NO ADVANCING
           PERFORM SHOW-BYTES
           STOP RUN.

       WRITE-ONE.
           MOVE LETTERS(RECORD-NUMBER * 4 - 3:4) TO PAGE-REC
           WRITE PAGE-REC AFTER ADVANCING 1 LINE
           DISPLAY "WRITE " PAGE-REC " AT LINE "
               LINAGE-COUNTER OF PAGE-FILE.
       COPY "lsbytes.cpy".
