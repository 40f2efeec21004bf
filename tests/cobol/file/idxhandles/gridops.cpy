      * Runs the statement of OP-BLOCK on the handle. In EXTEND mode
      * the handle only writes; its other statements are left out
      * ("--").
       HX-DO.
           MOVE "--" TO HX-STATUS
           EVALUATE OP-CODE
             WHEN "O"
               MOVE OP-MODE TO HX-MODE
               EVALUATE OP-MODE
                 WHEN "I" OPEN INPUT HX-DYN
                 WHEN "U" OPEN I-O HX-DYN
                 WHEN "O" OPEN OUTPUT HX-DYN
                 WHEN "E" OPEN EXTEND HX-SEQ
               END-EVALUATE
             WHEN "C"
               IF HX-MODE = "E"
                 CLOSE HX-SEQ
               ELSE
                 CLOSE HX-DYN
               END-IF
             WHEN "W"
               IF HX-MODE = "E"
                 MOVE OP-KEY TO G-KEY OF HX-SREC
                 MOVE OP-ALT TO G-ALT OF HX-SREC
                 MOVE OP-DATA TO G-DATA OF HX-SREC
                 WRITE HX-SREC
               ELSE
                 MOVE OP-KEY TO G-KEY OF HX-DREC
                 MOVE OP-ALT TO G-ALT OF HX-DREC
                 MOVE OP-DATA TO G-DATA OF HX-DREC
                 WRITE HX-DREC
               END-IF
             WHEN OTHER
               IF HX-MODE NOT = "E"
                 PERFORM HX-KEYED
               END-IF
           END-EVALUATE
           MOVE HX-STATUS TO OP-STATUS.
       HX-KEYED.
           MOVE OP-KEY TO G-KEY OF HX-DREC
           EVALUATE OP-CODE
             WHEN "R"
               READ HX-DYN KEY IS G-KEY OF HX-DREC
             WHEN "U"
               MOVE OP-ALT TO G-ALT OF HX-DREC
               MOVE OP-DATA TO G-DATA OF HX-DREC
               REWRITE HX-DREC
             WHEN "D"
               DELETE HX-DYN
             WHEN "S"
               START HX-DYN KEY IS NOT LESS THAN G-KEY OF HX-DREC
             WHEN "N"
               READ HX-DYN NEXT
           END-EVALUATE
           MOVE HX-DREC TO OP-RECORD.
