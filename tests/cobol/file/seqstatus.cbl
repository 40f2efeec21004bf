       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEQSTATUS.
      * FILE STATUS after each statement on a record sequential file.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT MISSING-FILE ASSIGN TO "no-such-file.dat"
               FILE STATUS IS FS.
           SELECT OPTIONAL OPT-FILE ASSIGN TO "absent.dat"
               FILE STATUS IS FS.
           SELECT SEQ-FILE ASSIGN TO "seq.dat"
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD MISSING-FILE.
       01 MISSING-REC PIC X(4).
       FD OPT-FILE.
       01 OPT-REC PIC X(4).
       FD SEQ-FILE.
       01 SEQ-REC PIC X(6).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 WS-REC PIC X(6) VALUE "UNSET".
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN INPUT MISSING-FILE.
           DISPLAY "OPEN MISSING " FS.
           CLOSE MISSING-FILE.
           DISPLAY "CLOSE NOT OPEN " FS.
           OPEN INPUT OPT-FILE.
           DISPLAY "OPEN OPTIONAL " FS.
           READ OPT-FILE AT END DISPLAY "OPTIONAL AT END".
           DISPLAY "READ OPTIONAL " FS.
           CLOSE OPT-FILE.
           DISPLAY "CLOSE OPTIONAL " FS.
           OPEN OUTPUT SEQ-FILE.
           DISPLAY "OPEN OUTPUT " FS.
           OPEN OUTPUT SEQ-FILE.
           DISPLAY "OPEN AGAIN " FS.
           MOVE "ONE" TO SEQ-REC.
           WRITE SEQ-REC.
           DISPLAY "WRITE " FS.
           MOVE "TWO" TO SEQ-REC.
           WRITE SEQ-REC.
           DISPLAY "WRITE " FS.
           READ SEQ-FILE.
           DISPLAY "READ OUTPUT FILE " FS.
           CLOSE SEQ-FILE.
           DISPLAY "CLOSE " FS.
           CLOSE SEQ-FILE.
           DISPLAY "CLOSE AGAIN " FS.
           OPEN INPUT SEQ-FILE.
           DISPLAY "OPEN INPUT " FS.
           WRITE SEQ-REC.
           DISPLAY "WRITE INPUT FILE " FS.
           READ SEQ-FILE INTO WS-REC AT END DISPLAY "EARLY END".
           DISPLAY "READ " FS " " WS-REC.
           READ SEQ-FILE INTO WS-REC AT END DISPLAY "EARLY END".
           DISPLAY "READ " FS " " WS-REC.
           MOVE "KEPT" TO WS-REC.
           READ SEQ-FILE INTO WS-REC
               AT END DISPLAY "AT END"
               NOT AT END DISPLAY "NOT AT END".
           DISPLAY "READ " FS " " WS-REC.
           READ SEQ-FILE INTO WS-REC AT END DISPLAY "AT END AGAIN".
           DISPLAY "READ PAST END " FS " " WS-REC.
           CLOSE SEQ-FILE.
           DISPLAY "CLOSE " FS.
           OPEN I-O SEQ-FILE.
           DISPLAY "OPEN I-O " FS.
           READ SEQ-FILE.
           DISPLAY "READ " FS " " SEQ-REC.
           MOVE "NEW" TO SEQ-REC.
           WRITE SEQ-REC.
           DISPLAY "WRITE I-O " FS.
           READ SEQ-FILE.
           DISPLAY "READ " FS " " SEQ-REC.
           MOVE "NEW" TO SEQ-REC.
           REWRITE SEQ-REC.
           DISPLAY "REWRITE " FS.
           CLOSE SEQ-FILE.
           OPEN EXTEND SEQ-FILE.
           DISPLAY "OPEN EXTEND " FS.
           MOVE "THREE" TO SEQ-REC.
           WRITE SEQ-REC.
           DISPLAY "WRITE " FS.
           CLOSE SEQ-FILE.
           OPEN INPUT SEQ-FILE.
           READ SEQ-FILE.
           DISPLAY "READ " FS " " SEQ-REC.
           READ SEQ-FILE.
           DISPLAY "READ " FS " " SEQ-REC.
           READ SEQ-FILE.
           DISPLAY "READ " FS " " SEQ-REC.
           READ SEQ-FILE.
           DISPLAY "READ " FS.
           CLOSE SEQ-FILE.
           STOP RUN.
