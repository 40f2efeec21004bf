       IDENTIFICATION DIVISION.
       PROGRAM-ID. LENGTH-OF-RESULTS.
      * FUNCTION LENGTH of functions that give back their argument's
      * characters: only the length is needed, never the characters,
      * nested or beside a use of the same function's value.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 WORD PIC X(7) VALUE "Gizzard".
       01 SHORT-WORD PIC X(3) VALUE "abc".
       01 N PIC 99.
       PROCEDURE DIVISION.
           IF FUNCTION LENGTH(FUNCTION LOWER-CASE("GIZZARD")) + 2 = 9
               DISPLAY "LOWER-CASE LITERAL: 7"
           END-IF.
           COMPUTE N = FUNCTION LENGTH(FUNCTION UPPER-CASE(WORD)).
           DISPLAY "UPPER-CASE ITEM: " N.
           COMPUTE N = FUNCTION LENGTH(
               FUNCTION REVERSE(FUNCTION UPPER-CASE(WORD(2:3)))).
           DISPLAY "REVERSE OF UPPER-CASE OF PART: " N.
           COMPUTE N = FUNCTION LENGTH(FUNCTION CHAR(66)).
           DISPLAY "CHAR: " N.
           COMPUTE N = FUNCTION LENGTH(FUNCTION MAX(SHORT-WORD WORD)).
           DISPLAY "MAX: " N.
           IF FUNCTION LENGTH(FUNCTION LOWER-CASE(WORD)) = 7
              AND FUNCTION LOWER-CASE(WORD) = "gizzard"
               DISPLAY "LENGTH AND VALUE: " FUNCTION LOWER-CASE(WORD)
           END-IF.
           STOP RUN.
