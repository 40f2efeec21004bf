       IDENTIFICATION DIVISION.
       PROGRAM-ID. CORRSIZE.
      * ADD and SUBTRACT CORRESPONDING, pair by pair: each sending group
      * holds one usage (zoned, packed, binary, signed or not, with and
      * without decimals) and pairs with receiving items of every usage
      * with two integer digits. With ON SIZE ERROR a pair whose result
      * does not fit leaves its receiving item as it was, the other
      * pairs are stored, and the phrase runs (NOT ON SIZE ERROR when
      * every pair fits); without it the result keeps its low-order
      * digits. Binary pairs of equal decimals are the ones a native
      * store could take. Each line: the sending group, the statement
      * (SE: with the phrase), the row of starting values, SE or NSE
      * (- without the phrase), then T1 to T8 as they end: 99, S99V9,
      * S99V9 PACKED-DECIMAL, 99 PACKED-DECIMAL, S99 COMP, S99V9
      * BINARY, 99 BINARY, S99V99 COMP.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SRC-ZV.
          05 T1  PIC S9(3)V9 VALUE 15.5.
          05 T2  PIC S9(3)V9 VALUE 15.5.
          05 T3  PIC S9(3)V9 VALUE 15.5.
          05 T4  PIC S9(3)V9 VALUE 15.5.
          05 T5  PIC S9(3)V9 VALUE 15.5.
          05 T6  PIC S9(3)V9 VALUE 15.5.
          05 T7  PIC S9(3)V9 VALUE 15.5.
          05 T8  PIC S9(3)V9 VALUE 15.5.
       01 SRC-Z.
          05 T1  PIC 9(3) VALUE 15.
          05 T2  PIC 9(3) VALUE 15.
          05 T3  PIC 9(3) VALUE 15.
          05 T4  PIC 9(3) VALUE 15.
          05 T5  PIC 9(3) VALUE 15.
          05 T6  PIC 9(3) VALUE 15.
          05 T7  PIC 9(3) VALUE 15.
          05 T8  PIC 9(3) VALUE 15.
       01 SRC-P.
          05 T1  PIC S9(3)V9 PACKED-DECIMAL VALUE 15.5.
          05 T2  PIC S9(3)V9 PACKED-DECIMAL VALUE 15.5.
          05 T3  PIC S9(3)V9 PACKED-DECIMAL VALUE 15.5.
          05 T4  PIC S9(3)V9 PACKED-DECIMAL VALUE 15.5.
          05 T5  PIC S9(3)V9 PACKED-DECIMAL VALUE 15.5.
          05 T6  PIC S9(3)V9 PACKED-DECIMAL VALUE 15.5.
          05 T7  PIC S9(3)V9 PACKED-DECIMAL VALUE 15.5.
          05 T8  PIC S9(3)V9 PACKED-DECIMAL VALUE 15.5.
       01 SRC-B.
          05 T1  PIC S9(3) COMP VALUE 15.
          05 T2  PIC S9(3) COMP VALUE 15.
          05 T3  PIC S9(3) COMP VALUE 15.
          05 T4  PIC S9(3) COMP VALUE 15.
          05 T5  PIC S9(3) COMP VALUE 15.
          05 T6  PIC S9(3) COMP VALUE 15.
          05 T7  PIC S9(3) COMP VALUE 15.
          05 T8  PIC S9(3) COMP VALUE 15.
       01 SRC-BV.
          05 T1  PIC S9(3)V9 BINARY VALUE 15.5.
          05 T2  PIC S9(3)V9 BINARY VALUE 15.5.
          05 T3  PIC S9(3)V9 BINARY VALUE 15.5.
          05 T4  PIC S9(3)V9 BINARY VALUE 15.5.
          05 T5  PIC S9(3)V9 BINARY VALUE 15.5.
          05 T6  PIC S9(3)V9 BINARY VALUE 15.5.
          05 T7  PIC S9(3)V9 BINARY VALUE 15.5.
          05 T8  PIC S9(3)V9 BINARY VALUE 15.5.
       01 SRC-U.
          05 T1  PIC 9(4) BINARY VALUE 15.
          05 T2  PIC 9(4) BINARY VALUE 15.
          05 T3  PIC 9(4) BINARY VALUE 15.
          05 T4  PIC 9(4) BINARY VALUE 15.
          05 T5  PIC 9(4) BINARY VALUE 15.
          05 T6  PIC 9(4) BINARY VALUE 15.
          05 T7  PIC 9(4) BINARY VALUE 15.
          05 T8  PIC 9(4) BINARY VALUE 15.
       01 DST.
          05 T1  PIC 99.
          05 T2  PIC S99V9.
          05 T3  PIC S99V9 PACKED-DECIMAL.
          05 T4  PIC 99 PACKED-DECIMAL.
          05 T5  PIC S99 COMP.
          05 T6  PIC S99V9 BINARY.
          05 T7  PIC 99 BINARY.
          05 T8  PIC S99V99 COMP.
       01 ROW1.
          05 T1  PIC 99 VALUE 90.
          05 T2  PIC S99V9 VALUE 90.
          05 T3  PIC S99V9 PACKED-DECIMAL VALUE 90.
          05 T4  PIC 99 PACKED-DECIMAL VALUE 90.
          05 T5  PIC S99 COMP VALUE 90.
          05 T6  PIC S99V9 BINARY VALUE 90.
          05 T7  PIC 99 BINARY VALUE 90.
          05 T8  PIC S99V99 COMP VALUE 90.
       01 ROW2.
          05 T1  PIC 99 VALUE 90.
          05 T2  PIC S99V9 VALUE -90.
          05 T3  PIC S99V9 PACKED-DECIMAL VALUE -90.
          05 T4  PIC 99 PACKED-DECIMAL VALUE 90.
          05 T5  PIC S99 COMP VALUE -90.
          05 T6  PIC S99V9 BINARY VALUE -90.
          05 T7  PIC 99 BINARY VALUE 90.
          05 T8  PIC S99V99 COMP VALUE -90.
       01 ROW3.
          05 T1  PIC 99 VALUE 90.
          05 T2  PIC S99V9 VALUE 10.
          05 T3  PIC S99V9 PACKED-DECIMAL VALUE 90.
          05 T4  PIC 99 PACKED-DECIMAL VALUE 10.
          05 T5  PIC S99 COMP VALUE 90.
          05 T6  PIC S99V9 BINARY VALUE 10.
          05 T7  PIC 99 BINARY VALUE 90.
          05 T8  PIC S99V99 COMP VALUE 10.
       01 SHOWN.
          05 T1  PIC -99.99.
          05 FILLER PIC X VALUE SPACE.
          05 T2  PIC -99.99.
          05 FILLER PIC X VALUE SPACE.
          05 T3  PIC -99.99.
          05 FILLER PIC X VALUE SPACE.
          05 T4  PIC -99.99.
          05 FILLER PIC X VALUE SPACE.
          05 T5  PIC -99.99.
          05 FILLER PIC X VALUE SPACE.
          05 T6  PIC -99.99.
          05 FILLER PIC X VALUE SPACE.
          05 T7  PIC -99.99.
          05 FILLER PIC X VALUE SPACE.
          05 T8  PIC -99.99.
       01 SOURCE-NAMES PIC X(18) VALUE 'ZV Z  P  B  BV U  '.
       01 FILLER REDEFINES SOURCE-NAMES.
          05 SOURCE-NAME PIC X(3) OCCURS 6.
       01 OPERATION-NAMES PIC X(24) VALUE 'ADD SEADD   SUB SESUB   '.
       01 FILLER REDEFINES OPERATION-NAMES.
          05 OPERATION-NAME PIC X(6) OCCURS 4.
       01 S         PIC 9.
       01 OP        PIC 9.
       01 R         PIC 9.
       01 OUTCOME   PIC X(3).
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM ONE-CASE VARYING S FROM 1 BY 1 UNTIL S > 6
               AFTER OP FROM 1 BY 1 UNTIL OP > 4
               AFTER R FROM 1 BY 1 UNTIL R > 3
           STOP RUN.
       ONE-CASE.
           EVALUATE R
             WHEN 1 MOVE ROW1 TO DST
             WHEN 2 MOVE ROW2 TO DST
             WHEN OTHER MOVE ROW3 TO DST
           END-EVALUATE
           MOVE '-' TO OUTCOME
           EVALUATE S
             WHEN 1 PERFORM FROM-ZV
             WHEN 2 PERFORM FROM-Z
             WHEN 3 PERFORM FROM-P
             WHEN 4 PERFORM FROM-B
             WHEN 5 PERFORM FROM-BV
             WHEN OTHER PERFORM FROM-U
           END-EVALUATE
           MOVE CORRESPONDING DST TO SHOWN
           DISPLAY SOURCE-NAME (S) ' ' OPERATION-NAME (OP) ' ' R ' '
                   OUTCOME ' ' SHOWN.
       FROM-ZV.
           EVALUATE OP
             WHEN 1
               ADD CORRESPONDING SRC-ZV TO DST
                   ON SIZE ERROR MOVE 'SE' TO OUTCOME
                   NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
               END-ADD
             WHEN 2
               ADD CORRESPONDING SRC-ZV TO DST
             WHEN 3
               SUBTRACT CORRESPONDING SRC-ZV FROM DST
                   ON SIZE ERROR MOVE 'SE' TO OUTCOME
                   NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
               END-SUBTRACT
             WHEN OTHER
               SUBTRACT CORRESPONDING SRC-ZV FROM DST
           END-EVALUATE.
       FROM-Z.
           EVALUATE OP
             WHEN 1
               ADD CORRESPONDING SRC-Z TO DST
                   ON SIZE ERROR MOVE 'SE' TO OUTCOME
                   NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
               END-ADD
             WHEN 2
               ADD CORRESPONDING SRC-Z TO DST
             WHEN 3
               SUBTRACT CORRESPONDING SRC-Z FROM DST
                   ON SIZE ERROR MOVE 'SE' TO OUTCOME
                   NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
               END-SUBTRACT
             WHEN OTHER
               SUBTRACT CORRESPONDING SRC-Z FROM DST
           END-EVALUATE.
       FROM-P.
           EVALUATE OP
             WHEN 1
               ADD CORRESPONDING SRC-P TO DST
                   ON SIZE ERROR MOVE 'SE' TO OUTCOME
                   NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
               END-ADD
             WHEN 2
               ADD CORRESPONDING SRC-P TO DST
             WHEN 3
               SUBTRACT CORRESPONDING SRC-P FROM DST
                   ON SIZE ERROR MOVE 'SE' TO OUTCOME
                   NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
               END-SUBTRACT
             WHEN OTHER
               SUBTRACT CORRESPONDING SRC-P FROM DST
           END-EVALUATE.
       FROM-B.
           EVALUATE OP
             WHEN 1
               ADD CORRESPONDING SRC-B TO DST
                   ON SIZE ERROR MOVE 'SE' TO OUTCOME
                   NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
               END-ADD
             WHEN 2
               ADD CORRESPONDING SRC-B TO DST
             WHEN 3
               SUBTRACT CORRESPONDING SRC-B FROM DST
                   ON SIZE ERROR MOVE 'SE' TO OUTCOME
                   NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
               END-SUBTRACT
             WHEN OTHER
               SUBTRACT CORRESPONDING SRC-B FROM DST
           END-EVALUATE.
       FROM-BV.
           EVALUATE OP
             WHEN 1
               ADD CORRESPONDING SRC-BV TO DST
                   ON SIZE ERROR MOVE 'SE' TO OUTCOME
                   NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
               END-ADD
             WHEN 2
               ADD CORRESPONDING SRC-BV TO DST
             WHEN 3
               SUBTRACT CORRESPONDING SRC-BV FROM DST
                   ON SIZE ERROR MOVE 'SE' TO OUTCOME
                   NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
               END-SUBTRACT
             WHEN OTHER
               SUBTRACT CORRESPONDING SRC-BV FROM DST
           END-EVALUATE.
       FROM-U.
           EVALUATE OP
             WHEN 1
               ADD CORRESPONDING SRC-U TO DST
                   ON SIZE ERROR MOVE 'SE' TO OUTCOME
                   NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
               END-ADD
             WHEN 2
               ADD CORRESPONDING SRC-U TO DST
             WHEN 3
               SUBTRACT CORRESPONDING SRC-U FROM DST
                   ON SIZE ERROR MOVE 'SE' TO OUTCOME
                   NOT ON SIZE ERROR MOVE 'NSE' TO OUTCOME
               END-SUBTRACT
             WHEN OTHER
               SUBTRACT CORRESPONDING SRC-U FROM DST
           END-EVALUATE.
