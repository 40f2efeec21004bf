        IDENTIFICATION DIVISION.
        PROGRAM-ID. CONTINUATION-DEBUGGING.
      * WITH DEBUGGING MODE after a computer-name continued across a
      * blank line and a comment line: the debugging lines are compiled.
        ENVIRONMENT DIVISION.
        CONFIGURATION SECTION.
        SOURCE-COMPUTER. Z

      * BETWEEN
      -    ARVO-HOST WITH DEBUGGING MODE.
        PROCEDURE DIVISION.
            DISPLAY "ALWAYS".
      D     DISPLAY "DEBUGGING LINE".
            STOP RUN.
