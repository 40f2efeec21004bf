       IDENTIFICATION DIVISION.
       PROGRAM-ID. FILEID.
      * VALUE OF FILE-ID names the file in place of a word of ASSIGN:
      * ONE-FILE and TWO-FILE are both ASSIGNed TO DISK and keep their
      * records apart, the first named by a literal, the second by a
      * data item's value at each OPEN (trailing blanks cut), so that
      * one SELECT writes two files. A literal of ASSIGN names the file
      * and FILE-ID is ignored. Readers ASSIGNed to the literal names
      * check what reached each file; no file "DISK" is made.
      * The LABEL and DATA RECORDS clauses stand before and after VALUE
      * OF.
      * cobc -std=cobol85 ignores VALUE OF and writes all three DISK
      * files into one file "DISK"; the output here is that of cobc
      * with its default dialect, which takes FILE-ID.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT ONE-FILE ASSIGN TO DISK.
           SELECT TWO-FILE ASSIGN TO DISK.
           SELECT LIT-FILE ASSIGN TO "fileid-lit.dat".
           SELECT CHECK-FILE ASSIGN USING CHECK-NAME
               FILE STATUS IS CHECK-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD  ONE-FILE
           LABEL RECORDS ARE STANDARD
           VALUE OF FILE-ID IS "fileid-one.dat"
           DATA RECORD IS ONE-RECORD.
       01  ONE-RECORD PIC X(10).
       FD  TWO-FILE
           DATA RECORD IS TWO-RECORD
           VALUE OF FILE-ID TWO-NAME
           LABEL RECORDS STANDARD.
       01  TWO-RECORD PIC X(10).
       FD  LIT-FILE
           VALUE OF FILE-ID IS "fileid-ignored.dat".
       01  LIT-RECORD PIC X(10).
       FD  CHECK-FILE.
       01  CHECK-RECORD PIC X(10).
       WORKING-STORAGE SECTION.
       01  TWO-NAME PIC X(30).
       01  CHECK-NAME PIC X(30).
       01  CHECK-STATUS PIC XX.
       PROCEDURE DIVISION.
       MAIN.
           MOVE "fileid-two.dat" TO TWO-NAME.
           OPEN OUTPUT ONE-FILE TWO-FILE LIT-FILE.
           MOVE "ONE 1" TO ONE-RECORD. WRITE ONE-RECORD.
           MOVE "TWO 1" TO TWO-RECORD. WRITE TWO-RECORD.
           MOVE "ONE 2" TO ONE-RECORD. WRITE ONE-RECORD.
           MOVE "LIT 1" TO LIT-RECORD. WRITE LIT-RECORD.
           CLOSE ONE-FILE TWO-FILE LIT-FILE.
      * The name is taken at OPEN: the same SELECT, another file.
           MOVE "fileid-three.dat" TO TWO-NAME.
           OPEN OUTPUT TWO-FILE.
           MOVE "THREE 1" TO TWO-RECORD. WRITE TWO-RECORD.
           CLOSE TWO-FILE.
      * Reading back through FILE-ID, and through the literal names.
           OPEN INPUT ONE-FILE.
           READ ONE-FILE AT END MOVE "(END)" TO ONE-RECORD.
           DISPLAY "ONE-FILE first: " ONE-RECORD.
           CLOSE ONE-FILE.
           MOVE "fileid-two.dat" TO TWO-NAME.
           OPEN INPUT TWO-FILE.
           READ TWO-FILE AT END MOVE "(END)" TO TWO-RECORD.
           DISPLAY "TWO-FILE first: " TWO-RECORD.
           CLOSE TWO-FILE.
           MOVE "fileid-one.dat" TO CHECK-NAME. PERFORM SHOW-FILE.
           MOVE "fileid-two.dat" TO CHECK-NAME. PERFORM SHOW-FILE.
           MOVE "fileid-three.dat" TO CHECK-NAME. PERFORM SHOW-FILE.
           MOVE "fileid-lit.dat" TO CHECK-NAME. PERFORM SHOW-FILE.
           MOVE "fileid-ignored.dat" TO CHECK-NAME. PERFORM SHOW-FILE.
           MOVE "DISK" TO CHECK-NAME. PERFORM SHOW-FILE.
           STOP RUN.
           COPY "fileidshow.cpy".
