       IDENTIFICATION DIVISION.
       PROGRAM-ID. ATEND-INSIDE.
      * AT END written without AT in a READ, RETURN and SEARCH inside
      * an IF and an inline PERFORM, END standing alone on its line
      * before the verb of its first statement: it begins the phrase,
      * and closes none of the statements around, nor the IF without
      * END-IF or the SEARCH that ends a NOT AT END phrase written
      * first. END PERFORM after a READ's file is its AT END PERFORM.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT LINE-FILE ASSIGN TO "inside.dat"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT SORT-FILE ASSIGN TO "inside.srt".
       DATA DIVISION.
       FILE SECTION.
       FD LINE-FILE.
       01 LINE-REC PIC X(5).
       SD SORT-FILE.
       01 SORT-REC PIC X(5).
       WORKING-STORAGE SECTION.
       01 ENDS PIC 9 VALUE 0.
       01 TB.
          05 TE PIC X OCCURS 3 INDEXED BY IX.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT LINE-FILE
           MOVE "ONE" TO LINE-REC
           WRITE LINE-REC
           CLOSE LINE-FILE
           OPEN INPUT LINE-FILE
           IF ENDS = 0
               PERFORM 2 TIMES
                   READ LINE-FILE
                   END
                       ADD 1 TO ENDS
                       DISPLAY "END " ENDS
                   END-READ
               END-PERFORM
           END-IF
           CLOSE LINE-FILE
           OPEN INPUT LINE-FILE
           PERFORM 2 TIMES
               READ LINE-FILE NOT AT END
                   IF ENDS = 1
                       DISPLAY "READ " LINE-REC
               END
                   DISPLAY "END AFTER NOT AT END"
               END-READ
           END-PERFORM
           CLOSE LINE-FILE
           OPEN INPUT LINE-FILE
           PERFORM 2 TIMES
               READ LINE-FILE END PERFORM
                   DISPLAY "AT END PERFORM"
               END-PERFORM
           END-PERFORM
           CLOSE LINE-FILE
           MOVE "ABC" TO TB
           OPEN INPUT LINE-FILE
           PERFORM 2 TIMES
               SET IX TO 1
               READ LINE-FILE NOT AT END
                   SEARCH TE
                       WHEN TE (IX) = "B"
                           DISPLAY "FOUND B"
               END
                   DISPLAY "END AFTER SEARCH"
               END-READ
           END-PERFORM
           CLOSE LINE-FILE
           SET IX TO 1
           IF ENDS = 1
               SEARCH TE
                   END
                       DISPLAY "NOT FOUND"
                   WHEN TE (IX) = "Z"
                       DISPLAY "FOUND"
               END-SEARCH
           END-IF
           SORT SORT-FILE ON ASCENDING KEY SORT-REC
               INPUT PROCEDURE IS GIVE-RECORDS
               OUTPUT PROCEDURE IS TAKE-RECORDS
           DISPLAY "ENDS " ENDS
           STOP RUN.
       GIVE-RECORDS.
           MOVE "B" TO SORT-REC
           RELEASE SORT-REC.
       TAKE-RECORDS.
           PERFORM 2 TIMES
               RETURN SORT-FILE
               END
                   ADD 1 TO ENDS
                   DISPLAY "RETURN END"
               NOT END
                   DISPLAY "RETURNED " SORT-REC
               END-RETURN
           END-PERFORM.
