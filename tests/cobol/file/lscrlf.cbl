       IDENTIFICATION DIVISION.
       PROGRAM-ID. LSCRLF.
      * A line sequential file whose lines end with CR LF, as another
      * system writes them: a CR right before the line feed, or right
      * before the end of the file, ends the line and is no data; a CR
      * elsewhere in a line is data (shown here as ~), and so is what
      * follows it. The file's first block of 65536 bytes ends with a
      * CR in the last cases, so that what follows it is read later.
      * Kept difference: cobc 3.1.2 drops every CR of a line, also one
      * inside it, so it reads the lines AB<CR>CD and <CR>CD as ABCD and
      * CD; an overprinted line read here keeps its CR.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT LINE-FILE ASSIGN TO "lscrlf.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS LINE-STATUS.
           SELECT BYTE-FILE ASSIGN TO "lscrlf.txt"
               ORGANIZATION IS SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD  LINE-FILE.
       01  LINE-REC            PIC X(6).
       FD  BYTE-FILE.
       01  BYTE-REC            PIC X.
       WORKING-STORAGE SECTION.
       01  LINE-STATUS         PIC XX.
       01  BYTES               PIC X(40) VALUE SPACES.
       01  BYTE-COUNT          PIC 99.
       01  BYTE-AT             PIC 999.
       01  LEAD-BYTES          PIC 9(5).
       01  LEAD-LINES          PIC 9(5).
       01  LEAD-LINE           PIC X(99) VALUE ALL "L".
       01  CR                  PIC X VALUE X"0D".
       01  LF                  PIC X VALUE X"0A".
       PROCEDURE DIVISION.
       MAIN-LINE.
           MOVE 0 TO LEAD-BYTES
           STRING "ABCD" CR LF "12" CR LF "XY" DELIMITED BY SIZE
               INTO BYTES
           MOVE 12 TO BYTE-COUNT
           PERFORM WRITE-AND-READ
           STRING "ABCD" CR LF "XY" CR DELIMITED BY SIZE INTO BYTES
           MOVE 9 TO BYTE-COUNT
           PERFORM WRITE-AND-READ
           STRING "AB" CR "CD" LF CR LF CR DELIMITED BY SIZE
               INTO BYTES
           MOVE 9 TO BYTE-COUNT
           PERFORM WRITE-AND-READ
      * A line longer than the record: its CR LF ends it all the same.
           STRING "ABCDEF" CR LF "GH" LF DELIMITED BY SIZE INTO BYTES
           MOVE 11 TO BYTE-COUNT
           PERFORM WRITE-AND-READ
      * The first CR as the last byte of the first block.
           MOVE 65531 TO LEAD-BYTES
           STRING "ABCD" CR LF "XY" DELIMITED BY SIZE INTO BYTES
           MOVE 8 TO BYTE-COUNT
           PERFORM WRITE-AND-READ
           MOVE 65535 TO LEAD-BYTES
           STRING CR "CD" LF DELIMITED BY SIZE INTO BYTES
           MOVE 4 TO BYTE-COUNT
           PERFORM WRITE-AND-READ
           MOVE 65534 TO LEAD-BYTES
           STRING "X" CR DELIMITED BY SIZE INTO BYTES
           MOVE 2 TO BYTE-COUNT
           PERFORM WRITE-AND-READ
           STOP RUN.

      * Writes LEAD-BYTES bytes of lines of L (not shown when read),
      * then the first BYTE-COUNT bytes of BYTES, and reads the file.
       WRITE-AND-READ.
           OPEN OUTPUT BYTE-FILE
           DIVIDE LEAD-BYTES BY 100 GIVING LEAD-LINES
           PERFORM LEAD-LINES TIMES
               PERFORM VARYING BYTE-AT FROM 1 BY 1 UNTIL BYTE-AT > 99
                   WRITE BYTE-REC FROM LEAD-LINE(BYTE-AT:1)
               END-PERFORM
               WRITE BYTE-REC FROM LF
           END-PERFORM
           COMPUTE LEAD-BYTES = LEAD-BYTES - LEAD-LINES * 100
           IF LEAD-BYTES > 0
               SUBTRACT 1 FROM LEAD-BYTES
               PERFORM LEAD-BYTES TIMES
                   WRITE BYTE-REC FROM "L"
               END-PERFORM
               WRITE BYTE-REC FROM LF
           END-IF
           PERFORM VARYING BYTE-AT FROM 1 BY 1
                   UNTIL BYTE-AT > BYTE-COUNT
               WRITE BYTE-REC FROM BYTES(BYTE-AT:1)
           END-PERFORM
           CLOSE BYTE-FILE
           MOVE SPACES TO BYTES
           OPEN INPUT LINE-FILE
           PERFORM UNTIL LINE-STATUS NOT = "00"
               READ LINE-FILE
                   NOT AT END
                       IF LINE-REC NOT = ALL "L"
                           INSPECT LINE-REC REPLACING ALL CR BY "~"
                           DISPLAY "[" LINE-REC "]"
                       END-IF
               END-READ
           END-PERFORM
           CLOSE LINE-FILE
           DISPLAY "--".
