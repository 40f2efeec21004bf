       IDENTIFICATION DIVISION.
       PROGRAM-ID. GOTODEPENDING.
      * GO TO ... DEPENDING ON picks the n-th procedure; 0 and values
      * beyond the list go on with the next statement.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CHOICE PIC 9(2) VALUE 0.
       01 COUNTER PIC 9 COMP VALUE 0.
       PROCEDURE DIVISION.
       TRY-CHOICE.
           IF CHOICE > 4
               GO TO FINISH.
           GO TO FIRST-ONE SECOND-ONE THIRD-ONE DEPENDING ON CHOICE.
           DISPLAY "NONE FOR " CHOICE.
       NEXT-CHOICE.
           ADD 1 TO CHOICE.
           GO TO TRY-CHOICE.
       FIRST-ONE.
           DISPLAY "FIRST".
           GO TO NEXT-CHOICE.
       SECOND-ONE.
           DISPLAY "SECOND".
           GO TO NEXT-CHOICE.
       THIRD-ONE.
           DISPLAY "THIRD".
           MOVE 2 TO COUNTER.
           GO TO FIRST-ONE SECOND-ONE DEPENDING ON COUNTER.
       FINISH.
           DISPLAY "DONE".
           STOP RUN.
