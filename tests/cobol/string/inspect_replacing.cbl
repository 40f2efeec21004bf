       IDENTIFICATION DIVISION.
       PROGRAM-ID. INSPECT-REPLACING.
      * INSPECT ... REPLACING and CONVERTING, in place and on numeric
      * items, whose changed digits go back into the item with its sign
      * and decimal places.
      * Kept difference from cobc: a binary item is inspected through its
      * digits too (BINARY: -1512), where cobc inspects its raw bytes and
      * leaves it -1212.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 W-TEXT        PIC X(20).
       01 W-COUNT       PIC 9(4).
       01 W-SIGNED      PIC S9(3)V99 VALUE -123.45.
       01 W-SHOWN       PIC -999.99.
       01 W-DEC         PIC 9(3)V9 VALUE 303.3.
       01 W-SHOWN-DEC   PIC 999.9.
       01 W-INT         PIC 9(5) VALUE 10203.
       01 W-BIN         PIC S9(4) COMP VALUE -1212.
       01 W-SHOWN-BIN   PIC -9999.
       01 W-AFTER       PIC X(10) VALUE "XAAXAA".
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "BANANA SPLIT" TO W-TEXT.
           INSPECT W-TEXT REPLACING ALL "A" BY "O".
           DISPLAY "[" W-TEXT "]".
           MOVE "000120 0300" TO W-TEXT.
           INSPECT W-TEXT REPLACING LEADING "0" BY "*".
           DISPLAY "[" W-TEXT "]".
           MOVE "ABABAB" TO W-TEXT.
           INSPECT W-TEXT REPLACING FIRST "AB" BY "XY".
           DISPLAY "[" W-TEXT "]".
           MOVE "ABABAB" TO W-TEXT.
           INSPECT W-TEXT REPLACING FIRST "AB" BY "XY" AFTER "BA".
           DISPLAY "[" W-TEXT "]".
           MOVE "HELLO WORLD" TO W-TEXT.
           INSPECT W-TEXT REPLACING CHARACTERS BY "#" BEFORE " ".
           DISPLAY "[" W-TEXT "]".
           MOVE "HELLO WORLD" TO W-TEXT.
           INSPECT W-TEXT REPLACING CHARACTERS BY "#" AFTER "E"
               BEFORE "W".
           DISPLAY "[" W-TEXT "]".
           MOVE "A-B-C-D" TO W-TEXT.
           INSPECT W-TEXT REPLACING ALL "-" BY SPACE
               ALL "B" BY "b" AFTER "C".
           DISPLAY "[" W-TEXT "]".
           MOVE "AA BB AA BB" TO W-TEXT.
           INSPECT W-TEXT REPLACING ALL "AA" BY "XX" ALL "A" BY "Y"
               ALL "B" BY "Z".
           DISPLAY "[" W-TEXT "]".
           MOVE "MISSISSIPPI" TO W-TEXT.
           MOVE 0 TO W-COUNT.
           INSPECT W-TEXT TALLYING W-COUNT FOR ALL "SS"
               REPLACING ALL "SS" BY "ZZ".
           DISPLAY W-COUNT " [" W-TEXT "]".
           MOVE "MISSISSIPPI" TO W-TEXT.
           MOVE 0 TO W-COUNT.
           INSPECT W-TEXT TALLYING W-COUNT FOR ALL "I" ALL "P"
               REPLACING ALL "I" BY "!".
           DISPLAY W-COUNT " [" W-TEXT "]".
           MOVE "hello, world" TO W-TEXT.
           INSPECT W-TEXT CONVERTING "abcdefghijklmnopqrstuvwxyz"
               TO "ABCDEFGHIJKLMNOPQRSTUVWXYZ".
           DISPLAY "[" W-TEXT "]".
           MOVE "hello, world" TO W-TEXT.
           INSPECT W-TEXT CONVERTING "lo" TO "01" AFTER "," BEFORE "d".
           DISPLAY "[" W-TEXT "]".
           INSPECT W-AFTER CONVERTING "A" TO "B" AFTER "Q".
           DISPLAY "[" W-AFTER "]".
           INSPECT W-AFTER CONVERTING "A" TO "B" AFTER "X".
           DISPLAY "[" W-AFTER "]".
           INSPECT W-SIGNED REPLACING ALL "3" BY "7".
           MOVE W-SIGNED TO W-SHOWN.
           DISPLAY "SIGNED: " W-SHOWN.
           INSPECT W-SIGNED CONVERTING "1245" TO "9865".
           MOVE W-SIGNED TO W-SHOWN.
           DISPLAY "CONVERTED: " W-SHOWN.
           INSPECT W-DEC REPLACING ALL "3" BY "6".
           MOVE W-DEC TO W-SHOWN-DEC.
           DISPLAY "DECIMAL: " W-SHOWN-DEC.
           INSPECT W-INT REPLACING ALL "0" BY "9" AFTER "2".
           DISPLAY "INTEGER: " W-INT.
           INSPECT W-BIN REPLACING FIRST "2" BY "5".
           MOVE W-BIN TO W-SHOWN-BIN.
           DISPLAY "BINARY: " W-SHOWN-BIN.
           STOP RUN.
