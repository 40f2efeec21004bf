       IDENTIFICATION DIVISION.
       PROGRAM-ID. EVALUATE-FORMS.
      * EVALUATE of an arithmetic expression, of an alphanumeric item
      * against a range, of a condition name against TRUE and FALSE, with
      * a relation as object; IF NOT with ELSE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC 99 VALUE 4.
       01 C PIC X VALUE "K".
          88 EARLY-LETTER VALUE "A" THRU "M".
       PROCEDURE DIVISION.
           EVALUATE A + 1
               WHEN 5 DISPLAY "FIVE"
               WHEN OTHER DISPLAY "NOT FIVE"
           END-EVALUATE.
           EVALUATE C
               WHEN "A" THRU "M" DISPLAY "A-M"
               WHEN OTHER DISPLAY "N-Z"
           END-EVALUATE.
           EVALUATE TRUE
               WHEN EARLY-LETTER DISPLAY "EARLY"
           END-EVALUATE.
           EVALUATE EARLY-LETTER
               WHEN FALSE DISPLAY "NOT EARLY"
               WHEN TRUE DISPLAY "EARLY AGAIN"
           END-EVALUATE.
           EVALUATE A
               WHEN > 3 DISPLAY "ABOVE 3"
           END-EVALUATE.
           IF NOT A = 4 DISPLAY "NO" ELSE DISPLAY "YES".
           STOP RUN.
