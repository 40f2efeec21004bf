       IDENTIFICATION DIVISION.
       PROGRAM-ID. LSCLOSE.
      * CLOSE ends the last line of a line sequential file when the last
      * record was written AFTER ADVANCING, so that every line of the
      * file ends with its line feed; the rest of the layout stays as
      * ADVANCING makes it. OPEN EXTEND after such a CLOSE adds its
      * records as it would have before the CLOSE; a file opened and
      * closed without a record stays as it was, an empty one empty.
      * The file is read back byte by byte.
      * Kept difference: cobc writes no line feed before the form feed
      * of AFTER ADVANCING PAGE, so that the record written before it
      * ends in the form feed; here that line ends with its line feed.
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
           MOVE "B" TO LINE-REC WRITE LINE-REC AFTER ADVANCING 1 LINE
           MOVE "C" TO LINE-REC WRITE LINE-REC AFTER ADVANCING PAGE
           MOVE "D" TO LINE-REC WRITE LINE-REC AFTER ADVANCING 1 LINE
           CLOSE LINE-FILE
           DISPLAY "CLOSE " FS
           MOVE "lines.txt" TO BYTE-NAME PERFORM SHOW-BYTES
           OPEN EXTEND LINE-FILE
           CLOSE LINE-FILE
           PERFORM SHOW-BYTES
           OPEN EXTEND LINE-FILE
           MOVE "E" TO LINE-REC WRITE LINE-REC AFTER ADVANCING 1 LINE
           CLOSE LINE-FILE
           OPEN EXTEND LINE-FILE
           MOVE "F" TO LINE-REC WRITE LINE-REC
           MOVE "G" TO LINE-REC WRITE LINE-REC BEFORE ADVANCING 2
           CLOSE LINE-FILE
           PERFORM SHOW-BYTES
           OPEN OUTPUT EMPTY-FILE
           CLOSE EMPTY-FILE
           MOVE "empty.txt" TO BYTE-NAME PERFORM SHOW-BYTES
           STOP RUN.
       COPY "lsbytes.cpy".
