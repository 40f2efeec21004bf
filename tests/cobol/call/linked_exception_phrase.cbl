       IDENTIFICATION DIVISION.
       PROGRAM-ID. LINKED-EXCEPTION-PHRASE.
      * A CALL of a program of the same source file always finds it:
      * its ON EXCEPTION and ON OVERFLOW phrases never run, and the
      * procedures that only those phrases jump to, before the CALL or
      * after it, are reached only by control falling into them. The NOT
      * phrase runs after the call.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CALLS PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       START-CALLS.
           DISPLAY "START".
       CALL-ONE.
           CALL "LINKED-SUB" USING CALLS
               ON EXCEPTION DISPLAY "NOT SHOWN: MISSING"
                            GO TO MISSING-ONE
               NOT ON EXCEPTION DISPLAY "CALLED: " CALLS
           END-CALL.
           GO TO CALL-TWO.
       MISSING-ONE.
           DISPLAY "NOT SHOWN: JUMPED OVER".
       CALL-TWO.
           CALL "LINKED-SUB" USING CALLS
               ON OVERFLOW GO TO START-CALLS
           END-CALL.
           DISPLAY "CALLED AGAIN: " CALLS.
           DISPLAY "DONE".
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. LINKED-SUB.
       DATA DIVISION.
       LINKAGE SECTION.
       01 COUNTER PIC 9.
       PROCEDURE DIVISION USING COUNTER.
           ADD 1 TO COUNTER.
           GOBACK.
       END PROGRAM LINKED-SUB.
       END PROGRAM LINKED-EXCEPTION-PHRASE.
