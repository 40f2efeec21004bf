      * ENV: COBFLAGS=a
       IDENTIFICATION DIVISION.
       PROGRAM-ID. LSCLOSEFEEDFIRST.
      * With COBFLAGS starting with "a" each record written without
      * ADVANCING starts with its line feed, and CLOSE ends the last
      * line. OPEN EXTEND takes the line feed at the end of the file for
      * the one the first record added starts with, so records added
      * later follow on the next line, as they would have before the
      * CLOSE; a record written BEFORE ADVANCING, whose line feed comes
      * after it, starts the next line too. cobc has no such setting.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           COPY "lsselects.cpy".
       DATA DIVISION.
       FILE SECTION.
       COPY "lsrecords.cpy".
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT LINE-FILE
           MOVE "A" TO LINE-REC WRITE LINE-REC
           MOVE "B" TO LINE-REC WRITE LINE-REC
           CLOSE LINE-FILE
           MOVE "lines.txt" TO BYTE-NAME PERFORM SHOW-BYTES
           OPEN EXTEND LINE-FILE
           CLOSE LINE-FILE
           PERFORM SHOW-BYTES
           OPEN EXTEND LINE-FILE
           MOVE "C" TO LINE-REC WRITE LINE-REC
           CLOSE LINE-FILE
           PERFORM SHOW-BYTES
           OPEN EXTEND LINE-FILE
           MOVE "D" TO LINE-REC WRITE LINE-REC BEFORE ADVANCING 1
           CLOSE LINE-FILE
           PERFORM SHOW-BYTES
           OPEN EXTEND LINE-FILE
           MOVE "E" TO LINE-REC WRITE LINE-REC AFTER ADVANCING PAGE
           MOVE "F" TO LINE-REC WRITE LINE-REC AFTER ADVANCING 2
           CLOSE LINE-FILE
           PERFORM SHOW-BYTES
           OPEN OUTPUT EMPTY-FILE
           CLOSE EMPTY-FILE
           MOVE "empty.txt" TO BYTE-NAME PERFORM SHOW-BYTES
           STOP RUN.
       COPY "lsbytes.cpy".
