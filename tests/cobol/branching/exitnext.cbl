       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXITNEXT.
      * NEXT SENTENCE, EXIT PARAGRAPH, EXIT SECTION, a plain EXIT and
      * CONTINUE; sections and paragraphs are left by falling through.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 FLAG PIC X VALUE "Y".
       PROCEDURE DIVISION.
       FIRST-SECTION SECTION.
       P1.
           DISPLAY "P1 START"
           IF FLAG = "Y"
               NEXT SENTENCE
           ELSE
               DISPLAY "NOT SHOWN"
           END-IF
           DISPLAY "NOT SHOWN EITHER".
           DISPLAY "AFTER THE SENTENCE".
           IF FLAG = "Y"
               EXIT PARAGRAPH
           END-IF.
           DISPLAY "SKIPPED BY EXIT PARAGRAPH".
       P2.
           DISPLAY "P2".
           EXIT SECTION.
           DISPLAY "SKIPPED BY EXIT SECTION".
       P3.
           DISPLAY "SKIPPED TOO".
       SECOND-SECTION SECTION.
       P4.
           CONTINUE.
           DISPLAY "P4".
       P5.
           EXIT.
       P6.
           DISPLAY "P6".
           GOBACK.
       P7.
           DISPLAY "AFTER GOBACK".
