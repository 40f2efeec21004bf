       IDENTIFICATION DIVISION.
       PROGRAM-ID. REFMOD-OF-NUMBER.
      * The characters a reference modification selects of a numeric
      * item are characters, not a number: moved into the characters of
      * another item they go as they stand, a separate sign included,
      * never as the item's integer digits. So do they into a whole
      * alphanumeric item, and into a numeric item they are read as an
      * alphanumeric sender is.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 TEXT-8         PIC X(8).
       01 TEXT-6         PIC X(6).
       01 NUMBER-4       PIC 9(4).
       01 LEADSEP-1234   PIC S9(4) SIGN LEADING SEPARATE VALUE +1234.
       01 TRAILSEP-42    PIC S9(3) SIGN TRAILING SEPARATE VALUE -42.
       01 UNSIGNED-1234  PIC 9(4) VALUE 1234.
       01 PACKED-123     PIC 9(3) COMP-3 VALUE 123.
       PROCEDURE DIVISION.
           MOVE ALL "x" TO TEXT-8.
           MOVE LEADSEP-1234 (4:2) TO TEXT-8 (2:4).
           DISPLAY "+1234 LEADING SEPARATE (4:2) [" TEXT-8 "]".
           MOVE ALL "x" TO TEXT-8.
           MOVE LEADSEP-1234 (1:3) TO TEXT-8 (2:4).
           DISPLAY "+1234 LEADING SEPARATE (1:3) [" TEXT-8 "]".
           MOVE ALL "x" TO TEXT-8.
           MOVE TRAILSEP-42 (2:3) TO TEXT-8 (2:4).
           DISPLAY "-42 TRAILING SEPARATE (2:3)  [" TEXT-8 "]".
           MOVE ALL "x" TO TEXT-8.
           MOVE UNSIGNED-1234 (2:2) TO TEXT-8 (2:4).
           DISPLAY "1234 (2:2)                   [" TEXT-8 "]".
           MOVE ALL "x" TO TEXT-8.
           MOVE PACKED-123 (2:1) TO TEXT-8 (2:4).
           DISPLAY "123 COMP-3 (2:1)             [" TEXT-8 "]".
           MOVE LEADSEP-1234 (4:2) TO TEXT-6.
           DISPLAY "(4:2) INTO X(6)              [" TEXT-6 "]".
           MOVE LEADSEP-1234 (1:3) TO NUMBER-4.
           DISPLAY "(1:3) INTO 9(4)              [" NUMBER-4 "]".
           STOP RUN.
