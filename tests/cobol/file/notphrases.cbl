       IDENTIFICATION DIVISION.
       PROGRAM-ID. NOTPHRASES.
      * The NOT AT END and NOT INVALID KEY phrases run only after a
      * success: never when the file is not open.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F ASSIGN TO "notat.dat" FILE STATUS IS FS.
           SELECT R ASSIGN TO "notat.rel" ORGANIZATION RELATIVE
               ACCESS RANDOM RELATIVE KEY IS RK FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD F.
       01 F-REC PIC X(4).
       FD R.
       01 R-REC PIC X(4).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 RK PIC 9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           READ F AT END DISPLAY "AT END"
               NOT AT END DISPLAY "NOT AT END".
           DISPLAY "READ NOT OPEN " FS.
           READ F NOT AT END DISPLAY "NOT AT END ONLY".
           DISPLAY "READ NOT OPEN " FS.
           MOVE 1 TO RK.
           READ R INVALID KEY DISPLAY "INVALID"
               NOT INVALID KEY DISPLAY "NOT INVALID".
           DISPLAY "READ NOT OPEN " FS.
           STOP RUN.
