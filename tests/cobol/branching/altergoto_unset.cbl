       IDENTIFICATION DIVISION.
       PROGRAM-ID. ALTERUNSET.
      * A GO TO without a procedure name goes nowhere until an ALTER
      * sends it somewhere: control goes on with the next paragraph.
      * The same holds for one that no ALTER names, and for one in a
      * performed range.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 ROUNDS PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       BEGIN.
           DISPLAY "BEGIN".
       SWITCH.
           GO TO.
       AFTER-SWITCH.
           ADD 1 TO ROUNDS.
           DISPLAY "FELL THROUGH " ROUNDS.
           IF ROUNDS < 2
               ALTER SWITCH TO PROCEED TO ALTERED
               GO TO SWITCH.
           DISPLAY "NOT SHOWN".
       ALTERED.
           DISPLAY "ALTERED".
       NEVER-ALTERED.
           GO TO.
       IN-RANGE.
           PERFORM SW-PARA THRU SW-EXIT.
           ALTER SW-PARA TO PROCEED TO SW-TWO.
           PERFORM SW-PARA THRU SW-EXIT.
           STOP RUN.
       SW-PARA.
           GO TO.
       SW-ONE.
           DISPLAY "ONE".
           GO TO SW-EXIT.
       SW-TWO.
           DISPLAY "TWO".
       SW-EXIT.
           EXIT.
