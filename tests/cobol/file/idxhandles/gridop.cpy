      * One statement for a handle: the statement (O OPEN, C CLOSE,
      * W WRITE, R READ by key, U REWRITE, D DELETE, S START NOT LESS,
      * N READ NEXT), the open mode (I INPUT, U I-O, O OUTPUT,
      * E EXTEND), the record's fields, and what came back.
       01 OP-BLOCK.
          05 OP-CODE PIC X.
          05 OP-MODE PIC X.
          05 OP-KEY PIC 9(4).
          05 OP-ALT PIC X.
          05 OP-DATA PIC X(3).
          05 OP-STATUS PIC XX.
          05 OP-RECORD PIC X(8).
