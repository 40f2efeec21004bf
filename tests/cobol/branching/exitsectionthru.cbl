       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXITSECTIONTHRU.
      * EXIT SECTION goes to the end of the section's last paragraph,
      * which ends PERFORM ... THRU that paragraph as falling through it
      * does: in a range that becomes a function (P1 THRU P2) and in one
      * that a GO TO out of it keeps from becoming one (Q1 THRU Q2).
      * cobc goes on after the section instead, into the next one.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 Q-COUNT PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       M-RUN.
           PERFORM P1 THRU P2.
           DISPLAY "BACK FROM P1 THRU P2".
           PERFORM Q1 THRU Q2.
           DISPLAY "BACK FROM Q1 THRU Q2".
           STOP RUN.
       M-OUT.
           DISPLAY "M-OUT".
           GO TO Q1.
       P-SECTION SECTION.
       P1.
           DISPLAY "P1".
           EXIT SECTION.
       P2.
           DISPLAY "NOT SHOWN: P2".
       Q-SECTION SECTION.
       Q1.
           ADD 1 TO Q-COUNT.
           DISPLAY "Q1 " Q-COUNT.
           IF Q-COUNT = 1
               GO TO M-OUT.
           EXIT SECTION.
       Q2.
           DISPLAY "NOT SHOWN: Q2".
       AFTER-SECTION SECTION.
       A1.
           DISPLAY "NOT SHOWN: AFTER THE SECTIONS".
