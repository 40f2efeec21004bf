       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTED-IF.
      * Nested IF with ELSE and NEXT SENTENCE: NEXT SENTENCE goes on
      * after the period that ends the sentence.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X      PIC 9 VALUE 0.
       01 Y      PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM TEST-PAIR VARYING X FROM 1 BY 1 UNTIL X > 3
               AFTER Y FROM 1 BY 1 UNTIL Y > 2.
           STOP RUN.
       TEST-PAIR.
           IF X = 1
               IF Y = 1
                   DISPLAY "X1 Y1"
               ELSE
                   NEXT SENTENCE
               END-IF
               DISPLAY "X1 AFTER INNER IF"
           ELSE
               IF X = 2 AND Y = 2
                   DISPLAY "X2 Y2"
               ELSE
                   IF X NOT = 3
                       DISPLAY "X" X " Y" Y
                   END-IF
               END-IF
           END-IF
           DISPLAY "END OF SENTENCE " X Y.
           IF X = 3 NEXT SENTENCE ELSE DISPLAY "NOT THREE".
           IF Y = 2 DISPLAY "Y IS TWO" NEXT SENTENCE.
           DISPLAY "LAST " X Y.
