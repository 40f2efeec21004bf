       IDENTIFICATION DIVISION.
       PROGRAM-ID. PERFORMITSELF.
      * Paragraphs that perform themselves, each time they run: the
      * recursion ends only by STOP RUN. NEXT-ITEM performs itself
      * directly, NEXT-PAIR THRU PAIR-END from its last paragraph, both
      * inside the range DRIVER THRU PAIR-END that MAIN-LINE performs.
      * COBOL 85 does not define a PERFORM of a range that is still in
      * progress; here none of them returns, and each runs its range
      * anew.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 ITEM-COUNT PIC 9 VALUE 0.
       01 PAIR-COUNT PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE.
           PERFORM DRIVER THRU PAIR-END.
           DISPLAY "NOT REACHED".
       DRIVER.
           DISPLAY "DRIVER".
           PERFORM NEXT-ITEM.
       NEXT-ITEM.
           ADD 1 TO ITEM-COUNT.
           DISPLAY "ITEM " ITEM-COUNT.
           IF ITEM-COUNT > 2
               PERFORM NEXT-PAIR THRU PAIR-END.
           PERFORM NEXT-ITEM.
       NEXT-PAIR.
           ADD 1 TO PAIR-COUNT.
           DISPLAY "PAIR " PAIR-COUNT.
       PAIR-END.
           IF PAIR-COUNT > 2
               DISPLAY "END"
               STOP RUN.
           PERFORM NEXT-PAIR THRU PAIR-END.
