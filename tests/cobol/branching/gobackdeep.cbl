       IDENTIFICATION DIVISION.
       PROGRAM-ID. GOBACKDEEP.
      * GOBACK in a performed paragraph, two PERFORMs deep, ends the
      * program at once.
       PROCEDURE DIVISION.
       MAIN-LINE.
           DISPLAY "MAIN".
           PERFORM OUTER-PARA.
           DISPLAY "NOT SHOWN AFTER OUTER".
           STOP RUN.
       OUTER-PARA.
           DISPLAY "OUTER".
           PERFORM INNER-PARA THRU INNER-EXIT.
           DISPLAY "NOT SHOWN AFTER INNER".
       INNER-PARA.
           DISPLAY "INNER".
           GOBACK.
       INNER-EXIT.
           EXIT.
