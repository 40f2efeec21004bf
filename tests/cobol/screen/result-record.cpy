      * One result a line: what it is and its value.
       FD RESULT-FILE.
       01 RESULT-LINE.
          05 R-LABEL PIC X(8).
          05 R-VALUE PIC X(12).
