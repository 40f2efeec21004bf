       IDENTIFICATION DIVISION.
       PROGRAM-ID. PRINTOVERPRINT.
      * ADVANCING 0 LINES prints over the line: AFTER ADVANCING 0 LINES
      * writes a carriage return before the record, BEFORE ADVANCING 0
      * LINES one after it, and so does ADVANCING an item that holds 0
      * or ZERO. PRINT-FILE underlines AFTER ADVANCING, BOLD-FILE
      * prints a line three times BEFORE ADVANCING. Read back through
      * its own SELECT, a print file gives each record as it was
      * written: a carriage return ends a record as a line feed does. A
      * line sequential file keeps the carriage returns in its lines
      * (shown as "^"). Each file is shown byte by byte.
      * Kept differences: cobc writes a record without ADVANCING with
      * no line feed after it, reads a print file back as records of
      * the record size, and drops the carriage returns of a line
      * sequential file's lines.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRINT-FILE ASSIGN TO "print.txt"
               FILE STATUS IS FS.
           SELECT BOLD-FILE ASSIGN TO "bold.txt"
               FILE STATUS IS FS.
           SELECT LINE-FILE ASSIGN TO "line.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
           SELECT BYTE-FILE ASSIGN USING BYTE-NAME
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS BYTE-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD PRINT-FILE.
       01 PRINT-REC PIC X(6).
       FD BOLD-FILE.
       01 BOLD-REC PIC X(6).
       FD LINE-FILE.
       01 LINE-REC PIC X(12).
       COPY "bytefile.cpy".
       01 NO-LINES    PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT PRINT-FILE
           MOVE "TOTAL" TO PRINT-REC
           WRITE PRINT-REC AFTER ADVANCING 1 LINE
           MOVE "_____" TO PRINT-REC
           WRITE PRINT-REC AFTER ADVANCING 0 LINES
           MOVE "SUM" TO PRINT-REC
           WRITE PRINT-REC AFTER ADVANCING 1 LINE
           MOVE "===" TO PRINT-REC
           WRITE PRINT-REC AFTER ADVANCING NO-LINES
           CLOSE PRINT-FILE
           MOVE "print.txt" TO BYTE-NAME PERFORM SHOW-BYTES
           OPEN INPUT PRINT-FILE
           PERFORM UNTIL FS NOT = "00"
               READ PRINT-FILE
               IF FS = "00"
                   DISPLAY "[" PRINT-REC "]"
               ELSE
                   DISPLAY "END " FS
               END-IF
           END-PERFORM
           CLOSE PRINT-FILE

           OPEN OUTPUT BOLD-FILE
           MOVE "BOLD" TO BOLD-REC
           WRITE BOLD-REC BEFORE ADVANCING ZERO LINES
           WRITE BOLD-REC BEFORE ADVANCING NO-LINES
           WRITE BOLD-REC BEFORE ADVANCING 0 LINES
           MOVE "XXXX" TO BOLD-REC
           WRITE BOLD-REC BEFORE ADVANCING 1 LINE
           MOVE "DONE" TO BOLD-REC
           WRITE BOLD-REC
           CLOSE BOLD-FILE
           MOVE "bold.txt" TO BYTE-NAME PERFORM SHOW-BYTES
           OPEN INPUT BOLD-FILE
           PERFORM UNTIL FS NOT = "00"
               READ BOLD-FILE
               IF FS = "00"
                   DISPLAY "[" BOLD-REC "]"
               ELSE
                   DISPLAY "END " FS
               END-IF
           END-PERFORM
           CLOSE BOLD-FILE

           OPEN OUTPUT LINE-FILE
           MOVE "TOTAL" TO LINE-REC
           WRITE LINE-REC AFTER ADVANCING 1 LINE
           MOVE "_____" TO LINE-REC
           WRITE LINE-REC AFTER ADVANCING 0 LINES
           MOVE "BOLD" TO LINE-REC
           WRITE LINE-REC BEFORE ADVANCING 0 LINES
           MOVE "BOLD" TO LINE-REC
           WRITE LINE-REC BEFORE ADVANCING 1 LINE
           CLOSE LINE-FILE
           MOVE "line.txt" TO BYTE-NAME PERFORM SHOW-BYTES
           OPEN INPUT LINE-FILE
           PERFORM UNTIL FS NOT = "00"
               READ LINE-FILE
               IF FS = "00"
                   INSPECT LINE-REC REPLACING ALL X"0D" BY "^"
                   DISPLAY "[" LINE-REC "]"
               ELSE
                   DISPLAY "END " FS
               END-IF
           END-PERFORM
           CLOSE LINE-FILE
           STOP RUN.
       COPY "lsbytes.cpy".
