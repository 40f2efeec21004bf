      * STATUS: 3
       IDENTIFICATION DIVISION.
       PROGRAM-ID. STOP-NORMAL-STATUS.
      * STOP RUN WITH NORMAL STATUS ends the program like STOP RUN: the
      * exit status stays what RETURN-CODE holds. (cobc exits with 0.)
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE 3 TO RETURN-CODE
           DISPLAY "STOPPING"
           STOP RUN WITH NORMAL STATUS
           DISPLAY "NOT SHOWN".
