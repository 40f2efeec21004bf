       IDENTIFICATION DIVISION.
       PROGRAM-ID. STOPLITERAL.
      * STOP literal shows the literal and waits for a line of input;
      * STOP RUN ends the run.
       PROCEDURE DIVISION.
       P1.
           DISPLAY "BEFORE".
           STOP "WAITING FOR THE OPERATOR".
           DISPLAY "BETWEEN".
           STOP 42.
           DISPLAY "AFTER".
           STOP RUN.
           DISPLAY "NOT SHOWN".
