       IDENTIFICATION DIVISION.
       PROGRAM-ID. PERFORMFALLTHROUGH.
      * Control falls into procedures that PERFORM statements also run
      * as ranges: each statement runs once per pass, whether the range
      * starts with a section or a paragraph, holds another range, or
      * overlaps one.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 P-COUNT PIC 9(6) VALUE 0.
       PROCEDURE DIVISION.
       MAIN SECTION.
       M1.
           PERFORM PB THROUGH PD.
           ADD 1 TO P-COUNT.
           PERFORM SA THRU SC.
           ADD 1 TO P-COUNT.
           PERFORM SA THRU PD.
           ADD 1 TO P-COUNT.
           PERFORM PB THRU SC.
           ADD 1 TO P-COUNT.
       SA SECTION.
       PB.
           ADD 100 TO P-COUNT.
           DISPLAY "PB " P-COUNT.
       SC SECTION.
       PD.
           ADD 10000 TO P-COUNT.
           DISPLAY "PD " P-COUNT.
       PARAGRAPHS SECTION.
       P0.
           DISPLAY "TOTAL " P-COUNT.
           MOVE 0 TO P-COUNT.
           PERFORM P1 THRU P3.
           PERFORM P2.
           DISPLAY "--".
       P1.
           ADD 1 TO P-COUNT.
           DISPLAY "P1 " P-COUNT.
       P2.
           ADD 10 TO P-COUNT.
           DISPLAY "P2 " P-COUNT.
       P3.
           ADD 100 TO P-COUNT.
           DISPLAY "P3 " P-COUNT.
       OVERLAPPING SECTION.
       Q0.
           DISPLAY "TOTAL " P-COUNT.
           PERFORM QA THRU QC.
           DISPLAY "--".
           PERFORM QB THRU QD.
           DISPLAY "--".
       QA.
           DISPLAY "QA".
       QB.
           DISPLAY "QB".
       QC.
           DISPLAY "QC".
       QD.
           DISPLAY "QD".
           STOP RUN.
