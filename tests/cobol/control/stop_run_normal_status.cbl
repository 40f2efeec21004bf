      * STATUS: 0
       IDENTIFICATION DIVISION.
       PROGRAM-ID. STOP-NORMAL-STATUS.
      * STOP RUN WITH NORMAL STATUS without an operand ends the run with
      * status 0, whatever RETURN-CODE holds.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE 3 TO RETURN-CODE
           DISPLAY "STOPPING"
           STOP RUN WITH NORMAL STATUS
           DISPLAY "NOT SHOWN".
