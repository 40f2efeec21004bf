       IDENTIFICATION DIVISION.
       PROGRAM-ID. BALANCELINE.
      * A balance-line update of a sequential master file by a line
      * sequential file of transactions, both in key order: A adds a
      * master record, C adds an amount to its balance, D deletes it.
      * A file at its end holds HIGH-VALUES in its record (the master
      * through a condition name on the record, the transactions
      * through a MOVE), and the numeric keys are compared as they
      * stand: a key of HIGH-VALUES is above every key, so the records
      * of the other file go on until both files are at their end. The
      * master file ends first here. The program writes both input
      * files, runs the update (a guard ends it after 50 steps) and
      * prints the messages and the new master file.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT OLD-MASTER ASSIGN TO "balanceline-old.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS OM-STATUS.
           SELECT NEW-MASTER ASSIGN TO "balanceline-new.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS NM-STATUS.
           SELECT TRANS-FILE ASSIGN TO "balanceline-trans.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS TR-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD OLD-MASTER.
       01 OM-REC.
          88 OM-END          VALUE HIGH-VALUES.
          05 OM-KEY          PIC 9(6).
          05 OM-NAME         PIC X(10).
          05 OM-BALANCE      PIC S9(5)V99.
       FD NEW-MASTER.
       01 NM-REC.
          05 NM-KEY          PIC 9(6).
          05 NM-NAME         PIC X(10).
          05 NM-BALANCE      PIC S9(5)V99.
       FD TRANS-FILE.
       01 TR-REC.
          05 TR-KEY          PIC 9(6).
          05 TR-CODE         PIC X.
          05 TR-NAME         PIC X(10).
          05 TR-AMOUNT       PIC S9(5)V99 SIGN LEADING SEPARATE.
       WORKING-STORAGE SECTION.
       01 OM-STATUS          PIC XX.
       01 NM-STATUS          PIC XX.
       01 TR-STATUS          PIC XX.
       01 STEPS              PIC 99 VALUE 0.
       01 DELETED            PIC X VALUE "N".
       01 SHOWN-BALANCE      PIC -(5)9.99.
       01 MASTER-LINES.
          05 FILLER PIC X(23) VALUE "000100ALPHA     0010000".
          05 FILLER PIC X(23) VALUE "000200BRAVO     0025050".
          05 FILLER PIC X(23) VALUE "000300CHARLIE   0007525".
          05 FILLER PIC X(23) VALUE "000500ECHO      0000000".
          05 FILLER PIC X(23) VALUE "000800HOTEL     0100000".
       01 MASTER-TABLE REDEFINES MASTER-LINES.
          05 MASTER-LINE     PIC X(23) OCCURS 5.
       01 TRANS-LINES.
          05 FILLER PIC X(25) VALUE "000050ANEWFIRST  +0001000".
          05 FILLER PIC X(25) VALUE "000100C          +0002500".
          05 FILLER PIC X(25) VALUE "000100C          -0000550".
          05 FILLER PIC X(25) VALUE "000200D                  ".
          05 FILLER PIC X(25) VALUE "000250C          +0000100".
          05 FILLER PIC X(25) VALUE "000300ACHARLIE2  +0000100".
          05 FILLER PIC X(25) VALUE "000500C          +0000075".
          05 FILLER PIC X(25) VALUE "000800D                  ".
          05 FILLER PIC X(25) VALUE "000900ANEWLAST   +0000999".
          05 FILLER PIC X(25) VALUE "000950C          +0000100".
          05 FILLER PIC X(25) VALUE "000990AZULU      -0000001".
       01 TRANS-TABLE REDEFINES TRANS-LINES.
          05 TRANS-LINE      PIC X(25) OCCURS 11.
       01 I                  PIC 99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM WRITE-INPUTS.
           OPEN INPUT OLD-MASTER TRANS-FILE OUTPUT NEW-MASTER.
           PERFORM READ-MASTER.
           PERFORM READ-TRANS.
           PERFORM UPDATE-STEP
               UNTIL OM-END AND TR-KEY = HIGH-VALUES OR STEPS = 50.
           IF STEPS = 50
               DISPLAY "UPDATE STOPPED BY THE GUARD"
           END-IF.
           CLOSE OLD-MASTER TRANS-FILE NEW-MASTER.
           DISPLAY "UPDATE ENDED AFTER " STEPS " STEPS".
           PERFORM SHOW-NEW-MASTER.
           STOP RUN.

       WRITE-INPUTS.
           OPEN OUTPUT OLD-MASTER.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 5
               WRITE OM-REC FROM MASTER-LINE (I)
           END-PERFORM.
           CLOSE OLD-MASTER.
           OPEN OUTPUT TRANS-FILE.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 11
               WRITE TR-REC FROM TRANS-LINE (I)
           END-PERFORM.
           CLOSE TRANS-FILE.

       READ-MASTER.
           MOVE "N" TO DELETED.
           READ OLD-MASTER AT END SET OM-END TO TRUE.

       READ-TRANS.
           READ TRANS-FILE AT END MOVE HIGH-VALUES TO TR-REC.

       UPDATE-STEP.
           ADD 1 TO STEPS.
           EVALUATE TRUE
             WHEN OM-KEY < TR-KEY
               IF DELETED = "N"
                   WRITE NM-REC FROM OM-REC
               END-IF
               PERFORM READ-MASTER
             WHEN OM-KEY = TR-KEY
               PERFORM APPLY-TO-MASTER
               PERFORM READ-TRANS
             WHEN OTHER
               PERFORM APPLY-WITHOUT-MASTER
               PERFORM READ-TRANS
           END-EVALUATE.

       APPLY-TO-MASTER.
           EVALUATE TR-CODE
             WHEN "A"
               DISPLAY "KEY " TR-KEY " ALREADY IN THE MASTER FILE"
             WHEN "C"
               ADD TR-AMOUNT TO OM-BALANCE
             WHEN "D"
               MOVE "Y" TO DELETED
           END-EVALUATE.

       APPLY-WITHOUT-MASTER.
           IF TR-CODE = "A"
               MOVE TR-KEY TO NM-KEY
               MOVE TR-NAME TO NM-NAME
               MOVE TR-AMOUNT TO NM-BALANCE
               WRITE NM-REC
           ELSE
               DISPLAY "KEY " TR-KEY " NOT IN THE MASTER FILE"
           END-IF.

       SHOW-NEW-MASTER.
           OPEN INPUT NEW-MASTER.
           READ NEW-MASTER.
           PERFORM UNTIL NM-STATUS NOT = "00"
               MOVE NM-BALANCE TO SHOWN-BALANCE
               DISPLAY NM-KEY " " NM-NAME " " SHOWN-BALANCE
               READ NEW-MASTER
           END-PERFORM.
           CLOSE NEW-MASTER.
