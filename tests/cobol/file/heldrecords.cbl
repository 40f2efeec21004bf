       IDENTIFICATION DIVISION.
       PROGRAM-ID. HELDRECORDS.
      * Records written to sequential and line sequential files are
      * held in blocks, yet a program CALLed before the CLOSE that opens
      * the same files reads every record written so far, and a second
      * SELECT of a file reads records written after its OPEN. cobc's
      * called program finds the line sequential file still empty.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SQ-OUT ASSIGN TO "heldrecords-sq"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS SQ-STATUS.
           SELECT LS-OUT ASSIGN TO "heldrecords-ls"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS LS-STATUS.
           SELECT SQ-AGAIN ASSIGN TO "heldrecords-sq"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS AGAIN-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD SQ-OUT.
       01 SQ-REC         PIC X(12).
       FD LS-OUT.
       01 LS-REC         PIC X(12).
       FD SQ-AGAIN.
       01 AGAIN-REC      PIC X(12).
       WORKING-STORAGE SECTION.
       01 SQ-STATUS      PIC XX.
       01 LS-STATUS      PIC XX.
       01 AGAIN-STATUS   PIC XX.
       01 N              PIC 9(4).
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT SQ-OUT LS-OUT
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 3
              MOVE SPACES TO SQ-REC
              STRING "RECORD " N DELIMITED BY SIZE INTO SQ-REC
              WRITE SQ-REC
              MOVE SQ-REC TO LS-REC
              WRITE LS-REC
           END-PERFORM
           CALL "READBACK"
           OPEN INPUT SQ-AGAIN
           READ SQ-AGAIN
           DISPLAY "AGAIN " AGAIN-STATUS " " AGAIN-REC
           MOVE "RECORD 0004" TO SQ-REC
           WRITE SQ-REC
           PERFORM 4 TIMES
              READ SQ-AGAIN
              DISPLAY "AGAIN " AGAIN-STATUS " " AGAIN-REC
           END-PERFORM
           CLOSE SQ-AGAIN SQ-OUT LS-OUT
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. READBACK.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SQ-IN ASSIGN TO "heldrecords-sq"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS IN-STATUS.
           SELECT LS-IN ASSIGN TO "heldrecords-ls"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS IN-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD SQ-IN.
       01 SQ-IN-REC      PIC X(12).
       FD LS-IN.
       01 LS-IN-REC      PIC X(12).
       WORKING-STORAGE SECTION.
       01 IN-STATUS      PIC XX.
       PROCEDURE DIVISION.
       READ-PARA.
           OPEN INPUT SQ-IN LS-IN
           PERFORM UNTIL IN-STATUS NOT = "00"
              READ SQ-IN
              IF IN-STATUS = "00"
                 DISPLAY "CALLED SEQUENTIAL " SQ-IN-REC
              END-IF
           END-PERFORM
           MOVE "00" TO IN-STATUS
           PERFORM UNTIL IN-STATUS NOT = "00"
              READ LS-IN
              IF IN-STATUS = "00"
                 DISPLAY "CALLED LINE SEQUENTIAL " LS-IN-REC
              END-IF
           END-PERFORM
           CLOSE SQ-IN LS-IN
           GOBACK.
       END PROGRAM READBACK.
       END PROGRAM HELDRECORDS.
