      * ENV: assign-disk.dat=assign-disk-moved.dat
      * ENV: DISK=assign-by-device.dat
      * ENV: PRINTER=assign-by-device.lst
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ASSIGNLITERAL.
      * A literal after a device word of ASSIGN names the file, as
      * ASSIGN TO "name" would: DISK and PRINTER name no file, and
      * their variables move nothing. The variable of the literal's
      * name moves its file. A literal of ASSIGN keeps naming the file
      * over VALUE OF FILE-ID.
      * Kept difference: cobc looks up no variable of a name with a
      * period; it writes assign-disk.dat, and shows OPEN 35 for
      * assign-disk-moved.dat.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT DISK-FILE ASSIGN TO DISK "assign-disk.dat".
           SELECT PRINT-FILE ASSIGN TO PRINTER "assign-print.lst".
           SELECT ID-FILE ASSIGN DISK "assign-fileid.dat".
           SELECT CHECK-FILE ASSIGN TO DISK
               FILE STATUS IS CHECK-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD  DISK-FILE.
       01  DISK-RECORD PIC X(10).
       FD  PRINT-FILE.
       01  PRINT-RECORD PIC X(10).
       FD  ID-FILE VALUE OF FILE-ID "assign-other.dat".
       01  ID-RECORD PIC X(10).
       FD  CHECK-FILE VALUE OF FILE-ID CHECK-NAME.
       01  CHECK-RECORD PIC X(10).
       WORKING-STORAGE SECTION.
       01  CHECK-NAME PIC X(30).
       01  CHECK-STATUS PIC XX.
       PROCEDURE DIVISION.
       MAIN.
           OPEN OUTPUT DISK-FILE PRINT-FILE ID-FILE.
           MOVE "DISK" TO DISK-RECORD. WRITE DISK-RECORD.
           MOVE "PRINTER" TO PRINT-RECORD. WRITE PRINT-RECORD.
           MOVE "FILE-ID" TO ID-RECORD. WRITE ID-RECORD.
           CLOSE DISK-FILE PRINT-FILE ID-FILE.
           MOVE "assign-disk-moved.dat" TO CHECK-NAME.
           PERFORM SHOW-FILE.
           MOVE "assign-print.lst" TO CHECK-NAME. PERFORM SHOW-FILE.
           MOVE "assign-fileid.dat" TO CHECK-NAME. PERFORM SHOW-FILE.
           MOVE "assign-other.dat" TO CHECK-NAME. PERFORM SHOW-FILE.
           MOVE "assign-by-device.dat" TO CHECK-NAME.
           PERFORM SHOW-FILE.
           MOVE "assign-by-device.lst" TO CHECK-NAME.
           PERFORM SHOW-FILE.
           MOVE "DISK" TO CHECK-NAME. PERFORM SHOW-FILE.
           MOVE "PRINTER" TO CHECK-NAME. PERFORM SHOW-FILE.
           STOP RUN.
           COPY "fileidshow.cpy".
