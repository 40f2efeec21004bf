      * One statement for the other handle: O OPEN I-O, X OPEN OUTPUT,
      * C CLOSE, D DELETE, W WRITE and U REWRITE of the record with the
      * prime key given and the data given; its status.
       01 OP-BLOCK.
          05 OP-CODE PIC X.
          05 OP-KEY PIC 9(4).
          05 OP-DATA PIC X(3).
          05 OP-STATUS PIC XX.
