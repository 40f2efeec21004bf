      * One statement on the second handle of the file, named by
      * B-ACTION: RB by the record number in B-NUM, RX adding records
      * (OPEN EXTEND); the record in B-DATA (the one READ got), the
      * status in B-STATUS, and the number RX wrote in B-NUM.
           EVALUATE B-ACTION
              WHEN "I-O"     OPEN I-O RB
              WHEN "OUTPUT"  OPEN OUTPUT RB
              WHEN "CLOSE"   CLOSE RB
              WHEN "WRITE"   MOVE B-NUM TO B-KEY
                             WRITE B-REC FROM B-DATA
              WHEN "DELETE"  MOVE B-NUM TO B-KEY
                             DELETE RB
              WHEN "REWRITE" MOVE B-NUM TO B-KEY
                             REWRITE B-REC FROM B-DATA
              WHEN "READ"    MOVE B-NUM TO B-KEY
                             READ RB
                             MOVE B-REC TO B-DATA
              WHEN "EXTEND"  OPEN EXTEND RX
                             MOVE X-STATUS TO B-STATUS
              WHEN "XWRITE"  WRITE X-REC FROM B-DATA
                             MOVE X-STATUS TO B-STATUS
                             MOVE X-KEY TO B-NUM
              WHEN "XCLOSE"  CLOSE RX
                             MOVE X-STATUS TO B-STATUS
           END-EVALUATE
