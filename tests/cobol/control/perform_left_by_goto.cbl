       IDENTIFICATION DIVISION.
       PROGRAM-ID. PERFORM-LEFT-BY-GOTO.
      * A GO TO that leaves a performed paragraph never comes back to
      * the PERFORM: control runs on to the end of the procedure
      * division, which ends the program.
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "START".
           PERFORM LEAVE-RANGE.
           DISPLAY "NOT SHOWN: THE PERFORM NEVER ENDS".
       LEAVE-RANGE.
           DISPLAY "LEAVING".
           GO TO LAST-PARA.
       LAST-PARA.
           DISPLAY "LAST".
