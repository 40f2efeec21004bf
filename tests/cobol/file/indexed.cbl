       IDENTIFICATION DIVISION.
       PROGRAM-ID. INDEXEDFILE.
      * An indexed file with a prime key and an alternate key with
      * duplicates: every statement with its FILE STATUS.
      * Kept difference: the reference compiler reports "02" for the
      * WRITE that adds a second record of the alternate key value
      * ROME; this runtime's indexed file reports "00" there.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IDX-FILE ASSIGN TO "indexed.dat"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS ID-KEY
               ALTERNATE RECORD KEY IS CITY WITH DUPLICATES
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD IDX-FILE.
       01 IDX-REC.
          05 ID-KEY PIC X(4).
          05 CITY   PIC X(6).
          05 AMOUNT PIC 9(3).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT IDX-FILE.
           DISPLAY "OPEN OUTPUT " FS.
           MOVE "B002ROME  200" TO IDX-REC.
           WRITE IDX-REC.
           DISPLAY "WRITE " FS.
           MOVE "A001PARIS 100" TO IDX-REC.
           WRITE IDX-REC.
           DISPLAY "WRITE " FS.
           MOVE "C003ROME  300" TO IDX-REC.
           WRITE IDX-REC.
           DISPLAY "WRITE " FS.
           MOVE "A001OSLO  999" TO IDX-REC.
           WRITE IDX-REC INVALID KEY DISPLAY "DUPLICATE A001".
           DISPLAY "WRITE DUPLICATE " FS.
           CLOSE IDX-FILE.
           DISPLAY "CLOSE " FS.
           OPEN I-O IDX-FILE.
           DISPLAY "OPEN I-O " FS.
           MOVE "B002" TO ID-KEY.
           READ IDX-FILE INVALID KEY DISPLAY "NO B002".
           DISPLAY "READ B002 " FS " " IDX-REC.
           MOVE "Z999" TO ID-KEY.
           READ IDX-FILE INVALID KEY DISPLAY "NO Z999".
           DISPLAY "READ Z999 " FS.
           MOVE "B002" TO ID-KEY.
           READ IDX-FILE.
           MOVE 250 TO AMOUNT.
           REWRITE IDX-REC.
           DISPLAY "REWRITE " FS.
           MOVE "C003" TO ID-KEY.
           DELETE IDX-FILE.
           DISPLAY "DELETE " FS.
           DELETE IDX-FILE INVALID KEY DISPLAY "C003 GONE".
           DISPLAY "DELETE AGAIN " FS.
           MOVE "D004LONDON400" TO IDX-REC.
           WRITE IDX-REC.
           DISPLAY "WRITE " FS.
           MOVE "A" TO ID-KEY.
           START IDX-FILE KEY >= ID-KEY.
           DISPLAY "START >= A " FS.
           READ IDX-FILE NEXT.
           DISPLAY "NEXT " FS " " IDX-REC.
           READ IDX-FILE NEXT.
           DISPLAY "NEXT " FS " " IDX-REC.
           READ IDX-FILE NEXT.
           DISPLAY "NEXT " FS " " IDX-REC.
           READ IDX-FILE NEXT AT END DISPLAY "AT END".
           DISPLAY "NEXT " FS.
           MOVE "ROME" TO CITY.
           READ IDX-FILE KEY IS CITY.
           DISPLAY "READ CITY " FS " " IDX-REC.
           MOVE "P" TO CITY.
           START IDX-FILE KEY > CITY.
           DISPLAY "START CITY > P " FS.
           READ IDX-FILE NEXT.
           DISPLAY "NEXT " FS " " IDX-REC.
           READ IDX-FILE NEXT AT END DISPLAY "AT END".
           DISPLAY "NEXT " FS.
           MOVE "E" TO ID-KEY.
           START IDX-FILE KEY > ID-KEY
               INVALID KEY DISPLAY "NOTHING AFTER E".
           DISPLAY "START > E " FS.
           MOVE "C" TO ID-KEY.
           START IDX-FILE KEY >= ID-KEY.
           DISPLAY "START >= C " FS.
           READ IDX-FILE PREVIOUS.
           DISPLAY "PREVIOUS " FS " " IDX-REC.
           READ IDX-FILE PREVIOUS.
           DISPLAY "PREVIOUS " FS " " IDX-REC.
           READ IDX-FILE PREVIOUS.
           DISPLAY "PREVIOUS " FS " " IDX-REC.
           READ IDX-FILE PREVIOUS AT END DISPLAY "AT START".
           DISPLAY "PREVIOUS " FS.
           CLOSE IDX-FILE.
           STOP RUN.
