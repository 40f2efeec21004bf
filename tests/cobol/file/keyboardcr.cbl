       IDENTIFICATION DIVISION.
       PROGRAM-ID. KEYBOARDCR.
      * A file assigned to KEYBOARD reads lines ended with CR LF as a
      * line sequential file does: a CR right before the line feed, or
      * right before the end of the input, is no data; a CR inside a
      * line is data (shown as ~), and so is what follows it. ACCEPT
      * takes its turn on the same lines.
      * Kept differences: cobc 3.1.2 drops the CR inside the line too,
      * and reads AB<CR>CD as ABCD; its ACCEPT keeps the CR before the
      * line feed (GH<CR>).
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-FILE ASSIGN TO KEYBOARD
               FILE STATUS IS WS-FS.
       DATA DIVISION.
       FILE SECTION.
       FD  IN-FILE.
       01  IN-REC PIC X(6).
       WORKING-STORAGE SECTION.
       01  WS-FS     PIC XX.
       01  WS-LINE   PIC X(6).
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN INPUT IN-FILE
           PERFORM READ-ONE 2 TIMES
           ACCEPT WS-LINE
           DISPLAY "ACCEPT [" WS-LINE "]"
           PERFORM READ-ONE 2 TIMES
           CLOSE IN-FILE
           STOP RUN.
       READ-ONE.
           READ IN-FILE
               AT END DISPLAY "AT END " WS-FS
               NOT AT END
                   INSPECT IN-REC REPLACING ALL X"0D" BY "~"
                   DISPLAY "READ [" IN-REC "]"
           END-READ.
