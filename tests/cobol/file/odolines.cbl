       IDENTIFICATION DIVISION.
       PROGRAM-ID. ODOLINES.
      * A record that ends in a table with OCCURS DEPENDING ON is as
      * long as the entries its count gives: a line sequential file
      * gets a line of that size, without the unused entries, for a
      * count of 0, one in between and the maximum, whether the count
      * lies in the record or outside it, and whether the table stands
      * in a group at the end of the record. WRITE FROM moves into the
      * record first, so the count moved in sizes the line. A print
      * file (a sequential file written with ADVANCING) gets lines of
      * the same size, and so does a sequential file assigned to
      * DISPLAY, whose lines go to standard output. Each file is shown byte by byte, a NUL byte as
      * <NUL>. Every WRITE with ADVANCING is BEFORE ADVANCING, which
      * cobc ends its line with as this system does.
      * Kept difference: cobc writes the print file as a sequential file
      * of records of varying size, each after a header of four bytes
      * that holds its size (<NUL><3><NUL><NUL>); here a print file is
      * lines, and each line holds the record's current size, as the
      * line sequential files do in both.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT COUNTED-FILE ASSIGN TO "counted.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
           SELECT GROUPED-FILE ASSIGN TO "grouped.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
           SELECT PRINT-FILE ASSIGN TO "print.txt"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS FS.
           SELECT SCREEN-FILE ASSIGN TO DISPLAY
               ORGANIZATION IS SEQUENTIAL.
           SELECT BYTE-FILE ASSIGN USING BYTE-NAME
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS BYTE-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD COUNTED-FILE.
       01 COUNTED-REC.
          05 COUNTED-N PIC 9.
          05 COUNTED-C PIC X OCCURS 0 TO 5 DEPENDING ON COUNTED-N.
       FD GROUPED-FILE.
       01 GROUPED-REC.
          05 GROUPED-HEAD PIC X(3).
          05 GROUPED-TABLE.
             10 GROUPED-PAIR PIC X(2) OCCURS 1 TO 4
                DEPENDING ON GROUPED-N.
       FD PRINT-FILE.
       01 PRINT-REC.
          05 PRINT-N PIC 9.
          05 PRINT-C PIC X OCCURS 0 TO 5 DEPENDING ON PRINT-N.
       FD SCREEN-FILE.
       01 SCREEN-REC.
          05 SCREEN-N PIC 9.
          05 SCREEN-C PIC X OCCURS 0 TO 5 DEPENDING ON SCREEN-N.
       COPY "bytefile.cpy".
       01 GROUPED-N PIC 9.
       01 SOURCE-REC PIC X(6) VALUE "3XYZUV".
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT COUNTED-FILE
           MOVE 2 TO COUNTED-N
           MOVE "A" TO COUNTED-C(1) MOVE "B" TO COUNTED-C(2)
           WRITE COUNTED-REC
           MOVE 0 TO COUNTED-N
           WRITE COUNTED-REC
           MOVE "5ABCDE" TO COUNTED-REC
           WRITE COUNTED-REC
           MOVE 1 TO COUNTED-N
           WRITE COUNTED-REC BEFORE ADVANCING 2 LINES
           WRITE COUNTED-REC FROM SOURCE-REC
           MOVE 4 TO COUNTED-N
           WRITE COUNTED-REC BEFORE ADVANCING 1 LINE
           CLOSE COUNTED-FILE
           DISPLAY "COUNTED CLOSE " FS
           OPEN OUTPUT GROUPED-FILE
           MOVE 1 TO GROUPED-N
           MOVE "HD1" TO GROUPED-HEAD
           MOVE "P1" TO GROUPED-PAIR(1)
           WRITE GROUPED-REC
           MOVE 4 TO GROUPED-N
           MOVE "HD4P1P2P3P4" TO GROUPED-REC
           WRITE GROUPED-REC
           MOVE 2 TO GROUPED-N
           WRITE GROUPED-REC FROM "HD2Q1Q2Q3Q4"
           CLOSE GROUPED-FILE
           DISPLAY "GROUPED CLOSE " FS
           OPEN OUTPUT PRINT-FILE
           MOVE 2 TO PRINT-N
           MOVE "A" TO PRINT-C(1) MOVE "B" TO PRINT-C(2)
           WRITE PRINT-REC BEFORE ADVANCING 1 LINE
           MOVE 0 TO PRINT-N
           WRITE PRINT-REC BEFORE ADVANCING 1 LINE
           MOVE "5ABCDE" TO PRINT-REC
           WRITE PRINT-REC BEFORE ADVANCING 2 LINES
           WRITE PRINT-REC FROM SOURCE-REC BEFORE ADVANCING 1 LINE
           CLOSE PRINT-FILE
           DISPLAY "PRINT CLOSE " FS
           OPEN OUTPUT SCREEN-FILE
           MOVE "3XYZUV" TO SCREEN-REC
           WRITE SCREEN-REC
           MOVE 0 TO SCREEN-N
           WRITE SCREEN-REC
           MOVE 5 TO SCREEN-N
           WRITE SCREEN-REC
           CLOSE SCREEN-FILE
           MOVE "counted.txt" TO BYTE-NAME
           PERFORM SHOW-BYTES
           MOVE "grouped.txt" TO BYTE-NAME
           PERFORM SHOW-BYTES
           MOVE "print.txt" TO BYTE-NAME
           PERFORM SHOW-BYTES
           STOP RUN.
       COPY "lsbytes.cpy".
