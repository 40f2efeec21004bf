       IDENTIFICATION DIVISION.
       PROGRAM-ID. SIZE-ERROR.
      * Arithmetic with ON SIZE ERROR: a result too large for its item,
      * or a division by zero, runs the SIZE ERROR phrase and leaves the
      * item unchanged; otherwise NOT ON SIZE ERROR runs.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SMALL     PIC 99 VALUE 95.
       01 RESULT    PIC 999 VALUE 0.
       01 DIVISOR   PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           ADD 3 TO SMALL
               ON SIZE ERROR DISPLAY "ADD 3: SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "ADD 3: " SMALL
           END-ADD.
           ADD 3 TO SMALL
               ON SIZE ERROR DISPLAY "ADD 3 AGAIN: SIZE ERROR " SMALL
               NOT ON SIZE ERROR DISPLAY "ADD 3 AGAIN: " SMALL
           END-ADD.
           MULTIPLY SMALL BY 20 GIVING RESULT
               ON SIZE ERROR DISPLAY "MULTIPLY: SIZE ERROR " RESULT
           END-MULTIPLY.
           MULTIPLY SMALL BY 2 GIVING RESULT
               ON SIZE ERROR DISPLAY "NOT SHOWN"
           END-MULTIPLY.
           DISPLAY "MULTIPLY: " RESULT.
           DIVIDE SMALL BY DIVISOR GIVING RESULT
               ON SIZE ERROR DISPLAY "DIVIDE BY 0: SIZE ERROR " RESULT
           END-DIVIDE.
           COMPUTE RESULT = SMALL * SMALL
               ON SIZE ERROR DISPLAY "COMPUTE: SIZE ERROR " RESULT
               NOT ON SIZE ERROR DISPLAY "COMPUTE: " RESULT
           END-COMPUTE.
           SUBTRACT 100 FROM SMALL
               ON SIZE ERROR DISPLAY "NOT SHOWN"
               NOT ON SIZE ERROR DISPLAY "SUBTRACT: " SMALL
           END-SUBTRACT.
           STOP RUN.
