       IDENTIFICATION DIVISION.
       PROGRAM-ID. SORTRETURN.
      * SORT-RETURN, the special register of a program that names it
      * and declares no item of that name: PIC S9(4) BINARY, 0 at the
      * start. A SORT or MERGE sets it to 0, and to 16 when a USING or
      * GIVING file failed and its FILE STATUS or USE procedure took
      * the failure (the USE procedure already sees 16). A program may
      * MOVE to it, compute with it and test it; a value that an OUTPUT
      * PROCEDURE moves there stays, though 16 does not stop the sort
      * early here. Each program has its own register, and a program
      * that declares its own SORT-RETURN item keeps it: SORT does not
      * touch it.
      * cobc differs on purpose: its SORT-RETURN holds nine digits, and
      * it stays 0 after a failing USING or GIVING file (cobc neither
      * sets the FILE STATUS there nor runs the USE procedure). DISPLAY
      * of a binary item shows its digits without sign or leading zeros
      * here (cobc +0016). cobc refuses the program's own SORT-RETURN
      * item ("ambiguous; needs qualification").
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT GOOD-IN ASSIGN TO "sortreturn-good.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT MISSING-IN ASSIGN TO "sortreturn-missing.txt"
               ORGANIZATION LINE SEQUENTIAL
               FILE STATUS IS MISSING-STATUS.
           SELECT BAD-OUT ASSIGN TO "sortreturn-no-folder/out.txt"
               ORGANIZATION LINE SEQUENTIAL
               FILE STATUS IS BAD-OUT-STATUS.
           SELECT SORT-WORK ASSIGN TO "sortreturn-work".
       DATA DIVISION.
       FILE SECTION.
       FD GOOD-IN.
       01 GOOD-REC PIC X(4).
       FD MISSING-IN.
       01 MISSING-REC PIC X(4).
       FD BAD-OUT.
       01 BAD-OUT-REC PIC X(4).
       SD SORT-WORK.
       01 SORT-REC PIC X(4).
       WORKING-STORAGE SECTION.
       01 MISSING-STATUS PIC XX VALUE SPACES.
       01 BAD-OUT-STATUS PIC XX VALUE SPACES.
       01 SHOWN PIC -9(4).
       01 DONE PIC X.
       PROCEDURE DIVISION.
       DECLARATIVES.
       MISSING-ERRORS SECTION.
           USE AFTER ERROR PROCEDURE ON MISSING-IN.
       REPORT-MISSING.
           DISPLAY "  USE PROCEDURE: SORT-RETURN " SORT-RETURN.
       END DECLARATIVES.
       MAIN SECTION.
       MAIN-PARA.
           DISPLAY "AT THE START: " SORT-RETURN.
           OPEN OUTPUT GOOD-IN.
           MOVE "AAAA" TO GOOD-REC. WRITE GOOD-REC.
           MOVE "BBBB" TO GOOD-REC. WRITE GOOD-REC.
           CLOSE GOOD-IN.

           MOVE 7 TO SORT-RETURN.
           SORT SORT-WORK ON DESCENDING KEY SORT-REC
               USING GOOD-IN OUTPUT PROCEDURE SHOW-SORTED.
           DISPLAY "AFTER A GOOD SORT: " SORT-RETURN.

           SORT SORT-WORK ON ASCENDING KEY SORT-REC
               USING MISSING-IN OUTPUT PROCEDURE SHOW-SORTED.
           DISPLAY "AFTER A MISSING USING FILE: " SORT-RETURN
               " STATUS " MISSING-STATUS.
           IF SORT-RETURN NOT = 0
               DISPLAY "  THE SORT FAILED"
           END-IF.

           MERGE SORT-WORK ON ASCENDING KEY SORT-REC
               USING GOOD-IN GIVING BAD-OUT.
           DISPLAY "AFTER A GIVING FILE THAT CANNOT OPEN: " SORT-RETURN
               " STATUS " BAD-OUT-STATUS.

           MERGE SORT-WORK ON ASCENDING KEY SORT-REC
               USING GOOD-IN OUTPUT PROCEDURE SHOW-SORTED.
           DISPLAY "AFTER A GOOD MERGE: " SORT-RETURN.
           IF SORT-RETURN = 0
               DISPLAY "  THE MERGE ENDED WELL"
           END-IF.

           SORT SORT-WORK ON ASCENDING KEY SORT-REC
               USING GOOD-IN OUTPUT PROCEDURE ASK-TO-STOP.
           DISPLAY "AFTER 16 MOVED IN THE OUTPUT PROCEDURE: "
               SORT-RETURN.

           MOVE -1234 TO SORT-RETURN.
           MOVE SORT-RETURN TO SHOWN.
           DISPLAY "MOVE -1234: " SHOWN.
           ADD 1 TO SORT-RETURN.
           MOVE SORT-RETURN TO SHOWN.
           DISPLAY "ADD 1: " SHOWN.
           MOVE 12345 TO SORT-RETURN.
           MOVE SORT-RETURN TO SHOWN.
           DISPLAY "MOVE 12345, FOUR DIGITS KEPT: " SHOWN.

           CALL "OWN-ITEM".
           CALL "OWN-REGISTER".
           MOVE SORT-RETURN TO SHOWN.
           DISPLAY "THIS PROGRAM'S REGISTER STILL: " SHOWN.
           STOP RUN.

       SHOW-SORTED.
           MOVE SPACE TO DONE.
           PERFORM UNTIL DONE = "Y"
               RETURN SORT-WORK
                   AT END MOVE "Y" TO DONE
                   NOT AT END DISPLAY "  RETURNED " SORT-REC
               END-RETURN
           END-PERFORM.

       ASK-TO-STOP.
           RETURN SORT-WORK
               AT END DISPLAY "  NO RECORD"
               NOT AT END DISPLAY "  RETURNED " SORT-REC
           END-RETURN.
           MOVE 16 TO SORT-RETURN.
           PERFORM SHOW-SORTED.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. OWN-ITEM.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT ABSENT-IN ASSIGN TO "sortreturn-missing.txt"
               ORGANIZATION LINE SEQUENTIAL
               FILE STATUS IS ABSENT-STATUS.
           SELECT OWN-WORK ASSIGN TO "sortreturn-work2".
       DATA DIVISION.
       FILE SECTION.
       FD ABSENT-IN.
       01 ABSENT-REC PIC X(4).
       SD OWN-WORK.
       01 OWN-REC PIC X(4).
       WORKING-STORAGE SECTION.
       01 ABSENT-STATUS PIC XX.
       01 SORT-RETURN PIC X(4) VALUE "MINE".
       PROCEDURE DIVISION.
           SORT OWN-WORK ON ASCENDING KEY OWN-REC
               USING ABSENT-IN GIVING ABSENT-IN.
           DISPLAY "OWN ITEM AFTER A FAILED SORT: " SORT-RETURN
               " STATUS " ABSENT-STATUS.
           EXIT PROGRAM.
       END PROGRAM OWN-ITEM.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. OWN-REGISTER.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT ABSENT-IN ASSIGN TO "sortreturn-missing.txt"
               ORGANIZATION LINE SEQUENTIAL
               FILE STATUS IS ABSENT-STATUS.
           SELECT OWN-WORK ASSIGN TO "sortreturn-work3".
       DATA DIVISION.
       FILE SECTION.
       FD ABSENT-IN.
       01 ABSENT-REC PIC X(4).
       SD OWN-WORK.
       01 OWN-REC PIC X(4).
       WORKING-STORAGE SECTION.
       01 ABSENT-STATUS PIC XX.
       PROCEDURE DIVISION.
           DISPLAY "NESTED REGISTER AT THE START: " SORT-RETURN.
           SORT OWN-WORK ON ASCENDING KEY OWN-REC
               USING ABSENT-IN GIVING ABSENT-IN.
           DISPLAY "NESTED REGISTER AFTER A FAILED SORT: " SORT-RETURN.
           EXIT PROGRAM.
       END PROGRAM OWN-REGISTER.
       END PROGRAM SORTRETURN.
