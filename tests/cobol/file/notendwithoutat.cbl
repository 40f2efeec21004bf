       IDENTIFICATION DIVISION.
       PROGRAM-ID. NOTENDWITHOUTAT.
      * NOT AT END written without AT, with a statement whose verb has
      * an END- word on NOT END's line and its statements on the lines
      * below: NOT END and the verb are the phrase and its first
      * statement, in READ and in RETURN, after END or before it, and
      * with the verb on the line below NOT END.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT LINE-FILE ASSIGN TO "notend.dat"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT SORT-FILE ASSIGN TO "notend.srt".
       DATA DIVISION.
       FILE SECTION.
       FD LINE-FILE.
       01 LINE-REC PIC X(5).
       SD SORT-FILE.
       01 SORT-REC PIC X(5).
       WORKING-STORAGE SECTION.
       01 RECS PIC 9 VALUE 0.
       01 EOF PIC X VALUE "N".
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT LINE-FILE
           MOVE "TWO" TO LINE-REC
           WRITE LINE-REC
           MOVE "ONE" TO LINE-REC
           WRITE LINE-REC
           CLOSE LINE-FILE
           OPEN INPUT LINE-FILE
           PERFORM UNTIL EOF = "Y"
               READ LINE-FILE END
                   MOVE "Y" TO EOF
                   DISPLAY "END ONE"
               NOT END PERFORM
                   ADD 1 TO RECS
                   DISPLAY "READ ONE " LINE-REC
               END-PERFORM
               END-READ
           END-PERFORM
           CLOSE LINE-FILE
           MOVE "N" TO EOF
           OPEN INPUT LINE-FILE
           PERFORM UNTIL EOF = "Y"
               READ LINE-FILE NOT END PERFORM
                       ADD 1 TO RECS
                       DISPLAY "READ TWO " LINE-REC
                   END-PERFORM
               END MOVE "Y" TO EOF
                   DISPLAY "END TWO"
               END-READ
           END-PERFORM
           CLOSE LINE-FILE
           MOVE "N" TO EOF
           OPEN INPUT LINE-FILE
           PERFORM UNTIL EOF = "Y"
               READ LINE-FILE AT END MOVE "Y" TO EOF
               NOT END IF LINE-REC = "ONE"
                       DISPLAY "READ THREE ONE"
                   ELSE
                       DISPLAY "READ THREE " LINE-REC
                   END-IF
               END-READ
           END-PERFORM
           CLOSE LINE-FILE
           MOVE "N" TO EOF
           OPEN INPUT LINE-FILE
           PERFORM UNTIL EOF = "Y"
               READ LINE-FILE END MOVE "Y" TO EOF
               NOT END
                   PERFORM SHOW-REC
               END-READ
           END-PERFORM
           CLOSE LINE-FILE
           MOVE "N" TO EOF
           OPEN INPUT LINE-FILE
           PERFORM UNTIL EOF = "Y"
               READ LINE-FILE END MOVE "Y" TO EOF
               NOT END PERFORM
                   SHOW-REC
               END-READ
           END-PERFORM
           CLOSE LINE-FILE
           SORT SORT-FILE ON ASCENDING KEY SORT-REC
               USING LINE-FILE
               OUTPUT PROCEDURE SORTED-OUT
           DISPLAY "RECS " RECS
           STOP RUN.
       SHOW-REC.
           DISPLAY "SHOWN " LINE-REC.
       SORTED-OUT.
           MOVE "N" TO EOF
           PERFORM UNTIL EOF = "Y"
               RETURN SORT-FILE END
                   MOVE "Y" TO EOF
               NOT END PERFORM
                   ADD 1 TO RECS
                   DISPLAY "RETURNED " SORT-REC
               END-PERFORM
               END-RETURN
           END-PERFORM.
