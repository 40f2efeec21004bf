       IDENTIFICATION DIVISION.
       PROGRAM-ID. CONTINUATION-CLOSED-BEFORE-72.
      * A continuation line runs on from the last nonblank character
      * of the line before it, so a literal closed before column 72,
      * blanks after it, and a continuation line beginning with its
      * delimiter read as the literal closed in column 72 does: the
      * two delimiters stand side by side, one delimiter character of
      * the literal. cobc reads two literals there (and refuses the
      * MOVE and the VALUE); the other cases read as cobc reads them.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 V-QUOTE PIC X(6) VALUE "ABC"
      -    "D".
       01 X PIC X(8).
       PROCEDURE DIVISION.
      * Closed before column 72, reopened by the continuation line.
           DISPLAY "ABC"
      -    "D"
           MOVE "ABC"
      -    "D" TO X
           DISPLAY X "|"
           DISPLAY V-QUOTE "|"
           DISPLAY 'ABC'
      -    'D' '|'
      * A comment line and a blank line between.
           DISPLAY "ABC"
      * A COMMENT

      -    "D" "|"
      * The continuation line begins with the delimiter twice: the
      * first pairs with the one that closed the literal, the second
      * closes it again.
           DISPLAY "ABC"
      -    "" "|"
      * The other delimiter: the literal was complete, a new one
      * begins.
           DISPLAY "ABC"
      -    'D'
           DISPLAY 'ABC'
      -    "D"
      * Anything but a delimiter goes on after the literal.
           DISPLAY "ABC"
      -    , "Z"
           MOVE "ABC"
      -    TO X
           DISPLAY X "|"
      * The next line no continuation: two literals.
           DISPLAY "ABC"
           "Y"
           STOP RUN.
