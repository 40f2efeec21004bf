       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTED-BLANK-NAMES.
      * Nested programs named by literals that differ in their blanks,
      * hyphens and underscores: "SUB " is SUB, as a CALL of "SUB" or
      * "SUB " finds it, while "S U B", "S-U-B" and "S_U_B" are three
      * other programs; each is found by literal and by data item.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 PROG-NAME PIC X(10).
       PROCEDURE DIVISION.
           CALL "SUB"
           CALL "SUB "
           CALL "S U B"
           CALL "S-U-B"
           CALL "S_U_B"
           MOVE "SUB" TO PROG-NAME
           CALL PROG-NAME
           MOVE "S U B" TO PROG-NAME
           CALL PROG-NAME
           MOVE "S-U-B" TO PROG-NAME
           CALL PROG-NAME
           MOVE "S_U_B" TO PROG-NAME
           CALL PROG-NAME
           CANCEL "S U B"
           CALL "S U B"
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. "SUB ".
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CALLS PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO CALLS
           DISPLAY "SUB CALL " CALLS
           EXIT PROGRAM.
       END PROGRAM "SUB ".

       IDENTIFICATION DIVISION.
       PROGRAM-ID. "S U B".
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CALLS PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO CALLS
           DISPLAY "S U B CALL " CALLS
           EXIT PROGRAM.
       END PROGRAM "S U B".

       IDENTIFICATION DIVISION.
       PROGRAM-ID. "S-U-B".
       PROCEDURE DIVISION.
           DISPLAY "S-U-B"
           EXIT PROGRAM.
       END PROGRAM "S-U-B".

       IDENTIFICATION DIVISION.
       PROGRAM-ID. "S_U_B".
       PROCEDURE DIVISION.
           DISPLAY "S_U_B"
           EXIT PROGRAM.
       END PROGRAM "S_U_B".
       END PROGRAM NESTED-BLANK-NAMES.
