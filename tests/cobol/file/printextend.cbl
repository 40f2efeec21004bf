       IDENTIFICATION DIVISION.
       PROGRAM-ID. PRINTEXTEND.
      * OPEN EXTEND of a print file goes on from where the file ends,
      * as the same WRITEs would under one OPEN OUTPUT. Each case writes
      * its first steps under OPEN OUTPUT, closes the file, adds the
      * other steps under OPEN EXTEND and shows the file byte by byte;
      * then it writes all the steps under one OPEN OUTPUT, shows that
      * file and says whether the two are the same. A step is a WRITE:
      * P BEFORE ADVANCING PAGE, Q AFTER ADVANCING PAGE, Bn BEFORE
      * ADVANCING n LINES, An AFTER ADVANCING n LINES, W without
      * ADVANCING. Cases 1 to 9 end the file each way: with the form
      * feed of BEFORE ADVANCING PAGE, on a line that a record written
      * AFTER ADVANCING left open, after the lines of BEFORE ADVANCING,
      * empty. Cases 10 and 11 are the two the bytes of the file cannot
      * tell apart: a line feed that ends a line holding a record is
      * taken for the one CLOSE added to end a line left open, so a
      * record added AFTER ADVANCING 2 LINES goes two lines below it
      * (one line higher than under one OPEN after a WRITE without
      * ADVANCING), and a record added without ADVANCING starts a line
      * of its own (under one OPEN it goes on the line left open).
      * Cases 12 to 15 use a LINAGE file: the page, LINAGE-COUNTER and
      * END-OF-PAGE go on from the line the file ends on. Case 16 adds
      * to a last line that has no line feed.
      * Kept differences: cobc writes a record without ADVANCING with
      * no line feed after it (so case 10 is the same there), writes
      * the form feed of ADVANCING PAGE right after the record, and
      * places the records of a LINAGE file otherwise. Under EXTEND it
      * adds a line feed after a record written AFTER ADVANCING (cases
      * 2, 3 and 7 get a blank line that the single OPEN has not) and
      * starts the LINAGE page anew at line 1 (cases 12, 13 and 15).
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRINT-FILE ASSIGN TO "extend.txt"
               FILE STATUS IS FS.
           SELECT PAGE-FILE ASSIGN TO "extend.txt"
               FILE STATUS IS FS.
           SELECT RAW-FILE ASSIGN TO "extend.txt"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS FS.
           SELECT BYTE-FILE ASSIGN USING BYTE-NAME
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS BYTE-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD PRINT-FILE.
       01 PRINT-REC PIC X(4).
       FD PAGE-FILE
           LINAGE IS 5 LINES WITH FOOTING AT 4
               LINES AT TOP 1 LINES AT BOTTOM 1.
       01 PAGE-REC PIC X(4).
       FD RAW-FILE.
       01 RAW-REC PIC X(3).
       COPY "bytefile.cpy".
       01 CASE-VALUES.
          05 FILLER PIC X(17) VALUE "NP0      W0      ".
          05 FILLER PIC X(17) VALUE "NA2      A2A1    ".
          05 FILLER PIC X(17) VALUE "NQ0      A1      ".
          05 FILLER PIC X(17) VALUE "NB2      A2      ".
          05 FILLER PIC X(17) VALUE "NB3      B1W0    ".
          05 FILLER PIC X(17) VALUE "NW0      Q0A1    ".
          05 FILLER PIC X(17) VALUE "NA1      Q0      ".
          05 FILLER PIC X(17) VALUE "N        A1      ".
          05 FILLER PIC X(17) VALUE "NP0      Q0      ".
          05 FILLER PIC X(17) VALUE "NW0      A2      ".
          05 FILLER PIC X(17) VALUE "NA1      W0      ".
          05 FILLER PIC X(17) VALUE "LW0W0    W0W0W0W0".
          05 FILLER PIC X(17) VALUE "LA1A3    A1      ".
          05 FILLER PIC X(17) VALUE "L        W0      ".
          05 FILLER PIC X(17) VALUE "LA1Q0A2  A2A1    ".
       01 CASE-TABLE REDEFINES CASE-VALUES.
          05 CASE-ENTRY OCCURS 15 TIMES.
             10 CASE-FILE    PIC X.
             10 CASE-WRITTEN PIC X(8).
             10 CASE-ADDED   PIC X(8).
       01 CASE-NUMBER  PIC 99.
       01 STEPS        PIC X(8).
       01 STEP-AT      PIC 9.
       01 STEP-KIND    PIC X.
       01 STEP-COUNT   PIC 9.
       01 RECORD-NUMBER PIC 99.
       01 LETTERS      PIC X(40)
           VALUE "AAAABBBBCCCCDDDDEEEEFFFFGGGGHHHHIIIIJJJJ".
       01 EXTENDED     PIC X(150).
       01 COUNTERS     PIC X(40).
       01 COUNTERS-AT  PIC 99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "extend.txt" TO BYTE-NAME
           PERFORM RUN-CASE VARYING CASE-NUMBER FROM 1 BY 1
               UNTIL CASE-NUMBER > 15
      * A last line without its line feed, as another program left it.
           OPEN OUTPUT RAW-FILE
           MOVE "OLD" TO RAW-REC
           WRITE RAW-REC
           CLOSE RAW-FILE
           OPEN EXTEND PRINT-FILE
           MOVE "NEW" TO PRINT-REC
           WRITE PRINT-REC AFTER ADVANCING 2 LINES
           MOVE "LAST" TO PRINT-REC
           WRITE PRINT-REC AFTER ADVANCING 1 LINE
           CLOSE PRINT-FILE
           DISPLAY "16 EXTEND " WITH NO ADVANCING
           PERFORM SHOW-BYTES
           STOP RUN.

       RUN-CASE.
           MOVE 0 TO RECORD-NUMBER
           MOVE CASE-WRITTEN(CASE-NUMBER) TO STEPS
           PERFORM OPEN-OUTPUT
           PERFORM WRITE-STEPS
           PERFORM CLOSE-FILE
           PERFORM OPEN-EXTEND
           MOVE CASE-ADDED(CASE-NUMBER) TO STEPS
           PERFORM WRITE-STEPS
           PERFORM CLOSE-FILE
           DISPLAY CASE-NUMBER " EXTEND " WITH NO ADVANCING
           PERFORM SHOW-BYTES
           MOVE SHOWN TO EXTENDED

           MOVE 0 TO RECORD-NUMBER
           PERFORM OPEN-OUTPUT
           MOVE CASE-WRITTEN(CASE-NUMBER) TO STEPS
           PERFORM WRITE-STEPS
           MOVE CASE-ADDED(CASE-NUMBER) TO STEPS
           PERFORM WRITE-STEPS
           PERFORM CLOSE-FILE
           DISPLAY CASE-NUMBER " OUTPUT " WITH NO ADVANCING
           PERFORM SHOW-BYTES
           IF SHOWN = EXTENDED
               DISPLAY CASE-NUMBER " SAME"
           ELSE
               DISPLAY CASE-NUMBER " DIFFERENT"
           END-IF.

       OPEN-OUTPUT.
           IF CASE-FILE(CASE-NUMBER) = "L"
               OPEN OUTPUT PAGE-FILE
           ELSE
               OPEN OUTPUT PRINT-FILE
           END-IF.

       OPEN-EXTEND.
           IF CASE-FILE(CASE-NUMBER) = "L"
               OPEN EXTEND PAGE-FILE
               MOVE LINAGE-COUNTER OF PAGE-FILE TO STEP-COUNT
               DISPLAY CASE-NUMBER " EXTEND AT LINE " STEP-COUNT
           ELSE
               OPEN EXTEND PRINT-FILE
           END-IF.

       CLOSE-FILE.
           IF CASE-FILE(CASE-NUMBER) = "L"
               CLOSE PAGE-FILE
           ELSE
               CLOSE PRINT-FILE
           END-IF.

      * The steps of STEPS, two characters each, up to the first blank;
      * the lines a LINAGE file's WRITEs end on, with * for END-OF-PAGE.
       WRITE-STEPS.
           MOVE SPACES TO COUNTERS
           MOVE 1 TO COUNTERS-AT
           PERFORM VARYING STEP-AT FROM 1 BY 2
                   UNTIL STEP-AT > 7 OR STEPS(STEP-AT:1) = SPACE
               MOVE STEPS(STEP-AT:1) TO STEP-KIND
               MOVE STEPS(STEP-AT + 1:1) TO STEP-COUNT
               ADD 1 TO RECORD-NUMBER
               IF CASE-FILE(CASE-NUMBER) = "L"
                   PERFORM WRITE-PAGE-STEP
               ELSE
                   PERFORM WRITE-PRINT-STEP
               END-IF
           END-PERFORM
           IF COUNTERS NOT = SPACES
               DISPLAY CASE-NUMBER " LINES " COUNTERS
           END-IF.

       WRITE-PRINT-STEP.
           MOVE LETTERS(RECORD-NUMBER * 4 - 3:4) TO PRINT-REC
           EVALUATE STEP-KIND
               WHEN "P" WRITE PRINT-REC BEFORE ADVANCING PAGE
               WHEN "Q" WRITE PRINT-REC AFTER ADVANCING PAGE
               WHEN "B"
                   WRITE PRINT-REC BEFORE ADVANCING STEP-COUNT LINES
               WHEN "A"
                   WRITE PRINT-REC AFTER ADVANCING STEP-COUNT LINES
               WHEN OTHER WRITE PRINT-REC
           END-EVALUATE.

       WRITE-PAGE-STEP.
           MOVE LETTERS(RECORD-NUMBER * 4 - 3:4) TO PAGE-REC
           EVALUATE STEP-KIND
               WHEN "P" WRITE PAGE-REC BEFORE ADVANCING PAGE
               WHEN "Q" WRITE PAGE-REC AFTER ADVANCING PAGE
               WHEN "B"
                   WRITE PAGE-REC BEFORE ADVANCING STEP-COUNT LINES
               WHEN "A"
                   WRITE PAGE-REC AFTER ADVANCING STEP-COUNT LINES
                       AT END-OF-PAGE
                           STRING "*" DELIMITED BY SIZE
                               INTO COUNTERS POINTER COUNTERS-AT
                   END-WRITE
               WHEN OTHER
                   WRITE PAGE-REC
                       AT END-OF-PAGE
                           STRING "*" DELIMITED BY SIZE
                               INTO COUNTERS POINTER COUNTERS-AT
                   END-WRITE
           END-EVALUATE
           MOVE LINAGE-COUNTER OF PAGE-FILE TO STEP-COUNT
           STRING STEP-COUNT " " DELIMITED BY SIZE
               INTO COUNTERS POINTER COUNTERS-AT.
       COPY "lsbytes.cpy".
