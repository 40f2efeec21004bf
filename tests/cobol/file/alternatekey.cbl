       IDENTIFICATION DIVISION.
       PROGRAM-ID. ALTERNATEKEY.
      * ALTERNATE KEY without the word RECORD, as other compilers take
      * it, with and without IS and WITH DUPLICATES, and ALTERNATE
      * alone before the key. Each alternate key is a key of the file:
      * START and READ by it find the records in its order.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT CUST-FILE ASSIGN TO "alternatekey.dat"
               ORGANIZATION IS INDEXED
               ACCESS MODE IS DYNAMIC
               RECORD KEY IS CUST-ID
               ALTERNATE KEY IS CUST-NAME WITH DUPLICATES
               ALTERNATE KEY CUST-CITY
               ALTERNATE CUST-PHONE
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD CUST-FILE.
       01 CUST-REC.
          05 CUST-ID PIC X(4).
          05 CUST-NAME PIC X(6).
          05 CUST-CITY PIC X(6).
          05 CUST-PHONE PIC X(4).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT CUST-FILE
           MOVE "0001SMITH PARIS 5551" TO CUST-REC
           WRITE CUST-REC
           MOVE "0002JONES LONDON5552" TO CUST-REC
           WRITE CUST-REC
           MOVE "0003SMITH BERLIN5550" TO CUST-REC
           WRITE CUST-REC
           MOVE "0004ADAMS ATHENS5553" TO CUST-REC
           WRITE CUST-REC
           DISPLAY "WRITTEN " FS
      * A city is a unique key: a second record with it is refused.
           MOVE "0005BROWN PARIS 5554" TO CUST-REC
           WRITE CUST-REC INVALID KEY DISPLAY "DUPLICATE CITY " FS
           END-WRITE
           CLOSE CUST-FILE
           OPEN INPUT CUST-FILE
           DISPLAY "BY NAME FROM SMITH"
           MOVE "SMITH" TO CUST-NAME
           START CUST-FILE KEY IS = CUST-NAME
           PERFORM UNTIL FS NOT = "00"
               READ CUST-FILE NEXT
               IF FS = "00"
                   DISPLAY "  " CUST-REC
               END-IF
           END-PERFORM
           DISPLAY "BY CITY"
           MOVE LOW-VALUES TO CUST-CITY
           START CUST-FILE KEY IS > CUST-CITY
           PERFORM UNTIL FS NOT = "00"
               READ CUST-FILE NEXT
               IF FS = "00"
                   DISPLAY "  " CUST-REC
               END-IF
           END-PERFORM
           MOVE "5552" TO CUST-PHONE
           READ CUST-FILE KEY IS CUST-PHONE
           DISPLAY "BY PHONE 5552 " FS " " CUST-REC
           MOVE "LONDON" TO CUST-CITY
           READ CUST-FILE KEY IS CUST-CITY
           DISPLAY "BY CITY LONDON " FS " " CUST-REC
           CLOSE CUST-FILE
           STOP RUN.
