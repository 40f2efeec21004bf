       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXIT-PROGRAM-MAIN.
      * EXIT PROGRAM in the main program, which no program called, has
      * no effect: the run goes on with the next statement, in a
      * sentence of its own, in a performed paragraph and inside an IF.
      * In the called nested program it returns to the caller.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  FLAG-ON     PIC X VALUE "Y".
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "MAIN STARTS".
           EXIT PROGRAM.
           DISPLAY "AFTER EXIT PROGRAM".
           PERFORM EXIT-PARA.
           DISPLAY "BACK FROM EXIT-PARA".
           IF FLAG-ON = "Y"
               EXIT PROGRAM
               DISPLAY "AFTER EXIT PROGRAM IN IF"
           END-IF
           CALL "CALLED-PROGRAM"
           DISPLAY "BACK IN MAIN".
           STOP RUN.
       EXIT-PARA.
           EXIT PROGRAM.
           DISPLAY "IN EXIT-PARA AFTER EXIT PROGRAM".
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLED-PROGRAM.
       PROCEDURE DIVISION.
           DISPLAY "CALLED PROGRAM RUNS".
           EXIT PROGRAM.
           DISPLAY "NOT SHOWN".
       END PROGRAM CALLED-PROGRAM.
       END PROGRAM EXIT-PROGRAM-MAIN.
