       IDENTIFICATION DIVISION.
       PROGRAM-ID. EDITED-OUTPUT.
      * Numeric values shown through edited pictures: zero suppression,
      * commas, check protection, signs, CR and DB, and BLANK WHEN ZERO.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 AMOUNT       PIC S9(5)V99 VALUE -1234.5.
       01 SMALL        PIC 9(3) VALUE 7.
       01 ZERO-VALUE   PIC 9(3) VALUE 0.
       01 ED-COMMAS    PIC ZZ,ZZ9.99.
       01 ED-STARS     PIC **,**9.99.
       01 ED-MINUS     PIC -ZZ,ZZ9.99.
       01 ED-TRAILING  PIC ZZ,ZZ9.99-.
       01 ED-PLUS      PIC +ZZZZ9.
       01 ED-CR        PIC ZZ,ZZ9.99CR.
       01 ED-DB        PIC ZZ,ZZ9.99DB.
       01 ED-DOLLAR    PIC $$$,$$9.99.
       01 ED-ZEROS     PIC 9(5).
       01 ED-BLANK     PIC ZZ9 BLANK WHEN ZERO.
       01 ED-SLASH     PIC 99/99/99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE AMOUNT TO ED-COMMAS.
           DISPLAY "[" ED-COMMAS "]".
           MOVE AMOUNT TO ED-STARS.
           DISPLAY "[" ED-STARS "]".
           MOVE AMOUNT TO ED-MINUS.
           DISPLAY "[" ED-MINUS "]".
           MOVE AMOUNT TO ED-TRAILING.
           DISPLAY "[" ED-TRAILING "]".
           MOVE SMALL TO ED-PLUS.
           DISPLAY "[" ED-PLUS "]".
           MOVE AMOUNT TO ED-CR.
           DISPLAY "[" ED-CR "]".
           MOVE AMOUNT TO ED-DB.
           DISPLAY "[" ED-DB "]".
           MOVE SMALL TO ED-CR.
           DISPLAY "[" ED-CR "]".
           MOVE AMOUNT TO ED-DOLLAR.
           DISPLAY "[" ED-DOLLAR "]".
           MOVE SMALL TO ED-ZEROS.
           DISPLAY "[" ED-ZEROS "]".
           MOVE ZERO-VALUE TO ED-BLANK.
           DISPLAY "[" ED-BLANK "]".
           MOVE SMALL TO ED-BLANK.
           DISPLAY "[" ED-BLANK "]".
           MOVE 123456 TO ED-SLASH.
           DISPLAY "[" ED-SLASH "]".
           STOP RUN.
