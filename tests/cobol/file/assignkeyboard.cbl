      * ENV: KEYBOARD=assignkeyboard.in
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ASSIGNKEYBOARD.
      * A file assigned to KEYBOARD reads the lines of standard input,
      * one a record, in turn with ACCEPT: neither takes a line meant
      * for the other. A line longer than the record is cut, an empty
      * one is all blanks, a CR before the line feed is not data. CLOSE
      * leaves standard input open: the next OPEN reads on from the line
      * after the last one read. The variable KEYBOARD redirects
      * nothing. A file assigned to DISPLAY prompts for the lines.
      * Kept difference: cobc 3.1.2 refuses OPEN OUTPUT and EXTEND with
      * "30"; we give "37", the status of an open mode that the file
      * cannot take.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-FILE ASSIGN TO KEYBOARD
               FILE STATUS IS WS-FS.
           SELECT PROMPT-FILE ASSIGN TO DISPLAY.
           SELECT SORT-FILE ASSIGN TO "assignkeyboard.srt".
       DATA DIVISION.
       FILE SECTION.
       FD  IN-FILE.
       01  IN-REC PIC X(10).
       FD  PROMPT-FILE.
       01  PROMPT-REC PIC X(20).
       SD  SORT-FILE.
       01  SORT-REC PIC X(10).
       WORKING-STORAGE SECTION.
       01  WS-FS     PIC XX.
       01  WS-LINE   PIC X(10).
       01  WS-COUNT  PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN INPUT IN-FILE.
           DISPLAY "OPEN " WS-FS.
           READ IN-FILE.
           DISPLAY "READ " WS-FS " [" IN-REC "]".
           ACCEPT WS-LINE.
           DISPLAY "ACCEPT [" WS-LINE "]".
           READ IN-FILE INTO WS-LINE.
           DISPLAY "READ INTO [" WS-LINE "]".
           READ IN-FILE.
           DISPLAY "EMPTY LINE [" IN-REC "]".
           READ IN-FILE.
           DISPLAY "CR LF LINE [" IN-REC "]".
           CLOSE IN-FILE.
           DISPLAY "CLOSE " WS-FS.
           ACCEPT WS-LINE.
           DISPLAY "ACCEPT AFTER CLOSE [" WS-LINE "]".
      * Prompts written by a DISPLAY file show before each READ.
           OPEN OUTPUT PROMPT-FILE.
           OPEN INPUT IN-FILE.
           DISPLAY "OPEN AGAIN " WS-FS.
           PERFORM 2 TIMES
               MOVE "NEXT LINE?" TO PROMPT-REC
               WRITE PROMPT-REC
               READ IN-FILE
               DISPLAY "READ " WS-FS " [" IN-REC "]"
           END-PERFORM.
           CLOSE PROMPT-FILE IN-FILE.
      * The lines up to a line "END" are sorted, then ACCEPT takes the
      * line after it.
           SORT SORT-FILE ON DESCENDING KEY SORT-REC
               INPUT PROCEDURE IS TAKE-LINES
               GIVING PROMPT-FILE.
           ACCEPT WS-LINE.
           DISPLAY "ACCEPT AFTER SORT [" WS-LINE "]".
      * The last line has no line feed; then the input ends.
           OPEN INPUT IN-FILE.
           PERFORM 3 TIMES
               READ IN-FILE
                   AT END DISPLAY "AT END " WS-FS
                   NOT AT END DISPLAY "LAST [" IN-REC "]"
               END-READ
           END-PERFORM.
           CLOSE IN-FILE.
           ACCEPT WS-LINE.
           DISPLAY "ACCEPT AT END [" WS-LINE "]".
           OPEN OUTPUT IN-FILE.
           DISPLAY "OUTPUT " WS-FS.
           OPEN EXTEND IN-FILE.
           DISPLAY "EXTEND " WS-FS.
           STOP RUN.

       TAKE-LINES SECTION.
           OPEN INPUT IN-FILE.
           PERFORM UNTIL WS-COUNT = 9
               READ IN-FILE
                   AT END MOVE 9 TO WS-COUNT
               END-READ
               IF IN-REC = "END"
                   MOVE 9 TO WS-COUNT
               END-IF
               IF WS-COUNT NOT = 9
                   RELEASE SORT-REC FROM IN-REC
               END-IF
           END-PERFORM.
           CLOSE IN-FILE.
