      * Under DECIMAL-POINT IS COMMA a numeric literal may begin with the
      * decimal comma: ",5" is five tenths wherever a literal stands,
      * while a comma followed by a blank still separates.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. DECCOMMA.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           DECIMAL-POINT IS COMMA.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A           PIC 9V999 VALUE ,5.
       01  B           PIC S9V999 VALUE ZERO.
       01  C           PIC 9V9 VALUE ZERO.
           88  C-LOW   VALUE ,1 THRU ,9.
       01  T.
           05  E       PIC 9V9 OCCURS 3 VALUE ZERO.
       01  I           PIC 9 VALUE 2.
       01  ED          PIC -9,999.
       PROCEDURE DIVISION.
           MOVE A TO ED DISPLAY "VALUE ,5      " ED
           COMPUTE B = 1 + ,1
           MOVE B TO ED DISPLAY "1 + ,1        " ED
           COMPUTE B = -,25 * 2
           MOVE B TO ED DISPLAY "-,25 * 2      " ED
           MOVE ,7 TO C
           MOVE C TO ED DISPLAY "MOVE ,7       " ED
           IF C-LOW DISPLAY ",7 IS LOW" END-IF
           ADD 1,5 ,2 GIVING C
           MOVE C TO ED DISPLAY "ADD 1,5 ,2    " ED
           IF NOT C-LOW DISPLAY "1,7 IS NOT LOW" END-IF
           MOVE ,3 TO E (1), E (I)
           DISPLAY "E (1), E (I)  " T
           IF C = 1,7 DISPLAY "C = 1,7" END-IF
           IF ,5 < C DISPLAY ",5 < C" END-IF
           DISPLAY ,25
           STOP RUN.
