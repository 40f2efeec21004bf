      * A record: the prime key, the alternate key (with duplicates:
      * the handle that wrote or rewrote the record last) and the
      * statement that did it.
       FD HX-DYN.
       01 HX-DREC.
          05 G-KEY PIC 9(4).
          05 G-ALT PIC X.
          05 G-DATA PIC X(3).
       FD HX-SEQ.
       01 HX-SREC.
          05 G-KEY PIC 9(4).
          05 G-ALT PIC X.
          05 G-DATA PIC X(3).
