       IDENTIFICATION DIVISION.
       PROGRAM-ID. NO-INTEGER-DIGITS.
      * A number with decimal places sends its integer digits to an
      * alphanumeric item, a sign and a decimal point left out. An item
      * whose picture has no integer position (V99, PP9, with S, in
      * every usage and sign form) has none to send: the receiver is
      * filled with spaces, never with the item's stored characters, a
      * sign or a binary byte. That holds for a whole item, a justified
      * one, an alphanumeric-edited one, the characters a reference
      * modification selects, and for MOVE CORRESPONDING, INITIALIZE
      * REPLACING and WRITE FROM, which move alike. A picture whose P
      * positions stand left of the point (9PP) has integer positions:
      * it sends those digits. A group receives the bytes as they are
      * stored, as from any item.
      * cobc refuses these MOVEs; with -fmove-noninteger-to-alphanumeric
      * it sends every digit, the fractional ones too (25 for .25, 3 for
      * .003), so this output is zarvoc's.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT LINES-OUT ASSIGN TO "no_integer_digits.tmp"
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD LINES-OUT.
       01 LINE-6         PIC X(6).
       WORKING-STORAGE SECTION.
       01 TEXT-6         PIC X(6).
       01 RIGHT-6        PIC X(6) JUSTIFIED RIGHT.
       01 EDITED-6       PIC XBXBXX.
       01 TEXT-8         PIC X(8).
       01 GROUP-4.
          05 FILLER      PIC X(4).
       01 UNSIGNED-V99   PIC V99 VALUE .25.
       01 SIGNED-V99     PIC SV99 VALUE -.25.
       01 UNSIGNED-PP9   PIC PP9 VALUE .003.
       01 SIGNED-PP9     PIC SPP9 VALUE -.003.
       01 BINARY-V99     PIC V99 BINARY VALUE .25.
       01 PACKED-V99     PIC SV99 COMP-3 VALUE -.25.
       01 NATIVE-V99     PIC SV99 COMP-5 VALUE -.25.
       01 LEADSEP-V99    PIC SV99 SIGN LEADING SEPARATE VALUE -.25.
       01 TRAILSEP-V99   PIC SV99 SIGN TRAILING SEPARATE VALUE -.25.
       01 LEADING-V99    PIC SV99 SIGN LEADING VALUE -.25.
       01 SCALED-9PP     PIC 9PP VALUE 300.
       01 SENDERS.
          05 S-VALUE     PIC SV99 SIGN LEADING SEPARATE VALUE -.25.
          05 S-SCALED    PIC SPP9 VALUE -.003.
       01 RECEIVERS.
          05 S-VALUE     PIC X(4).
          05 S-SCALED    PIC X(3).
       01 HOLDER.
          05 H-TEXT      PIC X(5).
          05 H-NUMBER    PIC 99.
       PROCEDURE DIVISION.
           PERFORM CLEAR-ALL.
           MOVE UNSIGNED-V99 TO TEXT-6 RIGHT-6 EDITED-6 TEXT-8 (2:4).
           DISPLAY "V99 .25                  " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE SIGNED-V99 TO TEXT-6 RIGHT-6 EDITED-6 TEXT-8 (2:4).
           DISPLAY "SV99 -.25                " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE UNSIGNED-PP9 TO TEXT-6 RIGHT-6 EDITED-6 TEXT-8 (2:4).
           DISPLAY "PP9 .003                 " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE SIGNED-PP9 TO TEXT-6 RIGHT-6 EDITED-6 TEXT-8 (2:4).
           DISPLAY "SPP9 -.003               " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE BINARY-V99 TO TEXT-6 RIGHT-6 EDITED-6 TEXT-8 (2:4).
           DISPLAY "V99 BINARY .25           " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE PACKED-V99 TO TEXT-6 RIGHT-6 EDITED-6 TEXT-8 (2:4).
           DISPLAY "SV99 COMP-3 -.25         " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE NATIVE-V99 TO TEXT-6 RIGHT-6 EDITED-6 TEXT-8 (2:4).
           DISPLAY "SV99 COMP-5 -.25         " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE LEADSEP-V99 TO TEXT-6 RIGHT-6 EDITED-6 TEXT-8 (2:4).
           DISPLAY "SV99 LEADING SEPARATE    " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE TRAILSEP-V99 TO TEXT-6 RIGHT-6 EDITED-6 TEXT-8 (2:4).
           DISPLAY "SV99 TRAILING SEPARATE   " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE LEADING-V99 TO TEXT-6 RIGHT-6 EDITED-6 TEXT-8 (2:4).
           DISPLAY "SV99 SIGN LEADING        " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE .25 TO TEXT-6 RIGHT-6 EDITED-6 TEXT-8 (2:4).
           DISPLAY "LITERAL .25              " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE SCALED-9PP TO TEXT-6 RIGHT-6 EDITED-6 TEXT-8 (2:4).
           DISPLAY "9PP 300                  " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
      * A group takes the stored bytes.
           MOVE UNSIGNED-V99 TO GROUP-4.
           DISPLAY "V99 INTO A GROUP         [" GROUP-4 "]".
           MOVE LEADSEP-V99 TO GROUP-4.
           DISPLAY "LEADING SEPARATE GROUP   [" GROUP-4 "]".
      * The statements that move as MOVE does.
           MOVE ALL "x" TO RECEIVERS.
           MOVE CORRESPONDING SENDERS TO RECEIVERS.
           DISPLAY "MOVE CORRESPONDING       [" RECEIVERS "]".
           MOVE "abcde12" TO HOLDER.
           INITIALIZE HOLDER REPLACING ALPHANUMERIC BY SIGNED-PP9.
           DISPLAY "INITIALIZE REPLACING     [" HOLDER "]".
           OPEN OUTPUT LINES-OUT.
           WRITE LINE-6 FROM LEADSEP-V99.
           WRITE LINE-6 FROM SCALED-9PP.
           CLOSE LINES-OUT.
           OPEN INPUT LINES-OUT.
           READ LINES-OUT.
           DISPLAY "WRITE FROM SV99          [" LINE-6 "]".
           READ LINES-OUT.
           DISPLAY "WRITE FROM 9PP           [" LINE-6 "]".
           CLOSE LINES-OUT.
           STOP RUN.
       CLEAR-ALL.
           MOVE ALL "x" TO TEXT-6 RIGHT-6 EDITED-6 TEXT-8.
       SHOW-ALL.
           DISPLAY "[" TEXT-6 "] [" RIGHT-6 "] [" EDITED-6 "] ["
               TEXT-8 "]".
           PERFORM CLEAR-ALL.
