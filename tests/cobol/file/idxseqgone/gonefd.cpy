      * A record: the prime key, an alternate key with duplicates and
      * the statement that wrote it.
       FD GX-FILE.
       01 GX-REC.
          05 G-KEY PIC 9(4).
          05 G-ALT PIC X.
          05 G-DATA PIC X(3).
