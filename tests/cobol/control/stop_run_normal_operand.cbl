      * STATUS: 5
       IDENTIFICATION DIVISION.
       PROGRAM-ID. STOP-NORMAL-OPERAND.
      * STOP RUN WITH NORMAL STATUS and a literal ends the run with the
      * literal's value, not with RETURN-CODE.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE 9 TO RETURN-CODE
           DISPLAY "STOPPING"
           STOP RUN WITH NORMAL STATUS 5.
           DISPLAY "NOT SHOWN".
