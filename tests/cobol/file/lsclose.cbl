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
           SELECT LINE-FILE ASSIGN TO "lines.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
           SELECT EMPTY-FILE ASSIGN TO "empty.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
           SELECT BYTE-FILE ASSIGN USING BYTE-NAME
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS BYTE-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD LINE-FILE.
       01 LINE-REC PIC X(4).
       FD EMPTY-FILE.
       01 EMPTY-REC PIC X(4).
       FD BYTE-FILE.
       01 ONE-BYTE PIC X.
       WORKING-STORAGE SECTION.
       01 FS          PIC XX.
       01 BYTE-STATUS PIC XX.
       01 BYTE-NAME   PIC X(12).
       01 SHOWN       PIC X(70).
       01 SHOWN-AT    PIC 99.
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
       SHOW-BYTES.
           MOVE "[" TO SHOWN
           MOVE 2 TO SHOWN-AT
           OPEN INPUT BYTE-FILE
           PERFORM UNTIL BYTE-STATUS NOT = "00"
               READ BYTE-FILE
                   NOT AT END
                       EVALUATE ONE-BYTE
                       WHEN X"0A"
                           STRING "<LF>" DELIMITED BY SIZE
                               INTO SHOWN POINTER SHOWN-AT
                       WHEN X"0C"
                           STRING "<FF>" DELIMITED BY SIZE
                               INTO SHOWN POINTER SHOWN-AT
                       WHEN OTHER
                           STRING ONE-BYTE DELIMITED BY SIZE
                               INTO SHOWN POINTER SHOWN-AT
                       END-EVALUATE
               END-READ
           END-PERFORM
           CLOSE BYTE-FILE
           STRING "]" DELIMITED BY SIZE INTO SHOWN POINTER SHOWN-AT
           DISPLAY BYTE-NAME SHOWN(1:SHOWN-AT - 1).
