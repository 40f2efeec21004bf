      * One statement on the second handle QB of the file, named by
      * B-ACTION, with the record in B-DATA; its status in B-STATUS.
           EVALUATE B-ACTION
              WHEN "EXTEND"  OPEN EXTEND QB
              WHEN "OUTPUT"  OPEN OUTPUT QB
              WHEN "INPUT"   OPEN INPUT QB
              WHEN "I-O"     OPEN I-O QB
              WHEN "CLOSE"   CLOSE QB
              WHEN "WRITE"   WRITE B-REC FROM B-DATA
              WHEN "REWRITE" REWRITE B-REC FROM B-DATA
              WHEN "READ"    READ QB
                             MOVE B-REC TO B-DATA
           END-EVALUATE
