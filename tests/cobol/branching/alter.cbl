       IDENTIFICATION DIVISION.
       PROGRAM-ID. ALTERGOTO.
      * ALTER changes where a lone GO TO goes, as often as it runs.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 ROUNDS PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       BEGIN.
           DISPLAY "BEGIN".
       SWITCH.
           GO TO FIRST-TIME.
       FIRST-TIME.
           DISPLAY "FIRST TIME".
           ALTER SWITCH TO PROCEED TO LATER-TIMES.
           GO TO SWITCH.
       LATER-TIMES.
           ADD 1 TO ROUNDS.
           DISPLAY "LATER " ROUNDS.
           IF ROUNDS < 3
               GO TO SWITCH.
           ALTER SWITCH TO PROCEED TO FINISH.
           GO TO SWITCH.
       FINISH.
           DISPLAY "FINISH".
           STOP RUN.
