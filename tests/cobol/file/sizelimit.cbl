      * FILE-SIZE-LIMIT: 200000
      * RUN: 0 STATUS
      * RUN: 0 USE
      * RUN: 1 BARE
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SIZELIMIT.
      * Under a file size limit (the shell's ulimit -f; 200000 bytes
      * here) a WRITE that would take a file beyond it fails with "30",
      * in every organisation, and the run goes on: FILE STATUS (STATUS)
      * and a USE procedure (USE) take it, and without either (BARE)
      * the run ends with the file error report, the records written
      * before it kept. The files hold 100-byte records: a relative or
      * indexed file writes each record at once, and its WRITE that
      * meets the limit fails, every record before it kept; a
      * sequential or line sequential file writes blocks of 64 KB, and
      * the WRITE that fills the block that meets the limit fails, with
      * the 2000 records that fit written and the rest lost at CLOSE
      * ("30"). cobc's run is killed by SIGXFSZ at the first write
      * beyond the limit (exit status 153).
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SQ-FILE ASSIGN TO "sizelimit-sq.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS FS.
           SELECT LS-FILE ASSIGN TO "sizelimit-ls.txt"
               ORGANIZATION IS LINE SEQUENTIAL FILE STATUS IS FS.
           SELECT RL-FILE ASSIGN TO "sizelimit-rl.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL
               FILE STATUS IS FS.
           SELECT IX-FILE ASSIGN TO "sizelimit-ix"
               ORGANIZATION IS INDEXED ACCESS MODE IS SEQUENTIAL
               RECORD KEY IS IX-KEY FILE STATUS IS FS.
           SELECT USE-FILE ASSIGN TO "sizelimit-use.txt"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT BARE-FILE ASSIGN TO "sizelimit-bare.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD SQ-FILE.
       01 SQ-REC         PIC X(100).
       FD LS-FILE.
       01 LS-REC         PIC X(99).
       FD RL-FILE.
       01 RL-REC         PIC X(96).
       FD IX-FILE.
       01 IX-REC.
          05 IX-KEY      PIC 9(6).
          05 FILLER      PIC X(94).
       FD USE-FILE.
       01 USE-REC        PIC X(99).
       FD BARE-FILE.
       01 BARE-REC       PIC X(96).
       WORKING-STORAGE SECTION.
       01 FS             PIC XX.
       01 PART           PIC X(8).
       01 N              PIC 9(6).
       01 WRITE-STATUS   PIC XX.
       01 WRITE-FAILED   PIC X VALUE "N".
       01 STATEMENT      PIC X(5).
       PROCEDURE DIVISION.
       DECLARATIVES.
       USE-ERRORS SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON USE-FILE.
       USE-REPORT.
           DISPLAY "USE PROCEDURE AT " STATEMENT " " N
           MOVE "Y" TO WRITE-FAILED.
       END DECLARATIVES.

       MAIN SECTION.
       MAIN-PARA.
           DISPLAY 1 UPON ARGUMENT-NUMBER
           ACCEPT PART FROM ARGUMENT-VALUE
           EVALUATE PART
              WHEN "STATUS" PERFORM WITH-STATUS
              WHEN "USE"    PERFORM WITH-USE
              WHEN "BARE"   PERFORM WITHOUT-HANDLER
           END-EVALUATE
           STOP RUN.

       WITH-STATUS.
           OPEN OUTPUT SQ-FILE
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 5000 OR FS NOT = "00"
              MOVE N TO SQ-REC
              WRITE SQ-REC
           END-PERFORM
           PERFORM SHOW-WRITE
           CLOSE SQ-FILE
           DISPLAY "SEQUENTIAL CLOSE " FS
           OPEN INPUT SQ-FILE
           PERFORM VARYING N FROM 0 BY 1 UNTIL FS NOT = "00"
              READ SQ-FILE
           END-PERFORM
           PERFORM SHOW-READ
           CLOSE SQ-FILE

           OPEN OUTPUT LS-FILE
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 5000 OR FS NOT = "00"
              MOVE ALL "L" TO LS-REC
              MOVE N TO LS-REC(1:6)
              WRITE LS-REC
           END-PERFORM
           PERFORM SHOW-WRITE
           CLOSE LS-FILE
           DISPLAY "LINE SEQUENTIAL CLOSE " FS
           OPEN INPUT LS-FILE
           PERFORM VARYING N FROM 0 BY 1 UNTIL FS NOT = "00"
              READ LS-FILE
           END-PERFORM
           PERFORM SHOW-READ
           CLOSE LS-FILE

           OPEN OUTPUT RL-FILE
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 5000 OR FS NOT = "00"
              MOVE N TO RL-REC
              WRITE RL-REC
           END-PERFORM
           PERFORM SHOW-WRITE
           CLOSE RL-FILE
           DISPLAY "RELATIVE CLOSE " FS
           OPEN INPUT RL-FILE
           PERFORM VARYING N FROM 0 BY 1 UNTIL FS NOT = "00"
              READ RL-FILE
           END-PERFORM
           PERFORM SHOW-READ
           CLOSE RL-FILE

           OPEN OUTPUT IX-FILE
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 5000 OR FS NOT = "00"
              MOVE N TO IX-KEY
              WRITE IX-REC
           END-PERFORM
           PERFORM SHOW-WRITE
           CLOSE IX-FILE
           DISPLAY "INDEXED CLOSE " FS
           OPEN INPUT IX-FILE
           PERFORM VARYING N FROM 0 BY 1 UNTIL FS NOT = "00"
              READ IX-FILE
           END-PERFORM
           PERFORM SHOW-READ
           CLOSE IX-FILE.

      * N is one past the WRITE that failed.
       SHOW-WRITE.
           SUBTRACT 1 FROM N
           DISPLAY "WRITE " N " " FS.

      * N counts the READs, the last one at the end.
       SHOW-READ.
           SUBTRACT 1 FROM N
           DISPLAY "RECORDS READ BACK " N " " FS.

       WITH-USE.
           OPEN OUTPUT USE-FILE
           MOVE "WRITE" TO STATEMENT
           PERFORM VARYING N FROM 1 BY 1
                   UNTIL N > 5000 OR WRITE-FAILED = "Y"
              MOVE ALL "U" TO USE-REC
              MOVE N TO USE-REC(1:6)
              WRITE USE-REC
           END-PERFORM
           DISPLAY "AFTER THE LOOP"
           MOVE "CLOSE" TO STATEMENT
           CLOSE USE-FILE.

       WITHOUT-HANDLER.
           OPEN OUTPUT BARE-FILE
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 5000
              MOVE N TO BARE-REC
              WRITE BARE-REC
           END-PERFORM
           DISPLAY "NOT REACHED"
           CLOSE BARE-FILE.
