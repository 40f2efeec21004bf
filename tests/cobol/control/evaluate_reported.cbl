      * ZARVOC-STATUS: 1
      * STATUS: 1
       IDENTIFICATION DIVISION.
       PROGRAM-ID. EVALUATE-REPORTED.
      * A WHEN whose number of objects differs from the number of
      * subjects is reported as not translated: the EVALUATE that holds
      * it stops the built program when it is reached ("Unimplemented
      * construct at line 23" on standard error, status 1), after the
      * statements before it have run. cobc rejects such a program, so
      * the expected output is written by hand. The jumps inside the
      * EVALUATE go with it; the paragraph and the sentence end they
      * named stay, and the generated code still builds without a
      * warning.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X PIC 9 VALUE 1.
       01 Y PIC 9 VALUE 2.
       PROCEDURE DIVISION.
       MAIN-PARA.
           EVALUATE X ALSO Y
               WHEN 1 ALSO 2 DISPLAY "X1 Y2"
           END-EVALUATE.
           EVALUATE X ALSO Y
               WHEN 1 DISPLAY "LEFT OUT"
                   GO TO ONLY-BY-JUMP
               WHEN OTHER DISPLAY "OTHER"
                   NEXT SENTENCE
           END-EVALUATE
           DISPLAY "NOT REACHED".
           STOP RUN.
       ONLY-BY-JUMP.
           DISPLAY "NOT REACHED EITHER".
           STOP RUN.
