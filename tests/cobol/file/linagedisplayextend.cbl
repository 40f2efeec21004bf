       IDENTIFICATION DIVISION.
       PROGRAM-ID. LINAGEDISPLAYEXTEND.
      * OPEN EXTEND of a LINAGE file assigned to DISPLAY starts a page
      * on standard output, as OPEN OUTPUT does: LINAGE-COUNTER is 1 and
      * the first record comes after the top margin. The ordinary file
      * named DISPLAY that the program writes first (a literal in ASSIGN
      * names a file) is not that file: the page does not go on from
      * where that file ends.
      * cobc refuses OPEN EXTEND of a file assigned to DISPLAY ("30").
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT NAMED-DISPLAY ASSIGN TO "DISPLAY"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT REPORT-FILE ASSIGN TO DISPLAY
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD NAMED-DISPLAY.
       01 NAMED-LINE PIC X(10).
       FD REPORT-FILE
           LINAGE IS 5 LINES WITH FOOTING AT 4
           LINES AT TOP 2 LINES AT BOTTOM 1.
       01 REPORT-LINE PIC X(10).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 I PIC 9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT NAMED-DISPLAY.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 7
               MOVE "NAMED" TO NAMED-LINE
               WRITE NAMED-LINE
           END-PERFORM.
           CLOSE NAMED-DISPLAY.
           OPEN EXTEND REPORT-FILE.
           DISPLAY "OPEN EXTEND " FS " LINAGE-COUNTER "
               LINAGE-COUNTER OF REPORT-FILE.
           MOVE "FIRST" TO REPORT-LINE.
           WRITE REPORT-LINE.
           DISPLAY "WRITE " FS " LINAGE-COUNTER "
               LINAGE-COUNTER OF REPORT-FILE.
           CLOSE REPORT-FILE.
           STOP RUN.
