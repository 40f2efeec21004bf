      * One record layout for many files: the tag stands for a part of
      * each name.
       01 WS-:TAG:-STATUS PIC XX VALUE "m1".
       01 :TAG:-FIRST PIC XX VALUE "s1".
       01 WS-:TAG: PIC XX VALUE "e1".
       01 :TAG:-:TAG:-X PIC XX VALUE "t2".
       01 WS-:TAG:-CO
      -    NT PIC XX VALUE "c1".
       01 WS-:T
      -    AG:-SPLIT PIC XX VALUE "c2".
       01 WS-(TAG)-P PIC XX VALUE "p1".
       01 WS:TAG:X PIC XX VALUE "l1".
