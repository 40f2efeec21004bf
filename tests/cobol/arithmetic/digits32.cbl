       IDENTIFICATION DIVISION.
       PROGRAM-ID. DIGITS32.
      * Items of 32 digit positions hold every value of up to 32
      * digits: literals, moves between usages, ADD, SUBTRACT, MULTIPLY,
      * DIVIDE and COMPUTE whose results have 32 digits, and function
      * results. Values are shown through edited items.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 NINES     PIC 9(32) VALUE 99999999999999999999999999999999.
       01 X         PIC 9(32).
       01 XP        PIC 9(32) COMP-3.
       01 XS        PIC S9(32) SIGN LEADING SEPARATE.
       01 XA        PIC X(32).
       01 Y         PIC 9(32) VALUE 40000000000000000000000000000001.
       01 H         PIC 9(31)V9.
       01 S         PIC S9V9(31).
       01 SP        PIC S9V9(31) COMP-3.
       01 W         PIC S9(16)V9(16).
       01 EX        PIC Z(31)9.
       01 ES        PIC -9.9(31).
       01 EH        PIC Z(30)9.9.
       01 EW        PIC -(16)9.9(16).
       01 ET        PIC -9.9(12).
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE NINES TO X
           SUBTRACT 1 FROM X
           MOVE X TO EX DISPLAY "SUBTRACT    " EX
           ADD 1 TO X
           MOVE X TO EX DISPLAY "ADD         " EX
           COMPUTE X = (NINES + 1) - 1
           MOVE X TO EX DISPLAY "SUM, LESS 1 " EX
           COMPUTE XP = NINES - 1
           MOVE XP TO EX DISPLAY "COMPUTE     " EX
           MOVE XP TO XS
           MOVE XS TO XA DISPLAY "ALPHANUMERIC" XA
           MOVE XA TO X
           MOVE X TO EX DISPLAY "FROM TEXT   " EX
           COMPUTE X = Y * 2
           MOVE X TO EX DISPLAY "PRODUCT     " EX
           MULTIPLY 2 BY Y
           MOVE Y TO EX DISPLAY "MULTIPLY    " EX
           COMPUTE H = 10000000000000000000000000000002 / 4
           MOVE H TO EH DISPLAY "QUOTIENT    " EH
           MOVE 10000000000000000000000000000002 TO X
           DIVIDE 4 INTO X GIVING H
           MOVE H TO EH DISPLAY "DIVIDE      " EH
           MOVE 3.1415926535897932384626433832795 TO S
           MOVE S TO ES DISPLAY "LITERAL     " ES
           MOVE -3.1415926535897932384626433832795 TO SP
           MOVE SP TO ES DISPLAY "PACKED      " ES
           MOVE SP TO W
           MOVE W TO EW DISPLAY "MOVE        " EW
           COMPUTE W = W * -1 + 1234567890123456.0000000000000001
           MOVE W TO EW DISPLAY "SUM         " EW
           MOVE FUNCTION PI TO S
           MOVE S TO ES DISPLAY "PI          " ES
           MOVE FUNCTION E TO S
           MOVE S TO ES DISPLAY "E           " ES
           MOVE FUNCTION ACOS (-1) TO S
           MOVE S TO ET DISPLAY "ACOS        " ET
           MOVE FUNCTION EXP (1) TO S
           MOVE S TO ET DISPLAY "EXP         " ET
           MOVE FUNCTION LOG (10) TO S
           MOVE S TO ET DISPLAY "LOG         " ET
           STOP RUN.
