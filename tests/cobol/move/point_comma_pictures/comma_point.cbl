       IDENTIFICATION DIVISION.
       PROGRAM-ID. COMMA-POINT.
      * Under DECIMAL-POINT IS COMMA, 99.,99 is the picture that 99,.99
      * is without the clause.
      * Kept difference from cobc 3.1.2: it shows 12,5 in 99,.99 as
      * 12,050 (and reads it back as 12,05), where the "." after the
      * decimal point is an insertion character like any other: 12,.50.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           DECIMAL-POINT IS COMMA.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 POINT-COMMA  PIC 99.,99.
       01 COMMA-POINT  PIC 99,.99.
       01 PROTECTED    PIC -$***.,999.
       01 TWO-POINTS   PIC 9.9.,9.
       01 COMMA-LAST   PIC ZZ.ZZ9,.
       01 COMMA-AFTER  PIC X(3), VALUE "abc".
       01 READ-BACK    PIC S9(4)V999 SIGN LEADING SEPARATE.
       01 READ-BACK-SHOWN PIC +9(4),999.
       PROCEDURE DIVISION.
           MOVE 12,5 TO POINT-COMMA.
           MOVE POINT-COMMA TO READ-BACK.
           MOVE READ-BACK TO READ-BACK-SHOWN.
           DISPLAY "[" POINT-COMMA "] " READ-BACK-SHOWN.
           MOVE 12,5 TO COMMA-POINT.
           MOVE COMMA-POINT TO READ-BACK.
           MOVE READ-BACK TO READ-BACK-SHOWN.
           DISPLAY "[" COMMA-POINT "] " READ-BACK-SHOWN.
           MOVE -123,5 TO PROTECTED.
           MOVE PROTECTED TO READ-BACK.
           MOVE READ-BACK TO READ-BACK-SHOWN.
           DISPLAY "[" PROTECTED "] " READ-BACK-SHOWN.
           MOVE 12,5 TO TWO-POINTS.
           MOVE TWO-POINTS TO READ-BACK.
           MOVE READ-BACK TO READ-BACK-SHOWN.
           DISPLAY "[" TWO-POINTS "] " READ-BACK-SHOWN.
           MOVE 12345 TO COMMA-LAST.
           DISPLAY "[" COMMA-LAST "]".
           DISPLAY "[" COMMA-AFTER "]".
           GOBACK.
