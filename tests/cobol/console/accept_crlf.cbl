       IDENTIFICATION DIVISION.
       PROGRAM-ID. ACCEPT-CRLF.
      * Console input saved with CR LF line ends (accept_crlf.in): the
      * CR before the LF belongs to the line end, not to the line, so
      * every kind of item takes the line as if it ended in LF alone,
      * and a line that fills the item leaves nothing for the next
      * ACCEPT. A CR anywhere else is data, and the last line needs no
      * line end. Where cobc differs: cobc keeps the CR in alphanumeric
      * items ("AB" CR into X(3) gives "AB" CR), and drops the digits
      * after the decimal point of a number accepted into a decimal
      * item, whatever the line end (-12.5 gives -12.0, 3.14 gives 3.10).
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           CONSOLE IS OPERATOR-INPUT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DIGIT        PIC 9 VALUE 0.
       01 TEXT-3       PIC X(3).
       01 SIGNED-ITEM  PIC S99V9 VALUE 0.
       01 DECIMAL-ITEM PIC 9V99 VALUE 0.
       01 BINARY-ITEM  PIC 9(4) COMP VALUE 0.
       01 EDITED-ITEM  PIC Z,ZZ9.99.
       01 GROUP-ITEM.
          05 GROUP-TEXT  PIC XX.
          05 GROUP-DIGITS PIC 99.
       01 TEXT-5       PIC X(5).
       01 SHOWN        PIC -(4)9.99.
       01 CODE-SHOWN   PIC 999.
       PROCEDURE DIVISION.
       MAIN-PARA.
           ACCEPT DIGIT.
           DISPLAY "PIC 9 [" DIGIT "]".
           ACCEPT TEXT-3.
           DISPLAY "PIC X(3) [" TEXT-3 "]".
           ACCEPT TEXT-3.
           DISPLAY "PIC X(3), a line that fills it [" TEXT-3 "]".
           ACCEPT TEXT-3.
           DISPLAY "PIC X(3), a longer line [" TEXT-3 "]".
           ACCEPT SIGNED-ITEM.
           MOVE SIGNED-ITEM TO SHOWN.
           DISPLAY "PIC S99V9 [" SHOWN "]".
           ACCEPT DECIMAL-ITEM.
           MOVE DECIMAL-ITEM TO SHOWN.
           DISPLAY "PIC 9V99 [" SHOWN "]".
           ACCEPT BINARY-ITEM.
           MOVE BINARY-ITEM TO SHOWN.
           DISPLAY "PIC 9(4) COMP [" SHOWN "]".
           ACCEPT EDITED-ITEM.
           DISPLAY "PIC Z,ZZ9.99 [" EDITED-ITEM "]".
           ACCEPT GROUP-ITEM.
           DISPLAY "group [" GROUP-ITEM "] " GROUP-TEXT " " GROUP-DIGITS.
           ACCEPT TEXT-3.
           DISPLAY "an empty line [" TEXT-3 "]".
           ACCEPT TEXT-5 FROM OPERATOR-INPUT.
           DISPLAY "FROM CONSOLE [" TEXT-5 "]".
           ACCEPT TEXT-5.
           COMPUTE CODE-SHOWN = FUNCTION ORD (TEXT-5 (2:1)) - 1.
           DISPLAY "a CR in the line: code " CODE-SHOWN " between "
               TEXT-5 (1:1) " and " TEXT-5 (3:3).
           ACCEPT DIGIT.
           DISPLAY "PIC 9, the last line without a line end [" DIGIT "]".
           STOP RUN.
