      * STATUS: 1
       IDENTIFICATION DIVISION.
       PROGRAM-ID. STOP-ERROR-DEFAULT.
      * STOP RUN WITH ERROR STATUS without an operand ends the run with
      * status 1: a program that reports an error never exits 0, even
      * when RETURN-CODE holds 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE 0 TO RETURN-CODE
           DISPLAY "STOPPING"
           PERFORM STOP-PARA.
       STOP-PARA.
           STOP RUN WITH ERROR STATUS.
           DISPLAY "NOT SHOWN".
