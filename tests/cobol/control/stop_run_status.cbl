      * STATUS: 3
       IDENTIFICATION DIVISION.
       PROGRAM-ID. STOP-RUN-STATUS.
      * STOP RUN ends the program with the status RETURN-CODE holds.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE 3 TO RETURN-CODE.
           DISPLAY "STOPPING".
           STOP RUN.
           DISPLAY "NOT SHOWN".
