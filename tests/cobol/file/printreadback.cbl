       IDENTIFICATION DIVISION.
       PROGRAM-ID. PRINTREADBACK.
      * A print file read back through its own SELECT gives its lines
      * as records: a blank line that ADVANCING left is a blank record,
      * and the form feeds that start a page are passed over, also the
      * one that ends the file. OPEN EXTEND adds lines after the last
      * one. Another SELECT of the same file as LINE SEQUENTIAL reads
      * the same lines with their form feeds (shown as "~").
      * Kept difference: cobc writes the file as records with line feeds
      * and form feeds between them, and reads it back as records of
      * the record size.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRINT-FILE ASSIGN TO "report.txt"
               FILE STATUS IS FS.
           SELECT LINE-FILE ASSIGN TO "report.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD PRINT-FILE.
       01 PRINT-REC PIC X(6).
       FD LINE-FILE.
       01 LINE-REC PIC X(8).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT PRINT-FILE
           MOVE "TITLE" TO PRINT-REC
           WRITE PRINT-REC AFTER ADVANCING PAGE
           MOVE "ONE" TO PRINT-REC
           WRITE PRINT-REC AFTER ADVANCING 2 LINES
           MOVE "TWO" TO PRINT-REC
           WRITE PRINT-REC AFTER ADVANCING 1 LINE
           MOVE "PAGE 2" TO PRINT-REC
           WRITE PRINT-REC AFTER ADVANCING PAGE
           CLOSE PRINT-FILE
           PERFORM SHOW-PRINT-FILE
           OPEN EXTEND PRINT-FILE
           DISPLAY "EXTEND " FS
           MOVE "THREE" TO PRINT-REC
           WRITE PRINT-REC
           MOVE "FOUR" TO PRINT-REC
           WRITE PRINT-REC BEFORE ADVANCING PAGE
           CLOSE PRINT-FILE
           PERFORM SHOW-PRINT-FILE
           DISPLAY "AS LINE SEQUENTIAL"
           OPEN INPUT LINE-FILE
           PERFORM UNTIL FS NOT = "00"
               READ LINE-FILE
               IF FS = "00"
                   INSPECT LINE-REC REPLACING ALL X"0C" BY "~"
                   DISPLAY "[" LINE-REC "]"
               END-IF
           END-PERFORM
           CLOSE LINE-FILE
           STOP RUN.
       SHOW-PRINT-FILE.
           DISPLAY "AS PRINT FILE"
           OPEN INPUT PRINT-FILE
           PERFORM UNTIL FS NOT = "00"
               READ PRINT-FILE
               IF FS = "00"
                   DISPLAY "[" PRINT-REC "]"
               ELSE
                   DISPLAY "END " FS
               END-IF
           END-PERFORM
           CLOSE PRINT-FILE.
