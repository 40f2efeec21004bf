       IDENTIFICATION DIVISION.
       PROGRAM-ID. ADVANCEPAGE.
      * WRITE ADVANCING and a LINAGE page: the report file is read back
      * byte by byte, so that every line feed and form feed shows. The
      * last line, written AFTER ADVANCING PAGE, gets its line feed at
      * CLOSE.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT REPORT-FILE ASSIGN TO "report.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
           SELECT PAGE-FILE ASSIGN TO "pages.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
           SELECT BYTE-FILE ASSIGN USING BYTE-NAME
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD REPORT-FILE.
       01 REPORT-LINE PIC X(6).
       FD PAGE-FILE LINAGE IS 3 LINES WITH FOOTING AT 2.
       01 PAGE-LINE PIC X(6).
       FD BYTE-FILE.
       01 ONE-BYTE PIC X.
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 BYTE-NAME PIC X(12).
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT REPORT-FILE.
           MOVE "ONE" TO REPORT-LINE.
           WRITE REPORT-LINE.
           MOVE "TWO" TO REPORT-LINE.
           WRITE REPORT-LINE AFTER ADVANCING 2 LINES.
           MOVE "THREE" TO REPORT-LINE.
           WRITE REPORT-LINE BEFORE ADVANCING 3 LINES.
           MOVE "FOUR" TO REPORT-LINE.
           WRITE REPORT-LINE AFTER ADVANCING PAGE.
           CLOSE REPORT-FILE.
           DISPLAY "REPORT CLOSE " FS.
           OPEN OUTPUT PAGE-FILE.
           MOVE "P1" TO PAGE-LINE.
           WRITE PAGE-LINE AT END-OF-PAGE DISPLAY "EOP AFTER P1".
           MOVE "P2" TO PAGE-LINE.
           WRITE PAGE-LINE AT END-OF-PAGE DISPLAY "EOP AFTER P2".
           MOVE "P3" TO PAGE-LINE.
           WRITE PAGE-LINE AT END-OF-PAGE DISPLAY "EOP AFTER P3".
           MOVE "P4" TO PAGE-LINE.
           WRITE PAGE-LINE AT END-OF-PAGE DISPLAY "EOP AFTER P4".
           CLOSE PAGE-FILE.
           DISPLAY "PAGE CLOSE " FS.
           MOVE "report.txt" TO BYTE-NAME.
           PERFORM SHOW-BYTES.
           MOVE "pages.txt" TO BYTE-NAME.
           PERFORM SHOW-BYTES.
           STOP RUN.
       SHOW-BYTES.
           DISPLAY "BYTES OF " BYTE-NAME.
           OPEN INPUT BYTE-FILE.
           PERFORM UNTIL FS NOT = "00"
               READ BYTE-FILE
                   AT END DISPLAY "END"
                   NOT AT END
                       EVALUATE ONE-BYTE
                       WHEN X"0A" DISPLAY "<LF>"
                       WHEN X"0C" DISPLAY "<FF>"
                       WHEN X"0D" DISPLAY "<CR>"
                       WHEN OTHER DISPLAY ONE-BYTE
                       END-EVALUATE
               END-READ
           END-PERFORM.
           CLOSE BYTE-FILE.
