      * A member's continuation lines join across its comment and
      * blank lines too, and the words they make are replaced.
        01 :P:-LIT PIC X(60) VALUE "MEMBER

      * BETWEEN
      -    "-CONTINUED".
        01 :P:-N
      /
      -    UM PIC 9(7) VALUE 123
      D    DISPLAY "NOT COMPILED"
                          
      -    4567.
