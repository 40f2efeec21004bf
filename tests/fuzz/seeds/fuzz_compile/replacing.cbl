       IDENTIFICATION DIVISION.
       PROGRAM-ID. REPL.
       AUTHOR. COPY OF PAYROLL.
       REMARKS. REPLACE THIS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
           COPY MISSING REPLACING ==A== BY ==A A==
                LEADING ==P== BY ==Q==.
       01 A PIC X.
       01 B PIC X.
       PROCEDURE DIVISION.
           REPLACE ==A== BY ==B== ==MOVE== BY ==MOVE==.
           MOVE A TO B.
           REPLACE ALSO ==B== BY ====.
           MOVE B TO A.
           REPLACE LAST OFF.
           REPLACE OFF.
           STOP RUN.
