      * STRING at the edges of its receiving item: a pointer at the last
      * position takes one character, a pointer one past the end or below
      * 1 overflows at once, and sending text that fills the item exactly
      * is no overflow, with and without POINTER.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. STRBOUNDS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  DST         PIC X(5).
       01  PTR         PIC 99.
       01  SRC         PIC X(6) VALUE "DE,FGH".
       PROCEDURE DIVISION.
           MOVE ALL "." TO DST
           MOVE 5 TO PTR
           STRING "A" DELIMITED BY SIZE INTO DST WITH POINTER PTR
               ON OVERFLOW DISPLAY "LAST, ONE: OVERFLOW"
               NOT ON OVERFLOW DISPLAY "LAST, ONE: FITS"
           END-STRING
           DISPLAY "  [" DST "] POINTER " PTR
           MOVE ALL "." TO DST
           MOVE 5 TO PTR
           STRING "AB" DELIMITED BY SIZE INTO DST WITH POINTER PTR
               ON OVERFLOW DISPLAY "LAST, TWO: OVERFLOW"
               NOT ON OVERFLOW DISPLAY "LAST, TWO: FITS"
           END-STRING
           DISPLAY "  [" DST "] POINTER " PTR
           MOVE ALL "." TO DST
           MOVE 6 TO PTR
           STRING "A" DELIMITED BY SIZE INTO DST WITH POINTER PTR
               ON OVERFLOW DISPLAY "PAST THE END: OVERFLOW"
               NOT ON OVERFLOW DISPLAY "PAST THE END: FITS"
           END-STRING
           DISPLAY "  [" DST "] POINTER " PTR
           MOVE 0 TO PTR
           STRING "A" DELIMITED BY SIZE INTO DST WITH POINTER PTR
               ON OVERFLOW DISPLAY "ZERO: OVERFLOW"
               NOT ON OVERFLOW DISPLAY "ZERO: FITS"
           END-STRING
           DISPLAY "  [" DST "] POINTER " PTR
           MOVE ALL "." TO DST
           MOVE 1 TO PTR
           STRING "ABC" SRC DELIMITED BY "," INTO DST
               WITH POINTER PTR
               ON OVERFLOW DISPLAY "EXACT, POINTER: OVERFLOW"
               NOT ON OVERFLOW DISPLAY "EXACT, POINTER: FITS"
           END-STRING
           DISPLAY "  [" DST "] POINTER " PTR
           MOVE ALL "." TO DST
           MOVE 3 TO PTR
           STRING SRC DELIMITED BY "," "F" DELIMITED BY SIZE
               INTO DST WITH POINTER PTR
               ON OVERFLOW DISPLAY "EXACT FROM 3: OVERFLOW"
               NOT ON OVERFLOW DISPLAY "EXACT FROM 3: FITS"
           END-STRING
           DISPLAY "  [" DST "] POINTER " PTR
           MOVE ALL "." TO DST
           STRING "ABC" "DE" DELIMITED BY SIZE INTO DST
               ON OVERFLOW DISPLAY "EXACT: OVERFLOW"
               NOT ON OVERFLOW DISPLAY "EXACT: FITS"
           END-STRING
           DISPLAY "  [" DST "]"
           MOVE ALL "." TO DST
           STRING "ABC" "DEF" DELIMITED BY SIZE INTO DST
               ON OVERFLOW DISPLAY "ONE MORE: OVERFLOW"
               NOT ON OVERFLOW DISPLAY "ONE MORE: FITS"
           END-STRING
           DISPLAY "  [" DST "]"
           STOP RUN.
