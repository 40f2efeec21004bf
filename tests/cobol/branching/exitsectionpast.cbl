       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXITSECTIONPAST.
      * EXIT SECTION in a paragraph before the head of a range that runs
      * past the section's end: control goes on at the next section,
      * Q1, which lies inside that range.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X PIC 9 VALUE 1.
       PROCEDURE DIVISION.
       M SECTION.
       M-A.
           DISPLAY "START".
           PERFORM P2 THRU Q1.
           DISPLAY "AGAIN".
       S1 SECTION.
       P1.
           DISPLAY "P1".
           IF X = 1 EXIT SECTION.
           DISPLAY "NOT SHOWN: P1".
       P2.
           DISPLAY "P2".
       S2 SECTION.
       Q1.
           DISPLAY "Q1".
       S3 SECTION.
       R1.
           DISPLAY "R1".
           STOP RUN.
