      * The same readings in a COPY member.
       01 M-END PIC X(4) VALUE "ABC"
      -    "".
       01 M-MID PIC X(6) VALUE "ABC"
      -    """D".
       01 M-72 PIC X(5) VALUE                                      "ABC"
      -    ""D".
