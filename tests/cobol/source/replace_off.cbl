       IDENTIFICATION DIVISION.
       PROGRAM-ID. REPLACE-OFF.
      * A REPLACE statement of several pairs is in force until REPLACE
      * OFF, which ends every pair; a new REPLACE ends the pairs of the
      * one before. A COPY member's REPLACING phrase is applied first,
      * and the text it produced is then subject to the REPLACE in
      * force, until REPLACE OFF. cobc leaves the text that REPLACING
      * produced alone (its second MEMBER line shows BBB CCC AAA): the
      * REPLACE statement applies to the text after COPY statements
      * have been processed, so we show BBB AAA AAA.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 WS-A PIC X(3) VALUE "AAA".
       01 WS-B PIC X(3) VALUE "BBB".
       01 WS-C PIC X(3) VALUE "CCC".
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "PLAIN  " WS-A " " WS-B " " WS-C.
       REPLACE ==WS-A== BY ==WS-B==
               ==WS-C== BY ==WS-A==
               =="PLAIN  "== BY =="PAIRS  "==.
           DISPLAY "PLAIN  " WS-A " " WS-B " " WS-C.
           COPY "replace_off.cpy" REPLACING ==WS-B== BY ==WS-C==.
       REPLACE OFF.
           DISPLAY "PLAIN  " WS-A " " WS-B " " WS-C.
           COPY "replace_off.cpy" REPLACING ==WS-B== BY ==WS-C==.
       REPLACE ==WS-A== BY ==WS-C== ==WS-B== BY ==WS-A==.
       REPLACE ==WS-C== BY ==WS-B==.
           DISPLAY "PLAIN  " WS-A " " WS-B " " WS-C.
       REPLACE OFF.
           DISPLAY "PLAIN  " WS-A " " WS-B " " WS-C.
           STOP RUN.
