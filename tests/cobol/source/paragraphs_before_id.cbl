       IDENTIFICATION DIVISION.
       AUTHOR. SOMEONE FROM "ELSEWHERE".
       INSTALLATION.
           HEAD OFFICE - PROCEDURE DIVISION. STOP RUN.
       DATE-WRITTEN. 1 APRIL 1990.
       PROGRAM-ID. PARAGRAPHS-BEFORE-ID.
      * The comment paragraphs written before PROGRAM-ID, as programs
      * written for other compilers have them, in any order before and
      * after it: each is a comment entry (with a warning under -W),
      * in the main program, in nested programs and in a second
      * program of the source.
       DATE-COMPILED.
       SECURITY. NONE.
       REMARKS. THE PROGRAM CALLS THE OTHERS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  AUTHOR              PIC X(4) VALUE "MAIN".
       PROCEDURE DIVISION.
           DISPLAY "PARAGRAPHS-BEFORE-ID " AUTHOR
           CALL "NESTED-BEFORE-ID"
           CALL "SECOND-BEFORE-ID"
           STOP RUN.

       IDENTIFICATION DIVISION.
       REMARKS THE NESTED PROGRAM'S ENTRY, WITHOUT THE PERIOD.
       SECURITY.
           ONLY THE ENTRY'S
       .
       PROGRAM-ID. NESTED-BEFORE-ID.
       AUTHOR. NESTED.
       PROCEDURE DIVISION.
           DISPLAY "NESTED-BEFORE-ID"
           GOBACK.
       END PROGRAM NESTED-BEFORE-ID.
       END PROGRAM PARAGRAPHS-BEFORE-ID.

       ID DIVISION.
       DATE-COMPILED.
       DATE-WRITTEN. TODAY.
       PROGRAM-ID. SECOND-BEFORE-ID.
       PROCEDURE DIVISION.
           DISPLAY "SECOND-BEFORE-ID"
           GOBACK.
       END PROGRAM SECOND-BEFORE-ID.
