       IDENTIFICATION DIVISION.
       PROGRAM-ID. RECORDSIZE.
      * A WRITE or REWRITE whose record length lies outside the sizes
      * the FD allows reports status 44, runs the USE procedure and
      * writes nothing. Kept difference: the reference compiler writes
      * a record longer than the largest size (lengths 11 and 12 below)
      * with status 00, cut to that size, so that it reads 8 records
      * back and counts two errors fewer.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT VAR-FILE ASSIGN TO "varfile.dat"
               ORGANIZATION SEQUENTIAL
               FILE STATUS IS FS.
           SELECT RANGE-FILE ASSIGN TO "rangefile.dat"
               ORGANIZATION RELATIVE
               ACCESS SEQUENTIAL
               FILE STATUS IS FS2.
       DATA DIVISION.
       FILE SECTION.
       FD VAR-FILE
           RECORD IS VARYING IN SIZE FROM 5 TO 10 CHARACTERS
               DEPENDING ON REC-LEN.
       01 VAR-REC PIC X(10).
       FD RANGE-FILE
           RECORD CONTAINS 4 TO 8 CHARACTERS.
       01 SHORT-REC PIC X(4).
       01 LONG-REC PIC X(8).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 FS2 PIC XX.
       01 REC-LEN PIC 99.
       01 RECORDS-READ PIC 99 VALUE 0.
       01 ERRORS-SEEN PIC 99 VALUE 0.
       PROCEDURE DIVISION.
       DECLARATIVES.
       VAR-ERRORS SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON VAR-FILE.
       VAR-ERROR.
           ADD 1 TO ERRORS-SEEN.
       END DECLARATIVES.
       MAIN SECTION.
       P1.
           OPEN OUTPUT VAR-FILE.
           MOVE "ABCDEFGHIJ" TO VAR-REC.
           PERFORM WRITE-ONE VARYING REC-LEN FROM 3 BY 1
               UNTIL REC-LEN > 12.
           CLOSE VAR-FILE.
           DISPLAY "ERRORS " ERRORS-SEEN.
           OPEN INPUT VAR-FILE.
           PERFORM UNTIL FS NOT = "00"
               READ VAR-FILE
               IF FS = "00"
                   ADD 1 TO RECORDS-READ
               END-IF
           END-PERFORM.
           DISPLAY "READ " RECORDS-READ " THEN " FS.
           CLOSE VAR-FILE.
           OPEN I-O VAR-FILE.
           READ VAR-FILE.
           MOVE 11 TO REC-LEN.
           REWRITE VAR-REC.
           DISPLAY "REWRITE 11: " FS.
           CLOSE VAR-FILE.
           DISPLAY "ERRORS " ERRORS-SEEN.
           OPEN OUTPUT RANGE-FILE.
           MOVE "WXYZ" TO SHORT-REC.
           WRITE SHORT-REC.
           DISPLAY "WRITE 4: " FS2.
           MOVE "12345678" TO LONG-REC.
           WRITE LONG-REC.
           DISPLAY "WRITE 8: " FS2.
           CLOSE RANGE-FILE.
           STOP RUN.
       WRITE-ONE.
           WRITE VAR-REC.
           DISPLAY "WRITE " REC-LEN ": " FS.
