       IDENTIFICATION DIVISION.
       PROGRAM-ID. WRITEFAILURE.
      * Writes that the device refuses (/dev/full) are permanent errors:
      * status 30 with the USE procedure, never AT END nor INVALID KEY.
      * cobc reports 34 instead of 30. Line sequential and sequential
      * files hold their records in blocks: the WRITE that fills the
      * first block cannot write it and reports 30, and the records
      * still held are lost, which the CLOSE reports with 30 too, where
      * cobc's says 00. So the error counts differ from cobc's.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT LS-FILE ASSIGN TO "/dev/full"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS LS-STATUS.
           SELECT SQ-FILE ASSIGN TO "/dev/full"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS SQ-STATUS.
           SELECT RL-FILE ASSIGN TO "/dev/full"
               ORGANIZATION IS RELATIVE
               ACCESS MODE IS RANDOM
               RELATIVE KEY IS RL-KEY
               FILE STATUS IS RL-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD LS-FILE.
       01 LS-REC PIC X(100).
       FD SQ-FILE.
       01 SQ-REC PIC X(100).
       FD RL-FILE.
       01 RL-REC PIC X(100).
       WORKING-STORAGE SECTION.
       01 LS-STATUS     PIC XX.
       01 SQ-STATUS     PIC XX.
       01 RL-STATUS     PIC XX.
       01 RL-KEY        PIC 9(4).
       01 WRITES        PIC 9(6).
       01 ERRORS        PIC 9(2) VALUE 0.
       PROCEDURE DIVISION.
       DECLARATIVES.
       FILE-ERROR SECTION.
           USE AFTER ERROR PROCEDURE ON LS-FILE SQ-FILE RL-FILE.
       FILE-ERROR-PARA.
           ADD 1 TO ERRORS.
       END DECLARATIVES.
       MAIN SECTION.
       MAIN-PARA.
           OPEN OUTPUT LS-FILE
           MOVE ALL "L" TO LS-REC
           PERFORM VARYING WRITES FROM 0 BY 1
                   UNTIL WRITES > 5000 OR LS-STATUS NOT = "00"
              WRITE LS-REC
           END-PERFORM
           DISPLAY "LINE SEQUENTIAL WRITE " LS-STATUS " ERRORS " ERRORS
           CLOSE LS-FILE
           DISPLAY "LINE SEQUENTIAL CLOSE " LS-STATUS " ERRORS " ERRORS
           OPEN OUTPUT SQ-FILE
           MOVE ALL "S" TO SQ-REC
           PERFORM VARYING WRITES FROM 0 BY 1
                   UNTIL WRITES > 5000 OR SQ-STATUS NOT = "00"
              WRITE SQ-REC
           END-PERFORM
           DISPLAY "SEQUENTIAL WRITE " SQ-STATUS " ERRORS " ERRORS
           CLOSE SQ-FILE
           DISPLAY "SEQUENTIAL CLOSE " SQ-STATUS " ERRORS " ERRORS
           OPEN OUTPUT RL-FILE
           DISPLAY "RELATIVE OPEN " RL-STATUS
           MOVE 1 TO RL-KEY
           MOVE ALL "R" TO RL-REC
           WRITE RL-REC
              INVALID KEY DISPLAY "INVALID KEY TAKEN"
              NOT INVALID KEY DISPLAY "NOT INVALID KEY TAKEN"
           END-WRITE
           DISPLAY "RELATIVE WRITE " RL-STATUS " ERRORS " ERRORS
           CLOSE RL-FILE
           STOP RUN.
