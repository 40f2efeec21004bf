       IDENTIFICATION DIVISION.
       PROGRAM-ID. TWOHANDLES.
      * Two SELECTs of one program on one indexed file: the handles of
      * one process share the file's writer lock, take turns and see
      * each other's records (a second process could not open the file
      * for writing while either is open: status 61). cobc's second
      * handle does not see record 1, and writing through it loses the
      * record; here it is read, rewritten and kept.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT MASTER ASSIGN TO "twohandles-master"
               ORGANIZATION IS INDEXED
               ACCESS MODE IS DYNAMIC
               RECORD KEY IS M-KEY
               FILE STATUS IS M-STATUS.
           SELECT UPDATER ASSIGN TO "twohandles-master"
               ORGANIZATION IS INDEXED
               ACCESS MODE IS DYNAMIC
               RECORD KEY IS U-KEY
               FILE STATUS IS U-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD MASTER.
       01 M-REC.
          05 M-KEY      PIC 9(4).
          05 M-DATA     PIC X(20).
       FD UPDATER.
       01 U-REC.
          05 U-KEY      PIC 9(4).
          05 U-DATA     PIC X(20).
       WORKING-STORAGE SECTION.
       01 M-STATUS      PIC XX.
       01 U-STATUS      PIC XX.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT MASTER
           DISPLAY "MASTER OPEN OUTPUT " M-STATUS
           MOVE 1 TO M-KEY
           MOVE "WRITTEN BY MASTER" TO M-DATA
           WRITE M-REC
           DISPLAY "MASTER WRITE " M-STATUS
           OPEN I-O UPDATER
           DISPLAY "UPDATER OPEN I-O " U-STATUS
           MOVE 1 TO U-KEY
           READ UPDATER
           DISPLAY "UPDATER READ " U-STATUS " " U-DATA
           MOVE "CHANGED BY UPDATER" TO U-DATA
           REWRITE U-REC
           DISPLAY "UPDATER REWRITE " U-STATUS
           MOVE 2 TO U-KEY
           MOVE "WRITTEN BY UPDATER" TO U-DATA
           WRITE U-REC
           DISPLAY "UPDATER WRITE " U-STATUS
           MOVE 1 TO M-KEY
           READ MASTER
           DISPLAY "MASTER READ " M-STATUS " " M-DATA
           CLOSE MASTER
           DISPLAY "MASTER CLOSE " M-STATUS
           MOVE 3 TO U-KEY
           MOVE "AFTER MASTER CLOSED" TO U-DATA
           WRITE U-REC
           DISPLAY "UPDATER WRITE " U-STATUS
           CLOSE UPDATER
           OPEN INPUT MASTER
           PERFORM UNTIL M-STATUS NOT = "00"
              READ MASTER NEXT
              IF M-STATUS = "00"
                 DISPLAY "MASTER READ NEXT " M-KEY " " M-DATA
              END-IF
           END-PERFORM
           DISPLAY "MASTER END " M-STATUS
           CLOSE MASTER
           STOP RUN.
