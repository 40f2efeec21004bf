      * The records of the file CHECK-NAME names, each after the name,
      * or the status of an OPEN that fails.
       SHOW-FILE.
           OPEN INPUT CHECK-FILE.
           IF CHECK-STATUS NOT = "00"
               DISPLAY CHECK-NAME " OPEN " CHECK-STATUS
           ELSE
               PERFORM UNTIL CHECK-STATUS NOT = "00"
                   READ CHECK-FILE
                   IF CHECK-STATUS = "00"
                       DISPLAY CHECK-NAME " " CHECK-RECORD
                   END-IF
               END-PERFORM
               CLOSE CHECK-FILE
           END-IF.
