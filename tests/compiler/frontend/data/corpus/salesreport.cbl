      * A sales listing through the report writer: every division, an
      * FD with REPORT IS, an RD with CONTROL and PAGE, report groups of
      * every type and the report writer's statements.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SALESREPORT.
       AUTHOR. THE TEAM.
       INSTALLATION. HEAD OFFICE.
       DATE-WRITTEN. 2026-12-14.
       DATE-COMPILED.
       SECURITY. NONE.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SOURCE-COMPUTER. X86-64.
       OBJECT-COMPUTER. X86-64
           PROGRAM COLLATING SEQUENCE IS NATIVE-SEQ.
       SPECIAL-NAMES.
           ALPHABET NATIVE-SEQ IS NATIVE
           CLASS HEX-DIGIT IS '0' THRU '9' 'A' THRU 'F'
           CURRENCY SIGN IS '$'.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SALES-FILE ASSIGN TO 'SALES.DAT'
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS SALES-STATUS.
           SELECT PRINT-FILE ASSIGN TO 'SALES.LST'.
       DATA DIVISION.
       FILE SECTION.
       FD  SALES-FILE
           LABEL RECORDS ARE STANDARD.
       01  SALES-RECORD.
           05  SR-BRANCH       PIC X(4).
           05  SR-CLERK        PIC X(10).
           05  SR-AMOUNT       PIC 9(5)V99.
       FD  PRINT-FILE
           REPORT IS SALES-LISTING.
       WORKING-STORAGE SECTION.
       01  SALES-STATUS        PIC XX.
           88  SALES-OK        VALUE '00'.
           88  SALES-END       VALUE '10'.
       01  RUN-DATE            PIC 9(8).
       REPORT SECTION.
       RD  SALES-LISTING
           CONTROLS FINAL SR-BRANCH
           PAGE LIMIT IS 60 LINES
           HEADING 1
           FIRST DETAIL 5
           LAST CONTROL HEADING 45
           LAST DETAIL 50
           FOOTING 55.
       01  TYPE IS REPORT HEADING.
           05  LINE 1.
               10  COLUMN 20   PIC X(20) VALUE 'SALES LISTING'.
       01  PAGE-HEAD TYPE IS PAGE HEADING.
           05  LINE PLUS 1.
               10  COLUMN 1    PIC X(6)  VALUE 'BRANCH'.
               10  COLUMN 10   PIC X(5)  VALUE 'CLERK'.
               10  COLUMN 30   PIC X(6)  VALUE 'AMOUNT'.
               10  COLUMN 50   PIC 9(8)  SOURCE RUN-DATE.
       01  BRANCH-HEAD TYPE IS CONTROL HEADING SR-BRANCH.
           05  LINE PLUS 2.
               10  COLUMN 1    PIC X(4)  SOURCE SR-BRANCH.
       01  SALE-LINE TYPE IS DETAIL.
           05  LINE PLUS 1.
               10  COLUMN 1    PIC X(4)  SOURCE SR-BRANCH
                               GROUP INDICATE.
               10  COLUMN NUMBER IS 10 PIC X(10) SOURCE SR-CLERK
                               JUSTIFIED RIGHT.
               10  COLUMN 30   PIC ZZ,ZZ9.99 SOURCE SR-AMOUNT
                               BLANK WHEN ZERO.
       01  BRANCH-FOOT TYPE IS CONTROL FOOTING SR-BRANCH
           NEXT GROUP PLUS 1.
           05  LINE PLUS 1.
               10  COLUMN 10   PIC X(5)  VALUE 'TOTAL'.
               10  BRANCH-TOTAL COLUMN 30 PIC ZZZ,ZZ9.99
                               SUM SR-AMOUNT.
       01  TYPE IS CONTROL FOOTING FINAL
           NEXT GROUP NEXT PAGE.
           05  LINE NUMBER IS PLUS 2.
               10  COLUMN 10   PIC X(11) VALUE 'GRAND TOTAL'.
               10  COLUMN 30   PIC Z,ZZZ,ZZ9.99 SUM BRANCH-TOTAL.
       01  TYPE IS PAGE FOOTING.
           05  LINE 58.
               10  COLUMN 1    PIC X(4)  VALUE 'PAGE'.
               10  COLUMN 6    PIC ZZ9   SOURCE PAGE-COUNTER.
       01  TYPE IS REPORT FOOTING.
           05  LINE NEXT PAGE.
               10  COLUMN 1    PIC X(13) VALUE 'END OF REPORT'.
       PROCEDURE DIVISION.
       DECLARATIVES.
       BEFORE-BRANCH SECTION.
           USE BEFORE REPORTING BRANCH-HEAD.
       SKIP-EMPTY.
           IF SR-BRANCH = SPACES
               SUPPRESS PRINTING
           END-IF.
       END DECLARATIVES.
       MAIN-LINE SECTION.
       START-UP.
           ACCEPT RUN-DATE FROM DATE YYYYMMDD
           OPEN INPUT SALES-FILE
                OUTPUT PRINT-FILE
           INITIATE SALES-LISTING
           PERFORM READ-SALE
           PERFORM UNTIL SALES-END
               GENERATE SALE-LINE
               PERFORM READ-SALE
           END-PERFORM
           TERMINATE SALES-LISTING
           CLOSE SALES-FILE PRINT-FILE
           STOP RUN.
       READ-SALE.
           READ SALES-FILE
               AT END CONTINUE
           END-READ.
