       IDENTIFICATION DIVISION.
       PROGRAM-ID. USE-IN-PROGRESS.
      * A statement of a USE procedure that fails on the procedure's own
      * file does not start the procedure again: it is in progress, and
      * starting it again would repeat the failing statement without
      * end. Here the failure is left to the FILE STATUS. The USE for a
      * named file and the USEs for the open modes, of a file open in
      * one mode and then in another, all keep to this.
      * (cobc runs the procedure again and again until the stack runs
      * out.)
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT MISSING-FILE ASSIGN TO "no-such-file.dat"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS MISSING-STATUS.
           SELECT REPORT-FILE ASSIGN TO "report.dat"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS REPORT-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD  MISSING-FILE.
       01  MISSING-RECORD PIC X(10).
       FD  REPORT-FILE.
       01  REPORT-RECORD PIC X(10).
       WORKING-STORAGE SECTION.
       01  MISSING-STATUS PIC XX.
       01  REPORT-STATUS PIC XX.
       01  MISSING-USES PIC 9 VALUE 0.
       01  INPUT-USES PIC 9 VALUE 0.
       01  OUTPUT-USES PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       DECLARATIVES.
       MISSING-ERROR SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON MISSING-FILE.
       MISSING-ERROR-1.
           ADD 1 TO MISSING-USES.
           DISPLAY "MISSING-FILE USE " MISSING-USES
                   " STATUS " MISSING-STATUS.
           CLOSE MISSING-FILE.
           DISPLAY "CLOSE IN USE STATUS " MISSING-STATUS.
       INPUT-ERROR SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON INPUT.
       INPUT-ERROR-1.
           ADD 1 TO INPUT-USES.
           DISPLAY "INPUT USE " INPUT-USES " STATUS " REPORT-STATUS.
           WRITE REPORT-RECORD FROM "AGAIN".
           DISPLAY "WRITE IN USE STATUS " REPORT-STATUS.
       OUTPUT-ERROR SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON OUTPUT.
       OUTPUT-ERROR-1.
           ADD 1 TO OUTPUT-USES.
           DISPLAY "OUTPUT USE " OUTPUT-USES
                   " STATUS " REPORT-STATUS.
           READ REPORT-FILE.
           DISPLAY "READ IN USE STATUS " REPORT-STATUS.
           CLOSE REPORT-FILE.
           DISPLAY "USES " MISSING-USES " " INPUT-USES
                   " " OUTPUT-USES.
           STOP RUN.
       END DECLARATIVES.
       MAIN-LINE SECTION.
       MAIN-1.
           OPEN INPUT MISSING-FILE.
           DISPLAY "AFTER OPEN STATUS " MISSING-STATUS.
           OPEN OUTPUT REPORT-FILE.
           WRITE REPORT-RECORD FROM "FIRST".
           CLOSE REPORT-FILE.
           OPEN INPUT REPORT-FILE.
           READ REPORT-FILE.
           DISPLAY "READ " REPORT-RECORD.
           WRITE REPORT-RECORD FROM "SECOND".
           DISPLAY "AFTER WRITE STATUS " REPORT-STATUS.
           CLOSE REPORT-FILE.
           OPEN OUTPUT REPORT-FILE.
           READ REPORT-FILE.
           DISPLAY "NOT SHOWN: THE USE PROCEDURE STOPS THE RUN".
           STOP RUN.
