      * The cases of unhandled.cbl on a sequential file THE-SEQ (record
      * THE-SEQ-REC) and an indexed file THE-IDX (record THE-IDX-REC,
      * prime key THE-IDX-KEY). THE-AT-END and THE-INVALID-KEY stand for
      * the phrase of the statement that meets the condition: an AT END
      * or INVALID KEY phrase, or the NOT phrase, which takes none.
           OPEN OUTPUT THE-SEQ
           MOVE "RECORD-1" TO THE-SEQ-REC
           WRITE THE-SEQ-REC
           CLOSE THE-SEQ
           OPEN OUTPUT THE-IDX
           MOVE "K001DATA" TO THE-IDX-REC
           WRITE THE-IDX-REC
           CLOSE THE-IDX
           EVALUATE CASE-NAME
      * "10"
           WHEN "READ-AT-END"
               OPEN INPUT THE-SEQ
               READ THE-SEQ AT END CONTINUE END-READ
               READ THE-SEQ THE-AT-END END-READ
      * "46": an AT END phrase takes no logic error.
           WHEN "READ-PAST-END"
               OPEN INPUT THE-SEQ
               READ THE-SEQ AT END CONTINUE END-READ
               READ THE-SEQ AT END CONTINUE END-READ
               READ THE-SEQ THE-AT-END END-READ
      * "47"
           WHEN "READ-UNOPENED"
               READ THE-SEQ THE-AT-END END-READ
      * "48"
           WHEN "WRITE-INPUT"
               OPEN INPUT THE-SEQ
               WRITE THE-SEQ-REC
      * "43"
           WHEN "REWRITE-UNREAD"
               OPEN I-O THE-SEQ
               REWRITE THE-SEQ-REC
      * "41"
           WHEN "OPEN-TWICE"
               OPEN INPUT THE-SEQ
               OPEN INPUT THE-SEQ
      * "42"
           WHEN "CLOSE-CLOSED"
               CLOSE THE-SEQ
      * "22"
           WHEN "WRITE-DUPLICATE"
               OPEN I-O THE-IDX
               MOVE "K001" TO THE-IDX-KEY
               WRITE THE-IDX-REC THE-INVALID-KEY END-WRITE
      * "23"
           WHEN "READ-MISSING"
               OPEN INPUT THE-IDX
               MOVE "K999" TO THE-IDX-KEY
               READ THE-IDX THE-INVALID-KEY END-READ
           WHEN "START-MISSING"
               OPEN INPUT THE-IDX
               MOVE "K999" TO THE-IDX-KEY
               START THE-IDX KEY = THE-IDX-KEY THE-INVALID-KEY END-START
           WHEN "DELETE-MISSING"
               OPEN I-O THE-IDX
               MOVE "K999" TO THE-IDX-KEY
               DELETE THE-IDX THE-INVALID-KEY END-DELETE
           WHEN "REWRITE-MISSING"
               OPEN I-O THE-IDX
               MOVE "K999" TO THE-IDX-KEY
               REWRITE THE-IDX-REC THE-INVALID-KEY END-REWRITE
      * "48": an INVALID KEY phrase takes no logic error.
           WHEN "WRITE-IDX-INPUT"
               OPEN INPUT THE-IDX
               MOVE "K002" TO THE-IDX-KEY
               WRITE THE-IDX-REC THE-INVALID-KEY END-WRITE
           END-EVALUATE.
