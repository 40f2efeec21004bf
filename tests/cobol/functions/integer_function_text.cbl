       IDENTIFICATION DIVISION.
       PROGRAM-ID. INTEGER-FUNCTION-TEXT.
      * Integer functions where text is expected: MOVE to alphanumeric,
      * justified, edited and group items and to reference-modified
      * characters, STRING operands, comparisons with text. An integer
      * function sends the unsigned digits of its value: 9 of them, or
      * more when the value has more; LENGTH of an item of fixed size
      * as a literal has them; DATE-OF-INTEGER 8, DAY-OF-INTEGER 7; MAX,
      * MIN and ABS those the chosen argument sends.
      * Kept differences from cobc, whose output is otherwise the one
      * expected:
      * - FACTORIAL (15) sends its 13 digits; cobc fills them to 20
      *   with zeros, the size of its binary temporary;
      * - into the group of variable size V and in STRING, cobc sends
      *   the bytes of its binary temporary ("*", NUL ...); the digits
      *   go here, as into any other alphanumeric item.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X PIC X(12) VALUE SPACES.
       01 J PIC X(12) JUSTIFIED RIGHT.
       01 AE PIC XXBXXBXXXX.
       01 B PIC X(30) VALUE SPACES.
       01 N PIC 9(3) VALUE 42.
       01 M PIC S9(5) COMP VALUE -42.
       01 S PIC X(5) VALUE "abc".
       01 K PIC 99 VALUE 5.
       01 V.
          05 VE PIC X OCCURS 1 TO 20 DEPENDING ON K.
       01 D.
          05 DY PIC 9(4).
          05 DM PIC 99.
          05 DD PIC 99.
       01 T.
          05 TE PIC X(3) OCCURS 4 INDEXED BY IX.
       PROCEDURE DIVISION.
           MOVE FUNCTION INTEGER (-3.5) TO X
           DISPLAY "INTEGER     [" X "]"
           MOVE FUNCTION LENGTH (S) TO X
           DISPLAY "LENGTH      [" X "]"
           MOVE FUNCTION LENGTH (V) TO X
           DISPLAY "LENGTH ODO  [" X "]"
           MOVE FUNCTION ORD ("A") TO X
           DISPLAY "ORD         [" X "]"
           MOVE FUNCTION MAX (N 7) TO X
           DISPLAY "MAX N 7     [" X "]"
           MOVE FUNCTION MAX (M 7) TO X
           DISPLAY "MAX M 7     [" X "]"
           MOVE FUNCTION MIN (M 7) TO X
           DISPLAY "MIN M 7     [" X "]"
           MOVE FUNCTION ABS (-7) TO X
           DISPLAY "ABS         [" X "]"
           MOVE FUNCTION SUM (N 7) TO X
           DISPLAY "SUM         [" X "]"
           MOVE FUNCTION DAY-OF-INTEGER (145732) TO X
           DISPLAY "DAY-OF-INT  [" X "]"
           MOVE FUNCTION DATE-OF-INTEGER (145732) TO D
           DISPLAY "DATE-OF-INT [" DY "-" DM "-" DD "]"
           MOVE FUNCTION INTEGER (N) TO J
           DISPLAY "JUSTIFIED   [" J "]"
           MOVE FUNCTION LENGTH (S) TO J
           DISPLAY "JUSTIFIED   [" J "]"
           MOVE FUNCTION INTEGER (N) TO AE
           DISPLAY "EDITED      [" AE "]"
           MOVE SPACES TO X
           MOVE FUNCTION INTEGER (N) TO X (3:5)
           DISPLAY "REF-MOD     [" X "]"
           MOVE FUNCTION INTEGER (N) TO V
           DISPLAY "ODO GROUP   [" V "]"
           MOVE FUNCTION FACTORIAL (15) TO B
           DISPLAY "FACTORIAL   [" B "]"
           MOVE SPACES TO B
           STRING "<" FUNCTION LENGTH (S) "/" FUNCTION MOD (7 4) ">"
              DELIMITED BY SIZE INTO B
           DISPLAY "STRING      [" B "]"
           IF FUNCTION LENGTH (S) = "5"
              DISPLAY "LENGTH = '5'"
           END-IF
           IF FUNCTION INTEGER (N) < "1"
              DISPLAY "INTEGER < '1'"
           END-IF
           EVALUATE FUNCTION INTEGER (N)
              WHEN "000000042" DISPLAY "EVALUATE 9 DIGITS"
              WHEN OTHER DISPLAY "EVALUATE OTHER"
           END-EVALUATE
           MOVE "abc" TO TE (1) MOVE "042" TO TE (2)
           MOVE "zzz" TO TE (3) MOVE "x" TO TE (4)
           SET IX TO 1
           SEARCH TE
              AT END DISPLAY "SEARCH NOT FOUND"
              WHEN TE (IX) = FUNCTION MAX (N 7)
                 SET K TO IX
                 DISPLAY "SEARCH FOUND AT " K
           END-SEARCH
           STOP RUN.
