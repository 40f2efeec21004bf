       IDENTIFICATION DIVISION.
       PROGRAM-ID. GIVINGSTATUS.
      * The FILE STATUS of a GIVING or USING file after SORT and MERGE
      * holds the first failure of the file in the statement, not the
      * status of the CLOSE that ends it, and the file's USE procedure
      * runs once for it, after that CLOSE. A WRITE to the GIVING file
      * that fails (a duplicate prime key: "22") leaves the records
      * after it written; an OPEN of a GIVING file that fails (a folder
      * that does not exist) leaves its status, also with a LINAGE that
      * the file does not take; an OPEN of a USING file that fails
      * ("35") leaves its own status, not that of the READ or CLOSE of
      * a file that is not open, and nothing is given.
      * cobc leaves the FILE STATUS items of USING and GIVING files as
      * they were and runs no USE procedure: this output is ours.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-FILE ASSIGN TO "givingstatus-in.txt"
               ORGANIZATION LINE SEQUENTIAL FILE STATUS IS IN-FS.
           SELECT MISSING-IN ASSIGN TO "givingstatus-missing.txt"
               ORGANIZATION LINE SEQUENTIAL FILE STATUS IS MISSING-FS.
           SELECT OUT-IDX ASSIGN TO "givingstatus-idx"
               ORGANIZATION INDEXED ACCESS DYNAMIC
               RECORD KEY IS OUT-KEY FILE STATUS IS OUT-FS.
           SELECT OUT-LOST
               ASSIGN TO "givingstatus-no-such-folder/out.txt"
               ORGANIZATION LINE SEQUENTIAL FILE STATUS IS LOST-FS.
           SELECT SORT-WORK ASSIGN TO "givingstatus-work".
       DATA DIVISION.
       FILE SECTION.
       FD IN-FILE.
       01 IN-REC PIC X(6).
       FD MISSING-IN.
       01 MISSING-REC PIC X(6).
       FD OUT-IDX.
       01 OUT-REC.
          05 OUT-KEY PIC XXX.
          05 FILLER PIC XXX.
       FD OUT-LOST LINAGE IS 60 LINES.
       01 LOST-REC PIC X(6).
       SD SORT-WORK.
       01 SORT-REC.
          05 FILLER PIC XXX.
          05 SORT-SEQ PIC XXX.
       WORKING-STORAGE SECTION.
       01 IN-FS PIC XX VALUE "??".
       01 MISSING-FS PIC XX VALUE "??".
       01 OUT-FS PIC XX VALUE "??".
       01 LOST-FS PIC XX VALUE "??".
       PROCEDURE DIVISION.
       DECLARATIVES.
       FILE-ERRORS SECTION.
           USE AFTER ERROR PROCEDURE ON MISSING-IN OUT-IDX.
       SHOW-ERROR.
           DISPLAY "  USE PROCEDURE: MISSING-IN " MISSING-FS
               " OUT-IDX " OUT-FS.
       END DECLARATIVES.
       MAIN SECTION.
       MAIN-PARA.
      * The third record repeats the prime key of the GIVING file.
           OPEN OUTPUT IN-FILE.
           MOVE "AAA001" TO IN-REC. WRITE IN-REC.
           MOVE "BBB002" TO IN-REC. WRITE IN-REC.
           MOVE "BBB003" TO IN-REC. WRITE IN-REC.
           MOVE "CCC004" TO IN-REC. WRITE IN-REC.
           CLOSE IN-FILE.

           MOVE "??" TO OUT-FS.
           SORT SORT-WORK ON ASCENDING KEY SORT-SEQ
               USING IN-FILE GIVING OUT-IDX.
           DISPLAY "SORT, A DUPLICATE KEY: " IN-FS " " OUT-FS.
           MOVE "??" TO OUT-FS.
           MERGE SORT-WORK ON ASCENDING KEY SORT-SEQ
               USING IN-FILE GIVING OUT-IDX.
           DISPLAY "MERGE, A DUPLICATE KEY: " IN-FS " " OUT-FS.
           OPEN INPUT OUT-IDX.
           PERFORM 3 TIMES
               READ OUT-IDX NEXT
               DISPLAY "  GIVEN " OUT-REC " " OUT-FS
           END-PERFORM.
           CLOSE OUT-IDX.

           MOVE "??" TO LOST-FS.
           SORT SORT-WORK ON ASCENDING KEY SORT-SEQ
               USING IN-FILE GIVING OUT-LOST.
           DISPLAY "SORT, NO FOLDER: " LOST-FS.
           MOVE "??" TO LOST-FS.
           MERGE SORT-WORK ON ASCENDING KEY SORT-SEQ
               USING IN-FILE GIVING OUT-LOST.
           DISPLAY "MERGE, NO FOLDER: " LOST-FS.

           MOVE "??" TO OUT-FS.
           SORT SORT-WORK ON ASCENDING KEY SORT-SEQ
               USING MISSING-IN GIVING OUT-IDX.
           DISPLAY "SORT, NO INPUT: " MISSING-FS " " OUT-FS.
           MOVE "??" TO MISSING-FS.
           MERGE SORT-WORK ON ASCENDING KEY SORT-SEQ
               USING IN-FILE MISSING-IN GIVING OUT-IDX.
           DISPLAY "MERGE, NO SECOND INPUT: " IN-FS " " MISSING-FS
               " " OUT-FS.
           STOP RUN.
