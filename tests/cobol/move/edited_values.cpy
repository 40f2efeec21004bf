      * A member written for another compiler: a lower-case picture
      * with a numeric VALUE.
       01 COPIED-AMOUNT PIC z(10) VALUE 0.
