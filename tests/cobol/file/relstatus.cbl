       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELSTATUS.
      * Relative files: used and empty slots, the key set by
      * sequential access and a key too small for the record number.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT REL-FILE ASSIGN TO "rel.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS RANDOM
               RELATIVE KEY IS RK
               FILE STATUS IS FS.
           SELECT SEQ-REL ASSIGN TO "rel.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL
               RELATIVE KEY IS SMALL-KEY
               FILE STATUS IS FS.
           SELECT DYN-REL ASSIGN TO "rel.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS RK
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD REL-FILE.
       01 REL-REC PIC X(5).
       FD SEQ-REL.
       01 SEQ-REC PIC X(5).
       FD DYN-REL.
       01 DYN-REC PIC X(5).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 RK PIC 9(4).
       01 SMALL-KEY PIC 99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT REL-FILE.
           DISPLAY "OPEN OUTPUT " FS.
           MOVE 2 TO RK.
           MOVE "TWO" TO REL-REC.
           WRITE REL-REC INVALID KEY DISPLAY "NOT WRITTEN".
           DISPLAY "WRITE 2 " FS.
           MOVE 5 TO RK.
           MOVE "FIVE" TO REL-REC.
           WRITE REL-REC INVALID KEY DISPLAY "NOT WRITTEN".
           DISPLAY "WRITE 5 " FS.
           MOVE "AGAIN" TO REL-REC.
           WRITE REL-REC INVALID KEY DISPLAY "SLOT 5 USED".
           DISPLAY "WRITE 5 AGAIN " FS.
           MOVE 100 TO RK.
           MOVE "HUNDR" TO REL-REC.
           WRITE REL-REC.
           DISPLAY "WRITE 100 " FS.
           CLOSE REL-FILE.
           OPEN I-O REL-FILE.
           MOVE 3 TO RK.
           READ REL-FILE INVALID KEY DISPLAY "SLOT 3 EMPTY".
           DISPLAY "READ 3 " FS.
           MOVE 5 TO RK.
           READ REL-FILE
               INVALID KEY DISPLAY "SLOT 5 EMPTY"
               NOT INVALID KEY DISPLAY "SLOT 5 " REL-REC.
           DISPLAY "READ 5 " FS.
           MOVE "5NEW" TO REL-REC.
           REWRITE REL-REC.
           DISPLAY "REWRITE 5 " FS.
           MOVE 2 TO RK.
           DELETE REL-FILE.
           DISPLAY "DELETE 2 " FS.
           MOVE 2 TO RK.
           READ REL-FILE INVALID KEY DISPLAY "SLOT 2 GONE".
           DISPLAY "READ 2 " FS.
           CLOSE REL-FILE.
           OPEN INPUT SEQ-REL.
           READ SEQ-REL.
           DISPLAY "READ " FS " " SMALL-KEY " " SEQ-REC.
           READ SEQ-REL.
           DISPLAY "READ " FS " " SEQ-REC.
           CLOSE SEQ-REL.
           OPEN INPUT DYN-REL.
           MOVE 4 TO RK.
           START DYN-REL KEY IS GREATER THAN RK
               INVALID KEY DISPLAY "NOTHING AFTER 4".
           DISPLAY "START > 4 " FS.
           READ DYN-REL NEXT.
           DISPLAY "READ NEXT " FS " " RK " " DYN-REC.
           MOVE 200 TO RK.
           START DYN-REL KEY >= RK
               INVALID KEY DISPLAY "NOTHING FROM 200".
           DISPLAY "START >= 200 " FS.
           CLOSE DYN-REL.
           STOP RUN.
