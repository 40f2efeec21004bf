      * Runs the statement of OP-BLOCK on the handle; after a READ,
      * OP-PRIME is the prime key of the record read.
       DX-DO.
           MOVE OP-PRIME TO D-KEY OF DX-REC
           MOVE OP-ALT TO D-ALT OF DX-REC
           MOVE OP-CODE TO D-DATA OF DX-REC
           EVALUATE OP-CODE
             WHEN "O" OPEN I-O DX-FILE
             WHEN "I" OPEN INPUT DX-FILE
             WHEN "X" OPEN OUTPUT DX-FILE
             WHEN "C" CLOSE DX-FILE
             WHEN "K" READ DX-FILE KEY IS D-ALT OF DX-REC
             WHEN "P" READ DX-FILE KEY IS D-KEY OF DX-REC
             WHEN "S"
               START DX-FILE KEY IS NOT LESS THAN D-ALT OF DX-REC
             WHEN "G"
               START DX-FILE KEY IS NOT GREATER THAN D-ALT OF DX-REC
             WHEN "N" READ DX-FILE NEXT
             WHEN "B" READ DX-FILE PREVIOUS
             WHEN "W" WRITE DX-REC
             WHEN "U" REWRITE DX-REC
             WHEN "D" DELETE DX-FILE
           END-EVALUATE
           MOVE DX-STATUS TO OP-STATUS
           MOVE D-KEY OF DX-REC TO OP-PRIME.
