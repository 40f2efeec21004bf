       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTED-ONLY-MAIN.
      * A main program made only of a nested program: it has no
      * procedure division, so it runs, does nothing and ends with
      * status 0; the nested program, which only it may call, never
      * runs. cobc refuses the program ("PROCEDURE DIVISION header
      * missing").
       IDENTIFICATION DIVISION.
       PROGRAM-ID. NEVER-CALLED.
       PROCEDURE DIVISION.
           DISPLAY "NEVER-CALLED RUNS"
           EXIT PROGRAM.
       END PROGRAM NEVER-CALLED.
       END PROGRAM NESTED-ONLY-MAIN.
