       IDENTIFICATION DIVISION.
       PROGRAM-ID. FUNCTION-SUBSTRINGS.
      * Reference modification of the value of an alphanumeric
      * function, with constant and variable positions, wherever such
      * a function stands; then EVALUATE with TRUE and FALSE as
      * selection objects of TRUE, FALSE and conditions.
      * cobc refuses reference modification of CHAR and of MAX, and a
      * condition as selection object of a condition, whose truth
      * values COBOL 85 compares.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 W PIC X(6) VALUE "abcdef".
       01 S PIC X(9) VALUE "ab-cd-ef".
       01 P PIC 9 VALUE 2.
       01 L PIC 9 VALUE 3.
       01 K PIC 9.
       01 N PIC 99.
       01 X PIC X(4).
       01 Y PIC 9(4).
       01 R PIC X(12).
       01 U1 PIC X(4).
       01 U2 PIC X(4).
       01 A PIC 9 VALUE 1.
       01 B PIC 9 VALUE 2.
       01 F PIC X VALUE "Y".
          88 F-YES VALUE "Y".
       PROCEDURE DIVISION.
           MOVE FUNCTION UPPER-CASE (W) (1:2) TO X
           DISPLAY "MOVE CONSTANT   [" X "]"
           MOVE FUNCTION UPPER-CASE (W) (P:L) TO X
           DISPLAY "MOVE VARIABLE   [" X "]"
           DISPLAY "DISPLAY TO END  [" FUNCTION REVERSE (W) (P:) "]"
           DISPLAY "CHAR            [" FUNCTION CHAR (66) (1:1) "]"
           DISPLAY "OF CHAR         ["
                   FUNCTION LOWER-CASE (FUNCTION CHAR (66) (A:1)) "]"
           DISPLAY "MAX OF TEXTS    [" FUNCTION MAX (W "abd") (2:2) "]"
           DISPLAY "OF A SUBSTRING  ["
                   FUNCTION LOWER-CASE (FUNCTION UPPER-CASE (W) (P:L))
                   "]"
           MOVE FUNCTION LENGTH (FUNCTION UPPER-CASE (W) (P:L)) TO N
           MOVE FUNCTION LENGTH (FUNCTION CURRENT-DATE (1:8)) TO K
           DISPLAY "LENGTH          " N " " K
           MOVE FUNCTION CURRENT-DATE (1:4) TO Y
           IF Y > 2000 AND FUNCTION CURRENT-DATE (5:2) <= "12"
              AND FUNCTION CURRENT-DATE (5:2) >= "01"
              DISPLAY "CURRENT-DATE    YEAR, MONTH"
           END-IF
           IF FUNCTION REVERSE (W) (1:3) = "fed"
              DISPLAY "COMPARISON      EQUAL"
           END-IF
           MOVE SPACES TO R
           STRING FUNCTION UPPER-CASE (S) (4:) DELIMITED BY "-"
                  FUNCTION REVERSE (W) (P:2) DELIMITED BY SIZE
                  INTO R
           DISPLAY "STRING          [" R "]"
           UNSTRING FUNCTION UPPER-CASE (S) (4:) DELIMITED BY "-"
              INTO U1 U2
           DISPLAY "UNSTRING        [" U1 "][" U2 "]"
           MOVE 0 TO N
           INSPECT FUNCTION UPPER-CASE (S) (1:5) TALLYING N FOR ALL "B"
                                                          N FOR ALL "D"
           DISPLAY "INSPECT         " N
           MOVE 1 TO K
           PERFORM UNTIL FUNCTION UPPER-CASE (W) (K:1) = "D"
              ADD 1 TO K
           END-PERFORM
           DISPLAY "PERFORM UNTIL   " K
           EVALUATE FUNCTION UPPER-CASE (W) (P:1)
              WHEN "A" DISPLAY "EVALUATE        A"
              WHEN "B" DISPLAY "EVALUATE        B"
           END-EVALUATE

           EVALUATE A > B
              WHEN TRUE DISPLAY "A > B           TRUE"
              WHEN FALSE DISPLAY "A > B           FALSE"
           END-EVALUATE
           EVALUATE TRUE ALSO A
              WHEN FALSE ALSO 1 DISPLAY "TRUE ALSO A     FALSE ALSO 1"
              WHEN TRUE ALSO 1 DISPLAY "TRUE ALSO A     TRUE ALSO 1"
           END-EVALUATE
           EVALUATE FALSE
              WHEN A = 1 DISPLAY "FALSE           A = 1"
              WHEN B = 1 DISPLAY "FALSE           B = 1"
           END-EVALUATE
           EVALUATE (A = 1)
              WHEN FALSE DISPLAY "(A = 1)         FALSE"
              WHEN TRUE DISPLAY "(A = 1)         TRUE"
           END-EVALUATE
           EVALUATE FALSE ALSO F-YES ALSO A < B
              WHEN TRUE ALSO ANY ALSO ANY
                 DISPLAY "FALSE ALSO ..   TRUE ALSO ANY ALSO ANY"
              WHEN FALSE ALSO FALSE ALSO TRUE
                 DISPLAY "FALSE ALSO ..   FALSE ALSO FALSE ALSO TRUE"
              WHEN FALSE ALSO TRUE ALSO TRUE
                 DISPLAY "FALSE ALSO ..   FALSE ALSO TRUE ALSO TRUE"
           END-EVALUATE
           EVALUATE A > B
              WHEN B > A DISPLAY "A > B           B > A"
              WHEN A = B DISPLAY "A > B           A = B"
           END-EVALUATE
           EVALUATE NOT F-YES
              WHEN TRUE DISPLAY "NOT F-YES       TRUE"
              WHEN OTHER DISPLAY "NOT F-YES       OTHER"
           END-EVALUATE
           STOP RUN.
