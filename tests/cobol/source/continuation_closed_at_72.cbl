       IDENTIFICATION DIVISION.
       PROGRAM-ID. CONTINUATION-CLOSED-AT-72.
      * A literal closed by its delimiter in column 72, its
      * continuation line beginning with that delimiter: the two
      * delimiters stand side by side, so they are one delimiter
      * character of the literal, and the literal goes on. cobc
      * refuses these forms and the one closed before a comma (it
      * reads the mark in column 72 as the first of a pair that the
      * continuation line completes after its reopening mark, the
      * form read further down). The other cases read as cobc does.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 V-QUOTE PIC X(6) VALUE                                   "ABC"
      -    "D".
       01 X PIC X(8).
       PROCEDURE DIVISION.
      * Closed in column 72, reopened at once: one quotation mark.
           DISPLAY                                                 "ABC"
      -    "D"
           MOVE                                                    "ABC"
      -    "D" TO X
           DISPLAY X "|"
           DISPLAY V-QUOTE "|"
           DISPLAY                                                 'ABC'
      -    'D' '|'
      * Closed in column 72, the continuation line goes on after it.
           DISPLAY                                                 "ABC"
      -    , "Z"
      * The continuation line doubles the delimiter: one mark too.
           DISPLAY                                                 "ABC"
      -    ""DEF"
      * Not closed in column 72: the continuation reopens the literal.
           DISPLAY                                                  "ABC
      -    "DEF"
      * A doubled mark that ends in column 72 leaves the literal open.
           DISPLAY                                                "ABC""
      -    "DEF"
      * The opening delimiter in column 72.
           DISPLAY                                                     "
      -    "GHI"
      * Closed in column 72, the next line no continuation.
           DISPLAY                                                 "ABC"
           "Y"
           STOP RUN.
