       IDENTIFICATION DIVISION.
       PROGRAM-ID. PRINTCHANNELS.
      * SPECIAL-NAMES names the printer's channels C01 to C12, among
      * its other clauses, and WRITE ... ADVANCING a channel skips to
      * the next page: a form feed, as ADVANCING PAGE writes. Without a
      * carriage control tape every channel stops at the top of the
      * next form. REPORT-FILE is written AFTER and BEFORE the
      * channels; SKIP-FILE is a print file only by one WRITE BEFORE
      * ADVANCING TOP-OF-FORM; LINE-FILE is a line sequential file.
      * The DECIMAL-POINT IS COMMA after the channels still holds. Each
      * file is shown byte by byte.
      * Kept differences: cobc writes a record without ADVANCING with
      * no line feed after it and the form feed of a page skip right
      * after the record before it; given CONSOLE IS CRT, it DISPLAYs
      * on the terminal's screen (without that clause its last line is
      * this one).
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           SYSOUT IS PRINTER
           C01 IS TOP-OF-FORM
           CONSOLE IS CRT
           C02 IS CHANNEL-2
           C12 IS CHANNEL-12
           DECIMAL-POINT IS COMMA.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT REPORT-FILE ASSIGN TO "report.txt"
               FILE STATUS IS FS.
           SELECT SKIP-FILE ASSIGN TO "skip.txt"
               FILE STATUS IS FS.
           SELECT LINE-FILE ASSIGN TO "line.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
           SELECT BYTE-FILE ASSIGN USING BYTE-NAME
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS BYTE-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD REPORT-FILE.
       01 REPORT-REC PIC X(6).
       FD SKIP-FILE.
       01 SKIP-REC PIC X(5).
       FD LINE-FILE.
       01 LINE-REC PIC X(6).
       COPY "bytefile.cpy".
       01 AMOUNT PIC 9,99 VALUE 1,5.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT REPORT-FILE
           MOVE "TITLE" TO REPORT-REC
           WRITE REPORT-REC AFTER ADVANCING TOP-OF-FORM
           MOVE "LINE 1" TO REPORT-REC
           WRITE REPORT-REC AFTER ADVANCING 1 LINE
           MOVE "PAGE 2" TO REPORT-REC
           WRITE REPORT-REC AFTER ADVANCING CHANNEL-2
           MOVE "PAGE 3" TO REPORT-REC
           WRITE REPORT-REC AFTER ADVANCING CHANNEL-12
           MOVE AMOUNT TO REPORT-REC
           WRITE REPORT-REC AFTER ADVANCING 2 LINES
           CLOSE REPORT-FILE
           MOVE "report.txt" TO BYTE-NAME PERFORM SHOW-BYTES

           OPEN OUTPUT SKIP-FILE
           MOVE "ONE" TO SKIP-REC WRITE SKIP-REC
           MOVE "TWO" TO SKIP-REC
           WRITE SKIP-REC BEFORE ADVANCING TOP-OF-FORM
           MOVE "THREE" TO SKIP-REC WRITE SKIP-REC
           MOVE "FOUR" TO SKIP-REC
           WRITE SKIP-REC BEFORE ADVANCING CHANNEL-2
           CLOSE SKIP-FILE
           MOVE "skip.txt" TO BYTE-NAME PERFORM SHOW-BYTES

           OPEN OUTPUT LINE-FILE
           MOVE "ONE" TO LINE-REC
           WRITE LINE-REC AFTER ADVANCING 1 LINE
           MOVE "TWO" TO LINE-REC
           WRITE LINE-REC AFTER ADVANCING TOP-OF-FORM
           MOVE "THREE" TO LINE-REC
           WRITE LINE-REC AFTER ADVANCING CHANNEL-12
           CLOSE LINE-FILE
           MOVE "line.txt" TO BYTE-NAME PERFORM SHOW-BYTES

           DISPLAY AMOUNT " " 2,25 UPON PRINTER
           STOP RUN.
       COPY "lsbytes.cpy".
