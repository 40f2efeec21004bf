       IDENTIFICATION DIVISION.
       PROGRAM-ID. GOTO-DEPENDING.
      * GO TO DEPENDING ON jumps by the value 1 to n; 0 and n+1 fall
      * through to the next statement.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CHOICE PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM TRY-CHOICE THRU TRY-END VARYING CHOICE FROM 0 BY 1
               UNTIL CHOICE > 4.
           STOP RUN.
       TRY-CHOICE.
           GO TO ONE-PARA TWO-PARA THREE-PARA DEPENDING ON CHOICE.
           DISPLAY "FELL THROUGH WITH " CHOICE.
           GO TO TRY-END.
       ONE-PARA.
           DISPLAY "ONE".
           GO TO TRY-END.
       TWO-PARA.
           DISPLAY "TWO".
           GO TO TRY-END.
       THREE-PARA.
           DISPLAY "THREE".
       TRY-END.
           EXIT.
