       IDENTIFICATION DIVISION.
       PROGRAM-ID. LITERAL-CALLS.
      * Programs called by a literal name, with literals passed by
      * reference and by content, and a called program that calls
      * another one; CANCEL of a program by its literal name.
       PROCEDURE DIVISION.
           DISPLAY "MAIN STARTS"
           CALL "SHOW" USING "HELLO" BY CONTENT "WORLD"
           CALL "SHOW" USING "AGAIN" "!!!!!"
           CANCEL "SHOW"
           CALL "OUTER"
           DISPLAY "MAIN ENDS"
           STOP RUN.
