       IDENTIFICATION DIVISION.
       PROGRAM-ID. USINGFAILS.
      * A USING file whose READ fails (here /proc/self/mem, which opens
      * but cannot be read from its first byte: status 30) fails the
      * SORT or MERGE: the file's FILE STATUS shows the failure and its
      * USE procedure runs, and no records are given, so neither the
      * GIVING file nor the OUTPUT PROCEDURE sees a shorter result.
      * cobc ends such an input silently and goes on with what it has
      * read, leaving the FILE STATUS as it was: this output is ours.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT BAD-FILE ASSIGN TO "/proc/self/mem"
               ORGANIZATION SEQUENTIAL
               FILE STATUS IS BAD-STATUS.
           SELECT GOOD-FILE ASSIGN TO "usingfails-good.txt"
               ORGANIZATION LINE SEQUENTIAL
               FILE STATUS IS GOOD-STATUS.
           SELECT OUT-FILE ASSIGN TO "usingfails-out.txt"
               ORGANIZATION LINE SEQUENTIAL
               FILE STATUS IS OUT-STATUS.
           SELECT SORT-WORK ASSIGN TO "usingfails-work".
       DATA DIVISION.
       FILE SECTION.
       FD BAD-FILE.
       01 BAD-REC PIC X(4).
       FD GOOD-FILE.
       01 GOOD-REC PIC X(4).
       FD OUT-FILE.
       01 OUT-REC PIC X(4).
       SD SORT-WORK.
       01 SORT-REC PIC X(4).
       WORKING-STORAGE SECTION.
       01 BAD-STATUS  PIC XX VALUE "??".
       01 GOOD-STATUS PIC XX VALUE "??".
       01 OUT-STATUS  PIC XX VALUE "??".
       PROCEDURE DIVISION.
       DECLARATIVES.
       BAD-ERRORS SECTION.
           USE AFTER ERROR PROCEDURE ON BAD-FILE.
       REPORT-BAD.
           DISPLAY "USE PROCEDURE, STATUS " BAD-STATUS.
       END DECLARATIVES.
       MAIN SECTION.
       MAIN-PARA.
           OPEN OUTPUT GOOD-FILE.
           MOVE "BBBB" TO GOOD-REC.
           WRITE GOOD-REC.
           MOVE "AAAA" TO GOOD-REC.
           WRITE GOOD-REC.
           CLOSE GOOD-FILE.

           SORT SORT-WORK ON ASCENDING KEY SORT-REC
               USING GOOD-FILE BAD-FILE GIVING OUT-FILE.
           DISPLAY "SORT: " GOOD-STATUS " " BAD-STATUS " " OUT-STATUS.
           OPEN INPUT OUT-FILE.
           DISPLAY "GIVING FILE NOT WRITTEN: " OUT-STATUS.

           MOVE "??" TO BAD-STATUS.
           MERGE SORT-WORK ON ASCENDING KEY SORT-REC
               USING GOOD-FILE BAD-FILE OUTPUT PROCEDURE SHOW-MERGED.
           DISPLAY "MERGE: " GOOD-STATUS " " BAD-STATUS.

           SORT SORT-WORK ON ASCENDING KEY SORT-REC
               USING GOOD-FILE OUTPUT PROCEDURE SHOW-MERGED.
           DISPLAY "SORT OF THE GOOD FILE: " GOOD-STATUS.
           STOP RUN.
       SHOW-MERGED.
           PERFORM UNTIL SORT-REC = "END"
               RETURN SORT-WORK
                   AT END MOVE "END" TO SORT-REC
                   NOT AT END DISPLAY "GIVEN " SORT-REC
               END-RETURN
           END-PERFORM.
