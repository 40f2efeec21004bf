       IDENTIFICATION DIVISION.
       PROGRAM-ID. PERFORM-SECTIONS.
      * PERFORM of sections: a section whose statements stand directly
      * under its header, a section without paragraphs, a range of
      * sections, EXIT PARAGRAPH and EXIT SECTION, also in a section
      * performed with two different ends.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 COUNTER PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
           DISPLAY "MAIN".
           PERFORM UNNAMED-PART.
           PERFORM EMPTY-SECTION.
           PERFORM FIRST-SECTION THRU SECOND-SECTION.
           PERFORM LEAVING-SECTION
               VARYING COUNTER FROM 1 BY 1 UNTIL COUNTER > 2.
           PERFORM UNNAMED-PART THRU EMPTY-SECTION.
           PERFORM AGAIN-SECTION.
           PERFORM AGAIN-SECTION THRU AGAIN-END.
           DISPLAY "DONE".
           STOP RUN.
       UNNAMED-PART SECTION.
           DISPLAY "UNNAMED PARAGRAPH".
       EMPTY-SECTION SECTION.
       FIRST-SECTION SECTION.
       FIRST-1.
           DISPLAY "FIRST-1".
       SECOND-SECTION SECTION.
       SECOND-1.
           DISPLAY "SECOND-1".
       SECOND-2.
           DISPLAY "SECOND-2".
       LEAVING-SECTION SECTION.
       LEAVING-1.
           DISPLAY "LEAVING-1 " COUNTER.
           IF COUNTER = 1
               EXIT PARAGRAPH
           END-IF.
           DISPLAY "LEAVING-1 END".
       LEAVING-2.
           IF COUNTER = 2
               EXIT SECTION
           END-IF.
           DISPLAY "LEAVING-2".
       LEAVING-3.
           DISPLAY "LEAVING-3".
       AGAIN-SECTION SECTION.
           DISPLAY "AGAIN".
           EXIT SECTION.
           DISPLAY "NOT SHOWN".
       AGAIN-2.
           DISPLAY "NOT SHOWN EITHER".
       AGAIN-END SECTION.
           DISPLAY "AGAIN-END".
