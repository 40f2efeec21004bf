      * RUN: 0 READ-AT-END
      * RUN: 1 READ-OUTPUT
      * RUN: 1 READ-EXTEND
      * RUN: 0 CLOSE-AFTER-INPUT
      * RUN: 1 CLOSE-AFTER-OUTPUT
      * RUN: 1 OPEN-INPUT-AGAIN
      * RUN: 0 OPEN-OUTPUT-AGAIN
      * RUN: 0 OPEN-INPUT-FAILS
      * RUN: 1 OPEN-OUTPUT-FAILS
      * RUN: 1 NEVER-OPENED
       IDENTIFICATION DIVISION.
       PROGRAM-ID. UNHANDLED-MODES.
      * A USE procedure for an open mode handles the failure of a
      * statement on a file open in that mode, or being opened in it,
      * and of a CLOSE of a file last open in it; in another mode the
      * failure ends the run. A second OPEN finds the file open in the
      * mode of the first. Standard output and exit statuses are
      * cobc's; the report on standard error is this runtime's own.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT MODE-FILE ASSIGN TO "unm-file.dat"
               ORGANIZATION SEQUENTIAL.
           SELECT NO-DIR-FILE ASSIGN TO "unm-no-dir/file.dat"
               ORGANIZATION SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD MODE-FILE.
       01 MODE-REC PIC X(8).
       FD NO-DIR-FILE.
       01 NO-DIR-REC PIC X(8).
       WORKING-STORAGE SECTION.
       01 CASE-NAME PIC X(20).
       PROCEDURE DIVISION.
       DECLARATIVES.
       INPUT-ERROR SECTION.
           USE AFTER ERROR PROCEDURE ON INPUT.
       INPUT-REPORT.
           DISPLAY "INPUT USE PROCEDURE".
       END DECLARATIVES.
       MAIN SECTION.
       MAIN-PARA.
           DISPLAY 1 UPON ARGUMENT-NUMBER.
           ACCEPT CASE-NAME FROM ARGUMENT-VALUE.
           DISPLAY CASE-NAME.
           OPEN OUTPUT MODE-FILE.
           MOVE "RECORD-1" TO MODE-REC.
           WRITE MODE-REC.
           CLOSE MODE-FILE.
           EVALUATE CASE-NAME
           WHEN "READ-AT-END"
               OPEN INPUT MODE-FILE
               READ MODE-FILE
               READ MODE-FILE
           WHEN "READ-OUTPUT"
               OPEN OUTPUT MODE-FILE
               READ MODE-FILE
           WHEN "READ-EXTEND"
               OPEN EXTEND MODE-FILE
               READ MODE-FILE
           WHEN "CLOSE-AFTER-INPUT"
               OPEN INPUT MODE-FILE
               CLOSE MODE-FILE
               CLOSE MODE-FILE
           WHEN "CLOSE-AFTER-OUTPUT"
               OPEN OUTPUT MODE-FILE
               CLOSE MODE-FILE
               CLOSE MODE-FILE
           WHEN "OPEN-INPUT-AGAIN"
               OPEN OUTPUT MODE-FILE
               OPEN INPUT MODE-FILE
           WHEN "OPEN-OUTPUT-AGAIN"
               OPEN INPUT MODE-FILE
               OPEN OUTPUT MODE-FILE
           WHEN "OPEN-INPUT-FAILS"
               OPEN INPUT NO-DIR-FILE
           WHEN "OPEN-OUTPUT-FAILS"
               OPEN OUTPUT NO-DIR-FILE
           WHEN "NEVER-OPENED"
               CLOSE NO-DIR-FILE
           END-EVALUATE.
           DISPLAY "GOING ON".
           STOP RUN.
