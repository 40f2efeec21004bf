       IDENTIFICATION DIVISION.
       PROGRAM-ID. STRING-CONSTANT-PIECES.
      * STRING pieces of literals and figurative constants delimited by
      * literals and figurative constants: a delimiter longer than the
      * operand, one found inside it, one not found; copied plainly when
      * they surely fit, and tracked when they may overflow.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 T5 PIC X(5).
       01 T9 PIC X(9).
       01 T20 PIC X(20).
       01 P PIC 99.
       PROCEDURE DIVISION.
           MOVE "*****" TO T5.
           STRING SPACE "ABCDE" DELIMITED BY " ABCDE" INTO T5
               ON OVERFLOW DISPLAY "1 OVERFLOW".
           DISPLAY "1 [" T5 "]".
           MOVE "*****" TO T5.
           STRING "AB" DELIMITED BY "X" "CDEF" DELIMITED BY SIZE
               INTO T5 ON OVERFLOW DISPLAY "2 OVERFLOW".
           DISPLAY "2 [" T5 "]".
           MOVE "*********" TO T9.
           MOVE 2 TO P.
           STRING "AB" DELIMITED BY "X" "CDC" DELIMITED BY "DC"
               INTO T9 WITH POINTER P.
           DISPLAY "3 [" T9 "] " P.
           MOVE ALL "*" TO T20.
           STRING "HELLO WORLD" DELIMITED BY SPACE
                  QUOTE DELIMITED BY SPACE
                  ZERO DELIMITED BY ZERO
                  "A""B" DELIMITED BY QUOTE
                  INTO T20 ON OVERFLOW DISPLAY "4 OVERFLOW"
                  NOT ON OVERFLOW DISPLAY "4 NO OVERFLOW".
           DISPLAY "4 [" T20 "]".
           MOVE ALL "*" TO T20.
           STRING "HELLO WORLD" DELIMITED BY SPACE
                  "ABC" DELIMITED BY "BC"
                  INTO T20.
           DISPLAY "5 [" T20 "]".
           STOP RUN.
