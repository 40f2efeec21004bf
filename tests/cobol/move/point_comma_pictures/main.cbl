       IDENTIFICATION DIVISION.
       PROGRAM-ID. POINT-COMMA-PICTURES.
      * A "." or "," inside a PICTURE string is the picture's own
      * character unless a space follows it: ".," and ",." are no
      * separators. The decimal point here is ".", and COMMA-POINT
      * does the same with DECIMAL-POINT IS COMMA.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 POINT-COMMA  PIC 99.,99.
       01 COMMA-POINT  PIC 99,.99.
       01 TWO-COMMAS   PIC Z,,ZZ9.
       01 FLOATS     PIC $,$$9.,99.
       01 PERIOD-AFTER PIC 99.
       01 GROUPED      PIC ZZ,ZZ9.
       01 COMMA-AFTER  PIC X(3), VALUE "abc".
       01 READ-BACK    PIC 9(4)V99.
       01 READ-BACK-SHOWN PIC 9(4).99.
       PROCEDURE DIVISION.
           MOVE 12.5 TO POINT-COMMA.
           MOVE POINT-COMMA TO READ-BACK.
           MOVE READ-BACK TO READ-BACK-SHOWN.
           DISPLAY "[" POINT-COMMA "] " READ-BACK-SHOWN.
           MOVE 12.5 TO COMMA-POINT.
           MOVE COMMA-POINT TO READ-BACK.
           MOVE READ-BACK TO READ-BACK-SHOWN.
           DISPLAY "[" COMMA-POINT "] " READ-BACK-SHOWN.
           MOVE 1234 TO TWO-COMMAS.
           MOVE TWO-COMMAS TO READ-BACK.
           MOVE READ-BACK TO READ-BACK-SHOWN.
           DISPLAY "[" TWO-COMMAS "] " READ-BACK-SHOWN.
           MOVE 123.45 TO FLOATS.
           MOVE FLOATS TO READ-BACK.
           MOVE READ-BACK TO READ-BACK-SHOWN.
           DISPLAY "[" FLOATS "] " READ-BACK-SHOWN.
           MOVE 12 TO PERIOD-AFTER.
           DISPLAY "[" PERIOD-AFTER "]".
           MOVE 12345 TO GROUPED.
           DISPLAY "[" GROUPED "]".
           DISPLAY "[" COMMA-AFTER "]".
           CALL "COMMA-POINT".
           STOP RUN.
