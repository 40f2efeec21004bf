       IDENTIFICATION DIVISION.
       PROGRAM-ID. SORTOUTSIDE.
      * RELEASE and RETURN where no SORT or MERGE of their file takes
      * or gives records fail with status 30: before the first SORT,
      * after the SORT has ended, and a RELEASE in the OUTPUT
      * PROCEDURE, whose record would have no place in the sorted
      * ones. The FILE STATUS item shows it and the USE procedure runs;
      * the AT END phrase stays for the end of the records. cobc rejects
      * a USE procedure for a sort file and reports none of these
      * failures: its FILE STATUS stays as it was or shows 00, and the
      * record released in the OUTPUT PROCEDURE is returned first. This
      * output is ours.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SORT-WORK ASSIGN TO "sortoutside-work"
               FILE STATUS IS WS-STATUS.
       DATA DIVISION.
       FILE SECTION.
       SD SORT-WORK.
       01 SORT-REC PIC X(4).
       WORKING-STORAGE SECTION.
       01 WS-STATUS PIC XX VALUE "??".
       01 WS-KEPT   PIC X(4) VALUE "KEPT".
       PROCEDURE DIVISION.
       DECLARATIVES.
       SORT-ERRORS SECTION.
           USE AFTER ERROR PROCEDURE ON SORT-WORK.
       REPORT-ERROR.
           DISPLAY "USE PROCEDURE, STATUS " WS-STATUS.
       END DECLARATIVES.
       MAIN SECTION.
       MAIN-PARA.
           MOVE "EARL" TO SORT-REC.
           RELEASE SORT-REC.
           DISPLAY "RELEASE BEFORE SORT: " WS-STATUS.
           SORT SORT-WORK ON DESCENDING KEY SORT-REC
               INPUT PROCEDURE IN-PARA
               OUTPUT PROCEDURE OUT-PARA.
           RETURN SORT-WORK INTO WS-KEPT
               AT END DISPLAY "NOT AT END".
           DISPLAY "RETURN AFTER SORT: " WS-STATUS " " WS-KEPT.
           STOP RUN.
       IN-PARA.
           MOVE "AAAA" TO SORT-REC.
           RELEASE SORT-REC.
           MOVE "BBBB" TO SORT-REC.
           RELEASE SORT-REC.
           DISPLAY "RELEASED: " WS-STATUS.
       OUT-PARA.
           MOVE "LATE" TO SORT-REC.
           RELEASE SORT-REC.
           DISPLAY "RELEASE AFTER SORTING: " WS-STATUS.
           PERFORM 3 TIMES
               RETURN SORT-WORK
                   AT END DISPLAY "AT END: " WS-STATUS
                   NOT AT END DISPLAY "RETURNED " SORT-REC
                       ": " WS-STATUS
               END-RETURN
           END-PERFORM.
