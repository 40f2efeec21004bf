      * Runs the statement of OP-BLOCK on the other handle.
       GX-DO.
           MOVE OP-KEY TO G-KEY OF GX-REC
           MOVE "A" TO G-ALT OF GX-REC
           MOVE OP-DATA TO G-DATA OF GX-REC
           EVALUATE OP-CODE
             WHEN "O" OPEN I-O GX-FILE
             WHEN "X" OPEN OUTPUT GX-FILE
             WHEN "C" CLOSE GX-FILE
             WHEN "D" DELETE GX-FILE
             WHEN "W" WRITE GX-REC
             WHEN "U" REWRITE GX-REC
           END-EVALUATE
           MOVE GX-STATUS TO OP-STATUS.
