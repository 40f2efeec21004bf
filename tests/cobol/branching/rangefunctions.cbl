       IDENTIFICATION DIVISION.
       PROGRAM-ID. RANGEFUNCTIONS.
      * PERFORM ranges that hold other PERFORM ranges and jumps, each
      * case in sections of its own, performed from MAIN-LINE:
      * A  A1 performs A3, A3 goes back into A1, and A1 THRU A3 is
      *    performed: the outer range runs as a whole, the inner one by
      *    itself. So do A4 and A5, which holds a paragraph without a
      *    name.
      * B  B2 THRU B3 ends with a section that holds no paragraph,
      *    inside the range B1 THRU B3.
      * C  GO TO the EXIT paragraph that ends both C-HEAD THRU C-EXIT
      *    and C-MID THRU C-EXIT, from inside the inner range.
      * E  EXIT PARAGRAPH passes a GO TO that ends the paragraph; the
      *    next paragraph heads a range of its own inside the range.
      * F  EXIT SECTION passes a GO TO that ends the section; the next
      *    section heads a range of its own.
      * G  START-UP, first in the procedure division and performed
      *    again at the end, after G-RUN, whose loop only STOP RUN ends.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A-COUNT PIC 9 VALUE 0.
       01 A-INSIDE PIC 9 VALUE 0.
       01 C-COUNT PIC 9 VALUE 0.
       01 E-COUNT PIC 9 VALUE 0.
       01 F-COUNT PIC 9 VALUE 0.
       01 G-COUNT PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       START-UP SECTION.
       SU-SHOW.
           DISPLAY "START-UP".
       MAIN-LINE SECTION.
       M-RUN.
           DISPLAY "A: A1 THRU A3".
           PERFORM A1 THRU A3.
           DISPLAY "A: A4 THRU A5".
           PERFORM A4 THRU A5.
           DISPLAY "B: B1 THRU B3".
           PERFORM B1 THRU B3.
           DISPLAY "C: C-HEAD THRU C-EXIT".
           PERFORM C-HEAD THRU C-EXIT.
           DISPLAY "E: E-LOOP THRU E-LAST".
           PERFORM E-LOOP THRU E-LAST.
           PERFORM E-NEXT.
           DISPLAY "F: F1 THRU F2".
           PERFORM F1 THRU F2.
           PERFORM F2.
           DISPLAY "G: G-RUN".
           PERFORM G-RUN.
       A1 SECTION.
       A1-P.
           ADD 1 TO A-COUNT.
           DISPLAY "A1 " A-COUNT.
           MOVE 1 TO A-INSIDE.
           PERFORM A3.
           MOVE 0 TO A-INSIDE.
       A2 SECTION.
       A2-P.
           DISPLAY "A2".
       A3 SECTION.
       A3-P.
           DISPLAY "A3".
           IF A-INSIDE = 0 AND A-COUNT < 2
               GO TO A1.
       A4 SECTION.
       A4-P.
           DISPLAY "A4".
           MOVE 1 TO A-INSIDE.
           PERFORM A5.
           MOVE 0 TO A-INSIDE.
       A5 SECTION.
           DISPLAY "A5".
           IF A-INSIDE = 0 AND A-COUNT < 3
               ADD 1 TO A-COUNT
               GO TO A4-P.
       B1 SECTION.
       B1-P.
           DISPLAY "B1".
           PERFORM B2 THRU B3.
           DISPLAY "B1 AFTER B2 THRU B3".
           PERFORM B2.
           DISPLAY "B1 AFTER B2".
       B2 SECTION.
       B2-P.
           DISPLAY "B2".
       B3 SECTION.
       C-CASE SECTION.
       C-HEAD.
           DISPLAY "C-HEAD".
           PERFORM C-MID THRU C-EXIT.
           DISPLAY "C-HEAD AFTER C-MID THRU C-EXIT".
           IF C-COUNT < 2
               GO TO C-SKIPPED.
       C-MID.
           ADD 1 TO C-COUNT.
           DISPLAY "C-MID " C-COUNT.
           GO TO C-EXIT.
       C-SKIPPED.
           DISPLAY "C-SKIPPED".
       C-EXIT.
           EXIT.
       E-CASE SECTION.
       E-LOOP.
           ADD 1 TO E-COUNT.
           DISPLAY "E-LOOP " E-COUNT.
           IF E-COUNT > 1
               EXIT PARAGRAPH.
           GO TO E-LOOP.
       E-NEXT.
           DISPLAY "E-NEXT".
       E-LAST.
           DISPLAY "E-LAST".
       F1 SECTION.
       F1-LOOP.
           ADD 1 TO F-COUNT.
           DISPLAY "F1-LOOP " F-COUNT.
           IF F-COUNT > 1
               EXIT SECTION.
           GO TO F1-LOOP.
       F2 SECTION.
       F2-P.
           DISPLAY "F2".
       G-CASE SECTION.
       G-RUN.
           ADD 1 TO G-COUNT.
           DISPLAY "G-RUN " G-COUNT.
           IF G-COUNT > 2
               PERFORM START-UP
               STOP RUN.
           GO TO G-RUN.
