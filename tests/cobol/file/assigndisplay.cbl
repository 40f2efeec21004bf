      * ENV: DISPLAY=assigndisplay-env.txt
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ASSIGNDISPLAY.
      * Files assigned to DISPLAY write each record on standard output
      * as a line without its trailing blanks, in turn with DISPLAY
      * statements, whatever sequential organization they declare. The
      * variable DISPLAY (an X11 setting) redirects nothing, and FILE-ID
      * names no file for such a file. CLOSE leaves standard output open
      * for DISPLAY and for the next OPEN.
      * Kept differences: cobc 3.1.2 refuses OPEN EXTEND with "30", and
      * OPEN INPUT with "30"; we write on for EXTEND, as OUTPUT does,
      * and refuse INPUT with "37", the status of an open mode that the
      * file cannot take. The CLOSE after the failed OPEN gives "42", a
      * file that is not open (cobc "00").
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT REPORT-FILE ASSIGN TO DISPLAY
               FILE STATUS IS WS-FS.
           SELECT LINE-FILE ASSIGN DISPLAY
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT SEQ-FILE ASSIGN TO DISPLAY
               ORGANIZATION IS SEQUENTIAL.
           SELECT NAMED-FILE ASSIGN TO DISPLAY.
           SELECT ENV-CHECK ASSIGN TO "assigndisplay-env.txt"
               FILE STATUS IS WS-CHECK.
           SELECT NAMED-CHECK ASSIGN TO "assigndisplay-named.txt"
               FILE STATUS IS WS-CHECK.
       DATA DIVISION.
       FILE SECTION.
       FD  REPORT-FILE.
       01  REPORT-REC PIC X(20).
       FD  LINE-FILE.
       01  LINE-REC PIC X(10).
       FD  SEQ-FILE.
       01  SEQ-REC.
           05 SEQ-NO   PIC 9(3).
           05 FILLER   PIC X.
           05 SEQ-TEXT PIC X(8).
       FD  NAMED-FILE VALUE OF FILE-ID IS "assigndisplay-named.txt".
       01  NAMED-REC PIC X(10).
       FD  ENV-CHECK.
       01  ENV-CHECK-REC PIC X(10).
       FD  NAMED-CHECK.
       01  NAMED-CHECK-REC PIC X(10).
       WORKING-STORAGE SECTION.
       01  WS-FS     PIC XX.
       01  WS-CHECK  PIC XX.
       01  WS-I      PIC 9.
       01  WS-TITLE  PIC X(20) VALUE "  TITLE FROM WS".
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "BEFORE OPEN".
           OPEN OUTPUT REPORT-FILE.
           DISPLAY "OPEN " WS-FS.
           MOVE "FIRST LINE" TO REPORT-REC.
           WRITE REPORT-REC.
           DISPLAY "WRITE " WS-FS.
           WRITE REPORT-REC FROM WS-TITLE.
           MOVE SPACES TO REPORT-REC.
           WRITE REPORT-REC.
           DISPLAY "PROMPT: " WITH NO ADVANCING.
           MOVE "ON THE PROMPT LINE" TO REPORT-REC.
           WRITE REPORT-REC.
      * Three files on the same output, in turn with DISPLAY.
           OPEN OUTPUT LINE-FILE SEQ-FILE.
           PERFORM VARYING WS-I FROM 1 BY 1 UNTIL WS-I > 3
               MOVE SPACES TO SEQ-REC
               MOVE WS-I TO SEQ-NO
               MOVE "SEQ" TO SEQ-TEXT
               WRITE SEQ-REC
               DISPLAY "DISPLAY " WS-I
               MOVE "LINE" TO LINE-REC
               WRITE LINE-REC
               MOVE "REPORT" TO REPORT-REC
               WRITE REPORT-REC
           END-PERFORM.
           CLOSE LINE-FILE SEQ-FILE.
      * ADVANCING puts its line feeds on standard output.
           MOVE "AFTER 2" TO REPORT-REC.
           WRITE REPORT-REC AFTER ADVANCING 2 LINES.
           MOVE "BEFORE 2" TO REPORT-REC.
           WRITE REPORT-REC BEFORE ADVANCING 2 LINES.
           MOVE "PLAIN" TO REPORT-REC.
           WRITE REPORT-REC.
           CLOSE REPORT-FILE.
           DISPLAY "CLOSE " WS-FS.
           DISPLAY "STANDARD OUTPUT STAYS OPEN".
           OPEN OUTPUT REPORT-FILE.
           DISPLAY "OPEN AGAIN " WS-FS.
           MOVE "SECOND OPEN" TO REPORT-REC.
           WRITE REPORT-REC.
           CLOSE REPORT-FILE.
           OPEN EXTEND REPORT-FILE.
           DISPLAY "EXTEND " WS-FS.
           MOVE "EXTENDED" TO REPORT-REC.
           WRITE REPORT-REC.
           DISPLAY "WRITE " WS-FS.
           CLOSE REPORT-FILE.
           OPEN INPUT REPORT-FILE.
           DISPLAY "INPUT " WS-FS.
           READ REPORT-FILE
               AT END DISPLAY "AT END"
           END-READ.
           DISPLAY "READ " WS-FS.
           CLOSE REPORT-FILE.
           DISPLAY "CLOSE " WS-FS.
           WRITE REPORT-REC.
           DISPLAY "WRITE CLOSED " WS-FS.
      * Neither the variable DISPLAY nor FILE-ID names a file.
           OPEN OUTPUT NAMED-FILE.
           MOVE "NAMED" TO NAMED-REC.
           WRITE NAMED-REC.
           CLOSE NAMED-FILE.
           OPEN INPUT ENV-CHECK.
           DISPLAY "ENV FILE " WS-CHECK.
           OPEN INPUT NAMED-CHECK.
           DISPLAY "FILE-ID FILE " WS-CHECK.
      * A record written before the end of the run, with no CLOSE.
           OPEN OUTPUT REPORT-FILE.
           MOVE "NOT CLOSED" TO REPORT-REC.
           WRITE REPORT-REC.
           STOP RUN.
