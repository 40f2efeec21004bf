      * ZARVOC-STATUS: 1
       IDENTIFICATION DIVISION.
       PROGRAM-ID. EVALUATE-REPORTED.
      * A WHEN whose number of objects differs from the number of
      * subjects is reported and left out; the other WHEN phrases still
      * work, and WHEN OTHER runs when no WHEN is left to test. cobc
      * rejects such a program, so the expected output is written by
      * hand.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X PIC 9 VALUE 1.
       01 Y PIC 9 VALUE 2.
       PROCEDURE DIVISION.
       MAIN-PARA.
           EVALUATE X ALSO Y
               WHEN 1 DISPLAY "LEFT OUT"
               WHEN OTHER DISPLAY "OTHER"
           END-EVALUATE.
           EVALUATE X ALSO Y
               WHEN 1 ALSO 2 DISPLAY "X1 Y2"
               WHEN 1 DISPLAY "LEFT OUT"
           END-EVALUATE.
           EVALUATE X ALSO Y
               WHEN 1 DISPLAY "LEFT OUT"
               WHEN 2 ALSO 2 DISPLAY "NOT SHOWN"
               WHEN OTHER DISPLAY "OTHER AGAIN"
           END-EVALUATE.
           STOP RUN.
