      * ENV: fileid-env.dat=fileid-env-moved.dat
      * ENV: fileid-item.dat=fileid-item-moved.dat
      * ENV: DISK=fileid-disk.dat
       IDENTIFICATION DIVISION.
       PROGRAM-ID. FILEIDENV.
      * A file named by VALUE OF FILE-ID is redirected by the
      * environment variable of that name, a literal's or the data
      * item's value at OPEN, as a file named by ASSIGN is by the
      * variable of the ASSIGN name. The device word DISK names no file
      * then: its variable redirects only PLAIN-FILE, which has no
      * FILE-ID, and each file keeps its own records.
      * Kept difference: cobc looks up no variable of a name with a
      * period, and takes no DISK variable here; it writes
      * fileid-env.dat, fileid-item.dat and PLAIN-FILE.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT LIT-FILE ASSIGN TO DISK.
           SELECT ITEM-FILE ASSIGN TO DISK.
           SELECT PLAIN-FILE ASSIGN TO DISK.
           SELECT CHECK-FILE ASSIGN TO DISK
               FILE STATUS IS CHECK-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD  LIT-FILE VALUE OF FILE-ID "fileid-env.dat".
       01  LIT-RECORD PIC X(10).
       FD  ITEM-FILE VALUE OF FILE-ID ITEM-NAME.
       01  ITEM-RECORD PIC X(10).
       FD  PLAIN-FILE.
       01  PLAIN-RECORD PIC X(10).
       FD  CHECK-FILE VALUE OF FILE-ID CHECK-NAME.
       01  CHECK-RECORD PIC X(10).
       WORKING-STORAGE SECTION.
       01  ITEM-NAME PIC X(20) VALUE "fileid-item.dat".
       01  CHECK-NAME PIC X(30).
       01  CHECK-STATUS PIC XX.
       PROCEDURE DIVISION.
       MAIN.
           OPEN OUTPUT LIT-FILE ITEM-FILE PLAIN-FILE.
           MOVE "LIT" TO LIT-RECORD. WRITE LIT-RECORD.
           MOVE "ITEM" TO ITEM-RECORD. WRITE ITEM-RECORD.
           MOVE "PLAIN" TO PLAIN-RECORD. WRITE PLAIN-RECORD.
           CLOSE LIT-FILE ITEM-FILE PLAIN-FILE.
           MOVE "fileid-env-moved.dat" TO CHECK-NAME. PERFORM SHOW-FILE.
           MOVE "fileid-item-moved.dat" TO CHECK-NAME.
           PERFORM SHOW-FILE.
           MOVE "fileid-disk.dat" TO CHECK-NAME. PERFORM SHOW-FILE.
           STOP RUN.
           COPY "fileidshow.cpy".
