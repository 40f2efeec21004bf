      * STATUS: 134
       IDENTIFICATION DIVISION.
       PROGRAM-ID. NO-SUCH-PROGRAM.
      * A name that no program bears ends the run: "Unable to find
      * subprogram nosuch" on standard error, then an abort. What was
      * displayed before still reaches standard output through a pipe.
      * Kept difference: cobc reports the module as not found and exits
      * with status 1 instead of aborting (134 is the shell's status of a
      * program ended by SIGABRT).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 WS-NAME PIC X(8) VALUE "NOSUCH".
       PROCEDURE DIVISION.
           DISPLAY "BEFORE THE CALL"
           CALL WS-NAME
           DISPLAY "NOT SHOWN"
           STOP RUN.
