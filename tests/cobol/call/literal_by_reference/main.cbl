       IDENTIFICATION DIVISION.
       PROGRAM-ID. LITERAL-BY-REFERENCE.
      * A literal passed BY REFERENCE, the default, to separately built
      * programs that change their parameter: each CALL passes a fresh
      * copy, so the called program shows the literal every time and
      * the run goes on. Numeric, alphanumeric and hexadecimal
      * literals, figurative constants, ALL literals and a function's
      * value; a program called by a literal, through a data item, with
      * ON EXCEPTION, at an ENTRY point and with RETURNING.
      * Kept differences: cobc passes a numeric literal as a binary
      * number (here as its characters, as BY CONTENT passes it), its
      * run dies with SIGSEGV when the called program changes a
      * nonnumeric literal, and it does not compile a figurative
      * constant here; cobc's output was recorded with each literal
      * passed BY CONTENT from an item of its value.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 W PIC XX VALUE "ab".
       01 A PIC XX VALUE "AA".
       01 T PIC X(4) VALUE " CD ".
       01 PROGRAM-NAME PIC X(8) VALUE "SETN".
       01 R PIC 9(4).
       PROCEDURE DIVISION.
           PERFORM 2 TIMES
               CALL "SETN" USING 3
               CALL "SETX" USING "AB"
               CALL "SETX" USING X"4344"
               CALL "SET1" USING SPACE
               CALL "SET1" USING ZERO
               CALL "SET1" USING QUOTE
               CALL "SET1" USING ALL "Z"
           END-PERFORM
           CALL "SETX" USING FUNCTION UPPER-CASE (W)
           CALL "SETX" USING FUNCTION UPPER-CASE (W)
           DISPLAY "W " W
           CALL "SETX" USING FUNCTION MAX (A W)
           CALL "SETX" USING FUNCTION TRIM (T)
           DISPLAY "A " A " W " W " T " T
           CALL PROGRAM-NAME USING 3
           CALL PROGRAM-NAME USING 3
           CALL "SETN" USING 3
               ON EXCEPTION DISPLAY "NO SETN"
           END-CALL
           CALL "SET2" USING BY CONTENT W BY REFERENCE "GH"
           CALL "SET2" USING BY CONTENT W BY REFERENCE "GH"
           DISPLAY "W " W
           CALL "ENTN" USING 3
           CALL "ENTN" USING 3
           CALL "NEXTN" USING 3 RETURNING R
           DISPLAY "RETURNED " R
           CALL "NEXTN" USING 3 RETURNING R
           DISPLAY "RETURNED " R
           DISPLAY "DONE"
           STOP RUN.
