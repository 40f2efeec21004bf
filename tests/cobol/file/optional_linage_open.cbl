       IDENTIFICATION DIVISION.
       PROGRAM-ID. OPTLIN.
      * OPEN INPUT of an absent OPTIONAL file whose FD has a LINAGE
      * clause succeeds with "05": the USE procedure stays out, and the
      * file reads as empty.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT OPTIONAL PRT ASSIGN TO "absent-print.txt"
               ORGANIZATION LINE SEQUENTIAL
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD PRT LINAGE IS 10 LINES.
       01 PRT-REC PIC X(4).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D1 SECTION.
           USE AFTER ERROR PROCEDURE ON PRT.
       D1-P.
           DISPLAY "USE PRT " FS.
       END DECLARATIVES.
       MAIN SECTION.
       M-P.
           OPEN INPUT PRT.
           DISPLAY "OPEN " FS.
           READ PRT AT END DISPLAY "AT END " FS.
           CLOSE PRT.
           DISPLAY "CLOSE " FS.
           STOP RUN.
