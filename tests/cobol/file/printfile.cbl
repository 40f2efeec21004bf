      * ENV: RAWPRINT=rawprint.txt,S
       IDENTIFICATION DIVISION.
       PROGRAM-ID. PRINTFILE.
      * A sequential file that the program writes with WRITE ...
      * ADVANCING is a print file: it holds lines as a line sequential
      * file does, each record written whole with its trailing blanks.
      * A WRITE without ADVANCING ends its line, and CLOSE ends a last
      * line left open. GLOBAL-FILE is a print file through the WRITE
      * ADVANCING of the program it contains. A sequential file written
      * without ADVANCING, one that the program also opens I-O, and one
      * whose environment variable names the organisation S hold raw
      * records. Each file is shown byte by byte.
      * Kept differences: cobc writes a record without ADVANCING with no
      * line feed after it, writes the form feed of BEFORE ADVANCING
      * PAGE right after the record, writes the I-O file as lines too,
      * and reads no organisation from the environment.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           TOP IS NEW-PAGE.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRINT-FILE ASSIGN TO "print.txt"
               FILE STATUS IS FS.
           SELECT SEQ-FILE ASSIGN TO "seq.txt"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS FS.
           SELECT RAW-PRINT ASSIGN TO RAWPRINT
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS FS.
           SELECT UPDATE-FILE ASSIGN TO "update.txt"
               FILE STATUS IS FS.
           SELECT GLOBAL-FILE ASSIGN TO "global.txt"
               FILE STATUS IS FS.
           SELECT BYTE-FILE ASSIGN USING BYTE-NAME
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS BYTE-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD PRINT-FILE.
       01 PRINT-REC PIC X(5).
       FD SEQ-FILE.
       01 SEQ-REC PIC X(5).
       FD RAW-PRINT.
       01 RAW-REC PIC X(5).
       FD UPDATE-FILE.
       01 UPDATE-REC PIC X(5).
       FD GLOBAL-FILE IS GLOBAL.
       01 GLOBAL-REC PIC X(5).
       COPY "bytefile.cpy".
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT PRINT-FILE
           MOVE "ONE" TO PRINT-REC WRITE PRINT-REC
           MOVE "TWO" TO PRINT-REC
           WRITE PRINT-REC AFTER ADVANCING 2 LINES
           MOVE "THREE" TO PRINT-REC
           WRITE PRINT-REC BEFORE ADVANCING 3 LINES
           MOVE "FOUR" TO PRINT-REC
           WRITE PRINT-REC AFTER ADVANCING PAGE
           MOVE "FIVE" TO PRINT-REC
           WRITE PRINT-REC BEFORE ADVANCING PAGE
           MOVE "SIX" TO PRINT-REC
           WRITE PRINT-REC AFTER ADVANCING NEW-PAGE
           MOVE "SEVEN" TO PRINT-REC
           WRITE PRINT-REC AFTER ADVANCING 1 LINE
           CLOSE PRINT-FILE
           DISPLAY "PRINT CLOSE " FS
           MOVE "print.txt" TO BYTE-NAME PERFORM SHOW-BYTES

           OPEN OUTPUT SEQ-FILE
           MOVE "ONE" TO SEQ-REC WRITE SEQ-REC
           MOVE "TWO" TO SEQ-REC WRITE SEQ-REC
           CLOSE SEQ-FILE
           MOVE "seq.txt" TO BYTE-NAME PERFORM SHOW-BYTES

           OPEN OUTPUT RAW-PRINT
           MOVE "ONE" TO RAW-REC
           WRITE RAW-REC AFTER ADVANCING 2 LINES
           MOVE "TWO" TO RAW-REC
           WRITE RAW-REC BEFORE ADVANCING PAGE
           CLOSE RAW-PRINT
           MOVE "rawprint.txt" TO BYTE-NAME PERFORM SHOW-BYTES

           OPEN OUTPUT UPDATE-FILE
           MOVE "ONE" TO UPDATE-REC
           WRITE UPDATE-REC AFTER ADVANCING 1 LINE
           MOVE "TWO" TO UPDATE-REC
           WRITE UPDATE-REC AFTER ADVANCING 1 LINE
           CLOSE UPDATE-FILE
           OPEN I-O UPDATE-FILE
           READ UPDATE-FILE
           MOVE "UNO" TO UPDATE-REC
           REWRITE UPDATE-REC
           CLOSE UPDATE-FILE
           DISPLAY "UPDATE REWRITE " FS
           MOVE "update.txt" TO BYTE-NAME PERFORM SHOW-BYTES

           OPEN OUTPUT GLOBAL-FILE
           MOVE "MAIN" TO GLOBAL-REC WRITE GLOBAL-REC
           CALL "PRINTNESTED"
           CLOSE GLOBAL-FILE
           MOVE "global.txt" TO BYTE-NAME PERFORM SHOW-BYTES
           STOP RUN.
       COPY "lsbytes.cpy".

       IDENTIFICATION DIVISION.
       PROGRAM-ID. PRINTNESTED.
       PROCEDURE DIVISION.
       NESTED-PARA.
           MOVE "INNER" TO GLOBAL-REC
           WRITE GLOBAL-REC AFTER ADVANCING 2 LINES
           EXIT PROGRAM.
       END PROGRAM PRINTNESTED.
       END PROGRAM PRINTFILE.
