      * One statement for a handle: O OPEN I-O, I OPEN INPUT, X OPEN
      * OUTPUT, C CLOSE, K READ by the alternate key, P READ by the
      * prime key, S START NOT LESS and G START NOT GREATER by the
      * alternate key, N READ NEXT, B READ PREVIOUS, W WRITE, U REWRITE,
      * D DELETE; the record's keys; what came back.
       01 OP-BLOCK.
          05 OP-CODE PIC X.
          05 OP-PRIME PIC 99.
          05 OP-ALT PIC 9.
          05 OP-STATUS PIC XX.
