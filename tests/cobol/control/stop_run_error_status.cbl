      * STATUS: 2
       IDENTIFICATION DIVISION.
       PROGRAM-ID. STOP-ERROR-STATUS.
      * STOP RUN WITH ERROR STATUS and its operand end the program like
      * STOP RUN, inside a conditional statement too: the exit status
      * stays what RETURN-CODE holds. (cobc exits with the operand, 7.)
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
