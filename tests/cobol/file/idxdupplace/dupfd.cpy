      * A record: the prime key, the alternate key with duplicates and
      * the statement that wrote it.
       FD DX-FILE.
       01 DX-REC.
          05 D-KEY PIC 99.
          05 D-ALT PIC 9.
          05 D-DATA PIC X(3).
