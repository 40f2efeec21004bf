      * Entries without a name that begin with the word of a clause:
      * each is an unnamed item, none of those words names anything.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. UNNAMED.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 G.
          05 PIC X VALUE "A".
          05 PIC IS X(2) VALUE "BC".
          05 PICTURE X VALUE "D".
          05 VALUE "E" PIC X.
          05 VALUE IS 7 PIC 9.
          05 VALUES ARE "F" PIC X.
          05 DISPLAY PIC X VALUE "G".
          05 USAGE DISPLAY PIC X VALUE "H".
          05 USAGE IS DISPLAY PIC 9 VALUE 8.
          05 SYNC PIC X VALUE "I".
          05 SYNCHRONIZED LEFT PIC X VALUE "J".
          05 JUST PIC X(3) VALUE "K".
          05 JUSTIFIED RIGHT PIC X(2) VALUE "L".
          05 LEADING SEPARATE PIC S9 VALUE -1.
          05 TRAILING SEPARATE CHARACTER PIC S9 VALUE 2.
          05 SIGN LEADING SEPARATE PIC S9 VALUE -3.
          05 SIGN IS TRAILING SEPARATE PIC S9 VALUE 4.
          05 OCCURS 2 PIC X VALUE "M".
          05 OCCURS 2 TIMES VALUE "N" PIC X.
          05 OCCURS 2 INDEXED BY UX1 SYNC PIC X VALUE "Q".
          05 BLANK WHEN ZERO PIC 9 VALUE 0.
          05 BLANK ZERO VALUE 5 PIC 9.
          05 VALUE ZERO PIC 9.
          05 VALUE SPACES PIC X.
          05 VALUE "O" PIC X.
       01 H.
          05 BINARY PIC 9(4) VALUE 1.
          05 COMP PIC S9(4) VALUE -2.
          05 COMP-3 PIC S9(3) VALUE -3.
          05 PACKED-DECIMAL PIC 9(3) VALUE 4.
          05 COMPUTATIONAL PIC 9(4) VALUE 5.
          05 COMP-5 PIC 9(4) VALUE 6.
          05 INDEX.
          05 COMP-1.
          05 COMP-2.
          05 USAGE BINARY PIC 9(4) VALUE 7.
          05 USAGE IS COMP PIC 9(4) VALUE 8.
          05 USAGE INDEX.
          05 BINARY VALUE 9 PIC 9(4).
       01 PIC X(3) VALUE "TOP".
       77 PIC 9 VALUE 3.
       01 N PIC 9(4).
      * Names that are no reserved words, near those of clauses.
       01 TYPE-CODE PIC X VALUE "T".
       01 PIC-X PIC X VALUE "P".
       01 VALUE-1 PIC 9 VALUE 1.
       01 LINE-NO PIC 99 VALUE 12.
       01 USAGES PIC X VALUE "U".
       01 INDEXES PIC X VALUE "I".
       01 ROW PIC X VALUE "R".
       01 LOCAL PIC X VALUE "L".
       PROCEDURE DIVISION.
           DISPLAY G
           DISPLAY LENGTH OF G
           DISPLAY LENGTH OF H
           MOVE 0 TO N
           INSPECT G TALLYING N FOR ALL "M"
           DISPLAY N
           DISPLAY TYPE-CODE PIC-X VALUE-1 LINE-NO
               USAGES INDEXES ROW LOCAL
           STOP RUN.
