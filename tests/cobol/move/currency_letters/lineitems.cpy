      * The line of one picture: the edited item, what a MOVE to a
      * signed numeric item and NUMVAL-C make of it.
       01 PICTURE-TEXT PIC X(13).
       01 EDITED-TEXT  PIC X(13).
       01 RECEIVED     PIC S9(5)V99 SIGN LEADING SEPARATE.
       01 FROM-TEXT    PIC S9(5)V99 SIGN LEADING SEPARATE.
