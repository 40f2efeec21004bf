       IDENTIFICATION DIVISION.
       PROGRAM-ID. ATENDWITHOUTAT.
      * AT END written without AT, followed by statements whose verbs
      * have END- words: END and the verb are the phrase and its first
      * statement, not the verb's END- word written in two words, when
      * the verb has its operands on its line or stands on the line
      * after END, and when an inline PERFORM or a PERFORM of a
      * paragraph starts on END's line, its statements on the lines
      * below.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT LINE-FILE ASSIGN TO "atend.dat"
               ORGANIZATION IS LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD LINE-FILE.
       01 LINE-REC PIC X(5).
       WORKING-STORAGE SECTION.
       01 ENDS PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT LINE-FILE
           MOVE "ONE" TO LINE-REC
           WRITE LINE-REC
           CLOSE LINE-FILE
           PERFORM OPEN-AND-READ
           READ LINE-FILE END DISPLAY "END ONE" END-READ
           CLOSE LINE-FILE
           PERFORM OPEN-AND-READ
           READ LINE-FILE END
               PERFORM
                   ADD 1 TO ENDS
                   DISPLAY "END TWO"
               END-PERFORM
           END-READ
           CLOSE LINE-FILE
           PERFORM OPEN-AND-READ
           READ LINE-FILE END
               IF ENDS = 1
                   DISPLAY "END THREE"
               END-IF
           END-READ
           CLOSE LINE-FILE
           PERFORM OPEN-AND-READ
           READ LINE-FILE END ADD 1 TO ENDS END-READ
           CLOSE LINE-FILE
           PERFORM OPEN-AND-READ
           READ LINE-FILE END PERFORM
                   ADD 1 TO ENDS
                   DISPLAY "END FOUR"
               END-PERFORM
           END-READ
           CLOSE LINE-FILE
           PERFORM OPEN-AND-READ
           READ LINE-FILE END PERFORM
               SHOW-END
           END-READ
           CLOSE LINE-FILE
           DISPLAY "ENDS " ENDS
           STOP RUN.
       SHOW-END.
           DISPLAY "END FIVE".
       OPEN-AND-READ.
           OPEN INPUT LINE-FILE
           READ LINE-FILE END DISPLAY "NO RECORD" END-READ
           DISPLAY "READ " LINE-REC.
