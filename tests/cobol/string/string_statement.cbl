       IDENTIFICATION DIVISION.
       PROGRAM-ID. STRING-STATEMENT.
      * STRING: whole operands in one concat, pieces up to a delimiter,
      * POINTER of a binary and of a display item, ON OVERFLOW. The
      * receiving item is never written past: the guard items declared
      * right after each receiver keep their values.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 W-FIRST       PIC X(10) VALUE "JOHN".
       01 W-LAST        PIC X(10) VALUE "SMITH".
       01 W-CSV         PIC X(12) VALUE "RED,GREEN".
       01 W-COMMA       PIC X VALUE ",".
       01 W-LINE        PIC X(20).
       01 W-GUARD-1     PIC X(4) VALUE "SAFE".
       01 W-SHORT       PIC X(6).
       01 W-GUARD-2     PIC X(4) VALUE "SAFE".
       01 W-PTR         PIC 99.
       01 W-PTR-BIN     PIC 9(4) COMP.
       01 W-SHOWN       PIC 9(4).
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE ALL "." TO W-LINE.
           STRING W-FIRST W-LAST DELIMITED BY SIZE INTO W-LINE.
           DISPLAY "[" W-LINE "] " W-GUARD-1.
           MOVE ALL "." TO W-LINE.
           STRING W-FIRST DELIMITED BY SPACE
                  " " DELIMITED BY SIZE
                  W-LAST DELIMITED BY " " INTO W-LINE.
           DISPLAY "[" W-LINE "]".
           MOVE ALL "." TO W-LINE.
           STRING W-CSV DELIMITED BY W-COMMA "!" INTO W-LINE.
           DISPLAY "[" W-LINE "]".
           MOVE ALL "." TO W-LINE.
           STRING "AB" "CD" "EF" INTO W-LINE.
           DISPLAY "[" W-LINE "]".
           MOVE ALL "." TO W-SHORT.
           STRING W-FIRST W-LAST DELIMITED BY SIZE INTO W-SHORT.
           DISPLAY "[" W-SHORT "] " W-GUARD-2.
           MOVE ALL "." TO W-SHORT.
           STRING W-FIRST W-LAST DELIMITED BY SPACE INTO W-SHORT
               ON OVERFLOW DISPLAY "OVERFLOW"
               NOT ON OVERFLOW DISPLAY "NO OVERFLOW"
           END-STRING.
           DISPLAY "[" W-SHORT "] " W-GUARD-2.
           MOVE ALL "." TO W-SHORT.
           STRING "ABC" DELIMITED BY SIZE INTO W-SHORT
               ON OVERFLOW DISPLAY "OVERFLOW"
               NOT ON OVERFLOW DISPLAY "NO OVERFLOW"
           END-STRING.
           DISPLAY "[" W-SHORT "]".
           MOVE ALL "." TO W-SHORT.
           STRING "ABCDEF" DELIMITED BY SIZE INTO W-SHORT
               NOT ON OVERFLOW DISPLAY "EXACT FIT"
           END-STRING.
           DISPLAY "[" W-SHORT "]".
           MOVE ALL "." TO W-SHORT.
           STRING "ABCDEFG" DELIMITED BY SIZE INTO W-SHORT
               NOT ON OVERFLOW DISPLAY "NOT SHOWN"
           END-STRING.
           DISPLAY "[" W-SHORT "] " W-GUARD-2.
           MOVE ALL "." TO W-LINE.
           MOVE 3 TO W-PTR-BIN.
           STRING W-FIRST W-LAST DELIMITED BY SIZE INTO W-LINE
               WITH POINTER W-PTR-BIN.
           MOVE W-PTR-BIN TO W-SHOWN.
           DISPLAY "[" W-LINE "] " W-SHOWN.
           MOVE ALL "." TO W-LINE.
           MOVE 5 TO W-PTR.
           STRING "AB" "CD" DELIMITED BY SIZE INTO W-LINE
               WITH POINTER W-PTR.
           STRING "EF" DELIMITED BY SIZE INTO W-LINE
               WITH POINTER W-PTR.
           DISPLAY "[" W-LINE "] " W-PTR.
           MOVE ALL "." TO W-LINE.
           MOVE 0 TO W-PTR.
           STRING "AB" DELIMITED BY SIZE INTO W-LINE WITH POINTER W-PTR.
           DISPLAY "[" W-LINE "] " W-PTR.
           MOVE 0 TO W-PTR.
           STRING "AB" DELIMITED BY SIZE INTO W-LINE WITH POINTER W-PTR
               ON OVERFLOW DISPLAY "POINTER 0 OVERFLOWS"
           END-STRING.
           DISPLAY "[" W-LINE "] " W-PTR.
           MOVE 21 TO W-PTR.
           STRING "AB" DELIMITED BY SIZE INTO W-LINE WITH POINTER W-PTR
               ON OVERFLOW DISPLAY "POINTER 21 OVERFLOWS"
           END-STRING.
           DISPLAY "[" W-LINE "] " W-PTR.
           MOVE 0 TO W-PTR-BIN.
           STRING "AB" DELIMITED BY SIZE INTO W-LINE
               WITH POINTER W-PTR-BIN.
           MOVE W-PTR-BIN TO W-SHOWN.
           DISPLAY "[" W-LINE "] " W-SHOWN.
           MOVE 19 TO W-PTR.
           STRING "XYZ" DELIMITED BY SIZE INTO W-LINE WITH POINTER W-PTR
               ON OVERFLOW DISPLAY "CUT AT THE END"
           END-STRING.
           DISPLAY "[" W-LINE "] " W-PTR " " W-GUARD-1.
           MOVE 1 TO W-PTR.
           MOVE SPACES TO W-LINE.
           STRING W-CSV DELIMITED BY "," "+" DELIMITED BY SIZE
               W-CSV DELIMITED BY "X" INTO W-LINE WITH POINTER W-PTR
               NOT ON OVERFLOW DISPLAY "FITS"
           END-STRING.
           DISPLAY "[" W-LINE "] " W-PTR.
           STOP RUN.
