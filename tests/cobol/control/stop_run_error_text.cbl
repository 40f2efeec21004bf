      * STATUS: 1
       IDENTIFICATION DIVISION.
       PROGRAM-ID. STOP-ERROR-TEXT.
      * A text after WITH ERROR STATUS is no number: it goes to standard
      * error and the run ends with the status of an error, 1. (cobc
      * shows nothing and exits 0, which reports the error as success.)
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  REASON      PIC X(9) VALUE "DISK FULL".
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "STOPPING"
           STOP RUN WITH ERROR STATUS REASON.
           DISPLAY "NOT SHOWN".
