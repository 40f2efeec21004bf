       IDENTIFICATION DIVISION.
       PROGRAM-ID. SORTPROCS.
      * INPUT and OUTPUT PROCEDUREs: RELEASE FROM, RETURN INTO with AT
      * END (the INTO item keeps its value at the end), MERGE into an
      * OUTPUT PROCEDURE and the SORT of a table over the entries in
      * use only.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SORT-WORK ASSIGN USING WORK-NAME.
           SELECT MERGE-WORK ASSIGN TO "mergework".
           SELECT IN-1 ASSIGN TO "merge-1.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT IN-2 ASSIGN TO "merge-2.txt"
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       SD SORT-WORK.
       01 SORT-REC.
          05 S-KEY  PIC X(3).
          05 S-REST PIC X(7).
       SD MERGE-WORK.
       01 MERGE-REC.
          05 M-KEY PIC X(2).
          05 M-TAG PIC X(3).
       FD IN-1.
       01 IN-1-REC PIC X(5).
       FD IN-2.
       01 IN-2-REC PIC X(5).
       WORKING-STORAGE SECTION.
       01 WORK-NAME PIC X(12) VALUE "sortprocs".
       01 WS-REC PIC X(10).
       01 DONE PIC X VALUE "N".
       01 I PIC 99.
       01 N PIC 99.
       01 TBL.
          05 ENTRY-ITEM OCCURS 1 TO 10 DEPENDING ON N.
             10 E-KEY PIC X(2).
             10 E-VAL PIC 9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           SORT SORT-WORK ON DESCENDING KEY S-KEY
               INPUT PROCEDURE IS FEED
               OUTPUT PROCEDURE IS DRAIN.
           OPEN OUTPUT IN-1 IN-2.
           MOVE "A1ONE" TO IN-1-REC. WRITE IN-1-REC.
           MOVE "C3ONE" TO IN-1-REC. WRITE IN-1-REC.
           MOVE "A1TWO" TO IN-2-REC. WRITE IN-2-REC.
           MOVE "B2TWO" TO IN-2-REC. WRITE IN-2-REC.
           CLOSE IN-1 IN-2.
           MOVE "N" TO DONE.
           MERGE MERGE-WORK ON ASCENDING KEY M-KEY
               USING IN-1 IN-2
               OUTPUT PROCEDURE IS SHOW-MERGED.
           MOVE 10 TO N.
           MOVE "J00I11H22G33F44E55D66C77B88A99" TO TBL.
           MOVE 4 TO N.
           SORT ENTRY-ITEM ON ASCENDING KEY E-KEY.
           MOVE 10 TO N.
           DISPLAY "TABLE " TBL.
           STOP RUN.
       FEED.
           MOVE "BBB-FIRST" TO WS-REC.
           RELEASE SORT-REC FROM WS-REC.
           MOVE "DDD" TO WS-REC.
           RELEASE SORT-REC FROM WS-REC.
           MOVE "BBB-SECOND" TO WS-REC.
           RELEASE SORT-REC FROM WS-REC.
           MOVE "AAA-X" TO WS-REC.
           RELEASE SORT-REC FROM WS-REC.
       DRAIN.
           PERFORM UNTIL DONE = "Y"
               RETURN SORT-WORK INTO WS-REC
                   AT END MOVE "Y" TO DONE
                   NOT AT END DISPLAY "RETURN " WS-REC
               END-RETURN
           END-PERFORM.
           DISPLAY "AFTER END " WS-REC.
       SHOW-MERGED.
           PERFORM UNTIL DONE = "Y"
               RETURN MERGE-WORK
                   AT END MOVE "Y" TO DONE
                   NOT AT END DISPLAY "MERGED " MERGE-REC
               END-RETURN
           END-PERFORM.
