       IDENTIFICATION DIVISION.
       PROGRAM-ID. CONTINUATION-AFTER-CARD.
      * A $ line is another compiler's card: no line runs on across it,
      * so a continuation line after it (blank and comment lines aside)
      * is read as an ordinary line, as cobc reads it.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 W-AB PIC X(3) VALUE "XYZ".
       01 W-A PIC X(3) VALUE "AAA".
       01 B PIC X VALUE "B".
       PROCEDURE DIVISION.
           DISPLAY W-A
      $PAGE
      -    B
           DISPLAY W-A
      $PAGE

      * BETWEEN
      /
      -    B
           DISPLAY 12
      $CONTROL LIST
      -    34
           STOP RUN.
