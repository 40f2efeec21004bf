       IDENTIFICATION DIVISION.
       PROGRAM-ID. PRINTOVERPRINT.
      * ADVANCING 0 LINES prints over the line: AFTER ADVANCING 0 LINES
      * writes a carriage return before the record, BEFORE ADVANCING 0
      * LINES one after it, and so does ADVANCING an item that holds 0
      * or ZERO. The print file print.txt underlines AFTER ADVANCING,
      * bold.txt prints a line three times BEFORE ADVANCING. Read back
      * through its own SELECT, a print file gives each record as it
      * was written: a carriage return ends a record as a line feed
      * does. A line sequential file keeps the carriage returns in its
      * lines (shown as "^"). Each file is shown byte by byte.
      * Kept differences: cobc writes a record without ADVANCING with
      * no line feed after it, reads a print file back as records of
      * the record size, and drops the carriage returns of a line
      * sequential file's lines.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRINT-FILE ASSIGN USING PRINT-NAME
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
       FD LINE-FILE.
       01 LINE-REC PIC X(12).
       COPY "bytefile.cpy".
       01 NO-LINES    PIC 9 VALUE 0.
       01 PRINT-NAME  PIC X(12).
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "print.txt" TO PRINT-NAME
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
           PERFORM SHOW-PRINT-FILE

           MOVE "bold.txt" TO PRINT-NAME
           OPEN OUTPUT PRINT-FILE
           MOVE "BOLD" TO PRINT-REC
           WRITE PRINT-REC BEFORE ADVANCING ZERO LINES
           WRITE PRINT-REC BEFORE ADVANCING NO-LINES
           WRITE PRINT-REC BEFORE ADVANCING 0 LINES
           MOVE "XXXX" TO PRINT-REC
           WRITE PRINT-REC BEFORE ADVANCING 1 LINE
           MOVE "DONE" TO PRINT-REC
           WRITE PRINT-REC
           CLOSE PRINT-FILE
           PERFORM SHOW-PRINT-FILE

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

      * The bytes of the print file, then its records read back.
       SHOW-PRINT-FILE.
           MOVE PRINT-NAME TO BYTE-NAME PERFORM SHOW-BYTES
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
       COPY "lsbytes.cpy".
