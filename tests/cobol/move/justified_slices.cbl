       IDENTIFICATION DIVISION.
       PROGRAM-ID. JUSTIFIED-SLICES.
      * The characters a reference modification selects of a JUSTIFIED
      * RIGHT item are an alphanumeric item of their own, which is not
      * justified: ACCEPT FROM DATE and DAY, UNSTRING INTO and DELIMITER
      * IN, a console ACCEPT and a MOVE of an item fill them from the
      * left, as they fill the same characters of an item without
      * JUSTIFIED. The date changes from run to run: it is compared with
      * the text an ACCEPT gives an item of the text's own size, placed
      * by hand.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 RIGHT-10       PIC X(10) JUSTIFIED RIGHT.
       01 RIGHT-5        PIC X(5) JUSTIFIED RIGHT.
       01 DATE-6         PIC X(6).
       01 DAY-5          PIC X(5).
       01 EXPECTED-10    PIC X(10).
       01 SOURCE-TEXT    PIC X(12) VALUE "AB;;CDEFG;H".
       01 TWO-LETTERS    PIC XX VALUE "XY".
       PROCEDURE DIVISION.
           MOVE ALL "." TO RIGHT-10.
           ACCEPT RIGHT-10 (2:8) FROM DATE.
           ACCEPT DATE-6 FROM DATE.
           MOVE ALL "." TO EXPECTED-10.
           MOVE DATE-6 TO EXPECTED-10 (2:8).
           IF RIGHT-10 = EXPECTED-10
               DISPLAY "DATE INTO (2:8): FROM THE LEFT"
           ELSE
               DISPLAY "DATE INTO (2:8): [" RIGHT-10 "]"
           END-IF.
           MOVE ALL "." TO RIGHT-10.
           ACCEPT RIGHT-10 (3:) FROM DAY.
           ACCEPT DAY-5 FROM DAY.
           MOVE ALL "." TO EXPECTED-10.
           MOVE DAY-5 TO EXPECTED-10 (3:).
           IF RIGHT-10 = EXPECTED-10
               DISPLAY "DAY INTO (3:): FROM THE LEFT"
           ELSE
               DISPLAY "DAY INTO (3:): [" RIGHT-10 "]"
           END-IF.
           MOVE ALL "." TO RIGHT-10 RIGHT-5.
           UNSTRING SOURCE-TEXT DELIMITED BY ";;" OR ";"
               INTO RIGHT-10 (2:4) DELIMITER IN RIGHT-5 (2:3)
                    RIGHT-10 (7:3).
           DISPLAY "UNSTRING INTO (2:4) (7:3) [" RIGHT-10 "]".
           DISPLAY "DELIMITER IN (2:3)        [" RIGHT-5 "]".
           MOVE ALL "." TO RIGHT-10.
           ACCEPT RIGHT-10 (3:5).
           DISPLAY "ACCEPT INTO (3:5)         [" RIGHT-10 "]".
           MOVE ALL "." TO RIGHT-10.
           MOVE TWO-LETTERS TO RIGHT-10 (2:4).
           DISPLAY "MOVE INTO (2:4)           [" RIGHT-10 "]".
           STOP RUN.
