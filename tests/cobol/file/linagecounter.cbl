       IDENTIFICATION DIVISION.
       PROGRAM-ID. LINAGECTR.
      * LINAGE-COUNTER as an operand of MOVE, IF and arithmetic: with
      * the file named, or alone for the one FD with a LINAGE clause.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PLAIN-FILE ASSIGN TO "plain.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT PAGED-FILE ASSIGN TO "paged.txt"
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD PLAIN-FILE.
       01 PLAIN-LINE PIC X(10).
       FD PAGED-FILE LINAGE IS 4 LINES.
       01 PAGED-LINE PIC X(10).
       WORKING-STORAGE SECTION.
       01 HOLD PIC 99.
       01 SHOWN PIC Z9.
       01 I PIC 99.
       PROCEDURE DIVISION.
       P1.
           OPEN OUTPUT PAGED-FILE.
           MOVE LINAGE-COUNTER TO HOLD.
           DISPLAY "AFTER OPEN " HOLD.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 5
               MOVE "LINE" TO PAGED-LINE
               WRITE PAGED-LINE
               MOVE LINAGE-COUNTER TO HOLD
               MOVE LINAGE-COUNTER OF PAGED-FILE TO SHOWN
               DISPLAY "WRITE " I " COUNTER " HOLD " " SHOWN
           END-PERFORM.
           IF LINAGE-COUNTER EQUAL TO 2
               DISPLAY "COUNTER IS 2"
           ELSE
               DISPLAY "COUNTER IS NOT 2".
           COMPUTE HOLD = LINAGE-COUNTER * 10 + 1.
           DISPLAY "COMPUTED " HOLD.
           ADD LINAGE-COUNTER TO HOLD.
           DISPLAY "ADDED " HOLD.
           CLOSE PAGED-FILE.
           STOP RUN.
