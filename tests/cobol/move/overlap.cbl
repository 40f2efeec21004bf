      * Moves between overlapping storage. COBOL 85 defines a move of an
      * item to itself (it keeps its value) and leaves the result of a
      * move between operands that share only part of their storage
      * undefined. Here such a move copies as if through a temporary:
      * the receiving item gets the sending item's value as it was
      * before the move, as cobc prints too.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. OVERLAP.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CNT PIC 9(3) VALUE 5.
       01 TEXT-ITEM PIC X(10) VALUE "ABCDEFGHIJ".
       01 PACKED-ITEM PIC S9(5) PACKED-DECIMAL VALUE -123.
       01 SHOWN-NUMBER PIC S9(5) SIGN LEADING SEPARATE.
       01 GROUP-ITEM.
          05 GROUP-PART PIC X(4) VALUE "WXYZ".
          05 GROUP-NUM PIC 9(2) VALUE 42.
       01 REC.
          05 HEAD-PART PIC X(2).
          05 TAIL-PART PIC X(6).
       66 WHOLE-REC RENAMES HEAD-PART THRU TAIL-PART.
       01 REC-AGAIN REDEFINES REC.
          05 FRONT-PART PIC X(6).
          05 FILLER PIC X(2).
       01 TABLE-ITEM.
          05 ENTRY-ITEM PIC X(3) OCCURS 3 TIMES.
       01 I PIC 9 VALUE 2.
       01 J PIC 9 VALUE 2.
       01 STRING-ITEM PIC X(8) VALUE "1234".
       PROCEDURE DIVISION.
       MAIN-PARAGRAPH.
      * An item to itself.
           PERFORM VARYING CNT FROM CNT BY 1 UNTIL CNT > 7
               DISPLAY "CNT " CNT
           END-PERFORM
           MOVE TEXT-ITEM TO TEXT-ITEM
           MOVE PACKED-ITEM TO PACKED-ITEM
           MOVE GROUP-ITEM TO GROUP-ITEM
           MOVE PACKED-ITEM TO SHOWN-NUMBER
           DISPLAY "SELF " TEXT-ITEM " " SHOWN-NUMBER " " GROUP-ITEM
      * The same table entry, by literal and by variable subscripts.
           MOVE "AAABBBCCC" TO TABLE-ITEM
           MOVE ENTRY-ITEM (2) TO ENTRY-ITEM (2)
           MOVE ENTRY-ITEM (I) TO ENTRY-ITEM (J)
           DISPLAY "SAME ENTRY " TABLE-ITEM
           MOVE 3 TO J
           MOVE ENTRY-ITEM (I) TO ENTRY-ITEM (J)
           DISPLAY "OTHER ENTRY " TABLE-ITEM
      * Reference-modified parts of one item: undefined in COBOL.
           MOVE "ABCDEFGHIJ" TO TEXT-ITEM
           MOVE TEXT-ITEM (1:5) TO TEXT-ITEM (3:5)
           DISPLAY "RIGHTWARD " TEXT-ITEM
           MOVE "ABCDEFGHIJ" TO TEXT-ITEM
           MOVE TEXT-ITEM (3:5) TO TEXT-ITEM (1:5)
           DISPLAY "LEFTWARD " TEXT-ITEM
           MOVE "ABCDEFGHIJ" TO TEXT-ITEM
           MOVE TEXT-ITEM (2:3) TO TEXT-ITEM (1:6)
           DISPLAY "PADDED " TEXT-ITEM
           MOVE "ABCDEFGHIJ" TO TEXT-ITEM
           MOVE TEXT-ITEM (I:4) TO TEXT-ITEM (J:4)
           DISPLAY "VARIABLE " TEXT-ITEM
      * REDEFINES and RENAMES over the same bytes: undefined in COBOL.
           MOVE "ABCDEFGH" TO REC
           MOVE TAIL-PART TO FRONT-PART
           DISPLAY "REDEFINES " REC
           MOVE "ABCDEFGH" TO REC
           MOVE FRONT-PART TO TAIL-PART
           DISPLAY "REDEFINES BACK " REC
           MOVE "ABCDEFGH" TO REC
           MOVE TAIL-PART TO WHOLE-REC
           DISPLAY "RENAMES " REC
      * Distinct parts of one record.
           MOVE "ABCDEFGH" TO REC
           MOVE HEAD-PART TO TAIL-PART
           DISPLAY "DISJOINT " REC
      * A sending item of STRING within the receiving item: undefined.
           STRING STRING-ITEM (1:4) DELIMITED BY SIZE
                  STRING-ITEM (1:4) DELIMITED BY SIZE
               INTO STRING-ITEM
           DISPLAY "STRING " STRING-ITEM
           STOP RUN.
