      * The trace of a case of two handles of one file: each step, of
      * handle A or B, says what it did (STEP), the record number it
      * wrote or deleted when HAS-NUM is "Y" (STEP-NUM), and the
      * status; the records of the file follow it in the same form.
       A-NOTE.
           MOVE A-STATUS TO STEP-STATUS
           MOVE "A:" TO STEP-HANDLE
           PERFORM NOTE-STEP.

       NOTE-STEP.
           STRING STEP-HANDLE DELIMITED BY SPACE
              STEP DELIMITED BY SPACE
              INTO TRACE WITH POINTER TP
           IF HAS-NUM = "Y"
              STRING "@" STEP-NUM DELIMITED BY SIZE
                 INTO TRACE WITH POINTER TP
              MOVE "N" TO HAS-NUM
           END-IF
           IF STEP-STATUS NOT = SPACES
              STRING " " STEP-STATUS DELIMITED BY SIZE
                 INTO TRACE WITH POINTER TP
           END-IF
           STRING " " DELIMITED BY SIZE INTO TRACE WITH POINTER TP.

      * Shows the steps and starts the trace again, for the records.
       SHOW-TRACE.
           DISPLAY TRACE(1:TP)
           MOVE SPACES TO TRACE
           MOVE 1 TO TP
           MOVE SPACES TO STEP-STATUS STEP-HANDLE.
