      * Relative and indexed files: random and dynamic access with
      * START, READ NEXT, READ by key, REWRITE and DELETE.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. KEYEDFILES.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SLOTS ASSIGN TO "slots.dat"
               ORGANIZATION IS RELATIVE
               ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS SLOT-NUMBER
               FILE STATUS IS SLOT-STATUS.
           SELECT ACCOUNTS ASSIGN TO "accounts.dat"
               ORGANIZATION IS INDEXED
               ACCESS MODE IS DYNAMIC
               RECORD KEY IS ACC-NUMBER
               ALTERNATE RECORD KEY IS ACC-OWNER WITH DUPLICATES
               FILE STATUS IS ACC-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD SLOTS.
       01 SLOT-REC.
           05 SLOT-TEXT    PIC X(30).
       FD ACCOUNTS.
       01 ACCOUNT-REC.
           05 ACC-NUMBER   PIC 9(8).
           05 ACC-OWNER    PIC X(20).
           05 ACC-AMOUNT   PIC S9(9)V99 COMP-3.
       WORKING-STORAGE SECTION.
       01 SLOT-NUMBER      PIC 9(4).
       01 SLOT-STATUS      PIC XX.
       01 ACC-STATUS       PIC XX.
       01 DONE             PIC X VALUE "N".
       PROCEDURE DIVISION.
       MAIN-PARAGRAPH.
           OPEN I-O SLOTS ACCOUNTS
           MOVE 7 TO SLOT-NUMBER
           MOVE "SEVENTH" TO SLOT-TEXT
           WRITE SLOT-REC
               INVALID KEY DISPLAY "SLOT TAKEN"
               NOT INVALID KEY DISPLAY "SLOT WRITTEN"
           END-WRITE
           READ SLOTS
               INVALID KEY DISPLAY "NO SLOT"
           END-READ
           DELETE SLOTS RECORD
               INVALID KEY DISPLAY "NOT DELETED"
           END-DELETE
           MOVE 12345678 TO ACC-NUMBER
           READ ACCOUNTS KEY IS ACC-NUMBER
               INVALID KEY
                   MOVE "NEW OWNER" TO ACC-OWNER
                   MOVE ZERO TO ACC-AMOUNT
                   WRITE ACCOUNT-REC
                       INVALID KEY DISPLAY "DUPLICATE"
                   END-WRITE
               NOT INVALID KEY
                   ADD 100 TO ACC-AMOUNT
                   REWRITE ACCOUNT-REC
                       INVALID KEY DISPLAY "REWRITE FAILED"
                   END-REWRITE
           END-READ
           MOVE "A" TO ACC-OWNER
           START ACCOUNTS KEY IS NOT LESS THAN ACC-OWNER
               INVALID KEY MOVE "Y" TO DONE
           END-START
           PERFORM UNTIL DONE = "Y"
               READ ACCOUNTS NEXT
                   AT END MOVE "Y" TO DONE
                   NOT AT END DISPLAY ACC-OWNER
               END-READ
           END-PERFORM
           START ACCOUNTS KEY = ACC-NUMBER
           CLOSE SLOTS ACCOUNTS
           STOP RUN.
