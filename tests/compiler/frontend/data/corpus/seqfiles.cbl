      * Sequential and line sequential files: a report printed with
      * page and line advancing from records read in a loop.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEQFILES.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           TOP IS NEW-PAGE.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT OPTIONAL CUSTOMERS ASSIGN TO "customers.dat"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS CUST-STATUS.
           SELECT REPORT-OUT ASSIGN TO "report.txt"
               ORGANIZATION IS LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD CUSTOMERS.
       01 CUSTOMER-REC.
           05 CUST-ID      PIC 9(5).
           05 CUST-NAME    PIC X(20).
           05 CUST-BALANCE PIC S9(7)V99.
       FD REPORT-OUT.
       01 REPORT-LINE      PIC X(60).
       WORKING-STORAGE SECTION.
       01 CUST-STATUS      PIC XX.
       01 END-OF-FILE      PIC X VALUE "N".
           88 NO-MORE      VALUE "Y".
       01 LINE-COUNT       PIC 99 VALUE ZERO.
       01 DETAIL-LINE.
           05 D-ID         PIC 9(5).
           05 FILLER       PIC X(2) VALUE SPACES.
           05 D-NAME       PIC X(20).
       PROCEDURE DIVISION.
       MAIN-PARAGRAPH.
           OPEN INPUT CUSTOMERS
                OUTPUT REPORT-OUT
           MOVE "CUSTOMER LIST" TO REPORT-LINE
           WRITE REPORT-LINE AFTER ADVANCING NEW-PAGE
           MOVE SPACES TO REPORT-LINE
           WRITE REPORT-LINE BEFORE ADVANCING 1 LINE
           PERFORM UNTIL NO-MORE
               READ CUSTOMERS NEXT RECORD
                   AT END
                       SET NO-MORE TO TRUE
                   NOT AT END
                       PERFORM PRINT-ONE
               END-READ
           END-PERFORM
           WRITE REPORT-LINE FROM DETAIL-LINE AFTER PAGE
           CLOSE CUSTOMERS
                 REPORT-OUT WITH LOCK
           OPEN EXTEND REPORT-OUT
           WRITE REPORT-LINE FROM "END OF REPORT"
               AFTER ADVANCING 2 LINES
           CLOSE REPORT-OUT
           STOP RUN.
       PRINT-ONE.
           MOVE CUST-ID TO D-ID
           MOVE CUST-NAME TO D-NAME
           WRITE REPORT-LINE FROM DETAIL-LINE
               AFTER ADVANCING 1 LINES
           ADD 1 TO LINE-COUNT.
