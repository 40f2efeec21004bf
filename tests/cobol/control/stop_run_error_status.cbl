      * STATUS: 7
       IDENTIFICATION DIVISION.
       PROGRAM-ID. STOP-ERROR-STATUS.
      * STOP RUN WITH ERROR STATUS and its operand end the run with the
      * operand's value, inside a conditional statement too, whatever
      * RETURN-CODE holds.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  RC          PIC 9 VALUE 7.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE 2 TO RETURN-CODE
           DISPLAY "STOPPING"
           IF RC = 7
               STOP RUN WITH ERROR STATUS RC
           END-IF
           DISPLAY "NOT SHOWN".
