      * STATUS: 3
       IDENTIFICATION DIVISION.
       PROGRAM-ID. GOBACK-PERFORMED.
      * GOBACK inside a performed paragraph, two PERFORMs deep, ends
      * the program; its status is what RETURN-CODE holds.
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "BEFORE".
           PERFORM OUTER-PARA THRU OUTER-END.
           DISPLAY "NOT SHOWN".
           STOP RUN.
       OUTER-PARA.
           DISPLAY "OUTER".
           PERFORM LEAVE-PARA.
           DISPLAY "NOT SHOWN EITHER".
       OUTER-END.
           EXIT.
       LEAVE-PARA.
           DISPLAY "LEAVING".
           MOVE 3 TO RETURN-CODE.
           GOBACK.
