       IDENTIFICATION DIVISION.
       PROGRAM-ID. TEXT-FUNCTION-OPERANDS.
      * Alphanumeric functions where data is expected: MOVE into
      * numeric, numeric-edited and JUSTIFIED RIGHT items, INSPECT and
      * UNSTRING operands, and MAX of texts in conditions that are
      * tested again and again, whose arguments change between tests,
      * and of other functions' values.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 D PIC X(5) VALUE "12".
       01 S PIC X(5) VALUE "abcab".
       01 A PIC X(3) VALUE "AAA".
       01 C PIC X(12) VALUE "a-b-c".
       01 J PIC X(12) JUSTIFIED RIGHT.
       01 NN PIC 9(5)V99.
       01 NE PIC ZZZ9.99-.
       01 T PIC 9(4) VALUE 0.
       01 K PIC 99 VALUE 0.
       01 U1 PIC X(5).
       01 U2 PIC X(5).
       01 TB.
          05 TE PIC X(3) OCCURS 4 INDEXED BY IX.
       01 VN PIC 9 VALUE 3.
       01 V.
          05 VE PIC X OCCURS 1 TO 6 DEPENDING ON VN.
       PROCEDURE DIVISION.
           MOVE FUNCTION REVERSE (D) TO NN
           MOVE NN TO NE
           DISPLAY "REVERSE TO NUMERIC   [" NE "]"
           MOVE FUNCTION UPPER-CASE (D) TO NE
           DISPLAY "UPPER-CASE TO EDITED [" NE "]"
           MOVE FUNCTION CHAR (50) TO NN
           MOVE NN TO NE
           DISPLAY "CHAR TO NUMERIC      [" NE "]"
           MOVE FUNCTION REVERSE (S) TO J
           DISPLAY "REVERSE TO JUSTIFIED [" J "]"
           MOVE FUNCTION CHAR (66) TO J
           DISPLAY "CHAR TO JUSTIFIED    [" J "]"
           INSPECT S TALLYING T FOR ALL FUNCTION CHAR (98)
           DISPLAY "INSPECT TALLYING     " T
           UNSTRING C DELIMITED BY FUNCTION CHAR (46) INTO U1 U2
           DISPLAY "UNSTRING             " U1 "/" U2
           PERFORM UNTIL FUNCTION MAX (A "BBB") = "DDD" OR K > 5
              ADD 1 TO K
              MOVE "DDD" TO A
           END-PERFORM
           DISPLAY "PERFORM UNTIL MAX    " K
           MOVE "abc" TO TE (1) MOVE "pqr" TO TE (2)
           MOVE "zzz" TO TE (3) MOVE "x" TO TE (4)
           SET IX TO 1
           SEARCH TE
              AT END DISPLAY "SEARCH NOT FOUND"
              WHEN FUNCTION MAX (TE (IX) "y") = "zzz"
                 SET K TO IX
                 DISPLAY "SEARCH WHEN MAX      " K
           END-SEARCH
           MOVE FUNCTION MAX (FUNCTION UPPER-CASE (S) "ABCAA") TO U1
           DISPLAY "MAX OF A FUNCTION    " U1
           MOVE FUNCTION MIN (FUNCTION MAX (A "BBB")
                              FUNCTION REVERSE (S)) TO U1
           DISPLAY "MIN OF MAX           " U1
           DISPLAY "UPPER-CASE OF MAX    "
                   FUNCTION UPPER-CASE (FUNCTION MAX (S "abd"))
           MOVE "xyz" TO V
           DISPLAY "REVERSE OF UPPER-CASE["
                   FUNCTION REVERSE (FUNCTION UPPER-CASE (V)) "]"
           STOP RUN.
