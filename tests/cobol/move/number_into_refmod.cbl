       IDENTIFICATION DIVISION.
       PROGRAM-ID. NUMBER-INTO-REFMOD.
      * A number moved into the characters a reference modification
      * selects, which are an alphanumeric item of their own, sends its
      * unsigned integer digits, as into any alphanumeric item: never
      * its stored bytes (binary, packed), its sign (separate or
      * overpunched) or a literal's sign. An unsigned integer DISPLAY
      * item sends its characters; a numeric-edited item sends them as
      * they stand. Each sender goes to the same part of an alphanumeric
      * item, of one whose length the run tells, of a group, of a
      * numeric DISPLAY item and of an alphanumeric-edited item.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 TEXT-8         PIC X(8).
       01 PART-LENGTH    PIC 9 VALUE 5.
       01 VARYING-8      PIC X(8).
       01 GROUP-8.
          05 GROUP-LEFT  PIC X(4).
          05 GROUP-RIGHT PIC X(4).
       01 NUMBER-8       PIC 9(8).
       01 EDITED-8       PIC X(4)/X(3).
       01 BINARY-153     PIC 9(4) BINARY VALUE 153.
       01 SBINARY-153    PIC S9(4) BINARY VALUE -153.
       01 NATIVE-27      PIC S9(4) COMP-5 VALUE -27.
       01 PACKED-42      PIC 9(5) PACKED-DECIMAL VALUE 42.
       01 SPACKED-42     PIC S9(3) COMP-3 VALUE -42.
       01 LEADSEP-42     PIC S9(3) SIGN LEADING SEPARATE VALUE -42.
       01 TRAILSEP-42    PIC S9(3) SIGN TRAILING SEPARATE VALUE -42.
       01 LEADING-42     PIC S9(3) SIGN LEADING VALUE -42.
       01 TRAILING-42    PIC S9(3) VALUE -42.
       01 UNSIGNED-42    PIC 9(3) VALUE 42.
       01 SCALED-4200    PIC 9(2)PP VALUE 4200.
       01 EDITED-45      PIC -ZZ9.99 VALUE -4.5.
       PROCEDURE DIVISION.
           PERFORM CLEAR-ALL.
           MOVE BINARY-153 TO TEXT-8 (2:5) VARYING-8 (2:PART-LENGTH)
               GROUP-8 (3:5) NUMBER-8 (2:5) EDITED-8 (2:5).
           DISPLAY "9(4) BINARY 153     " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE SBINARY-153 TO TEXT-8 (2:5) VARYING-8 (2:PART-LENGTH)
               GROUP-8 (3:5) NUMBER-8 (2:5) EDITED-8 (2:5).
           DISPLAY "S9(4) BINARY -153   " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE NATIVE-27 TO TEXT-8 (2:5) VARYING-8 (2:PART-LENGTH)
               GROUP-8 (3:5) NUMBER-8 (2:5) EDITED-8 (2:5).
           DISPLAY "S9(4) COMP-5 -27    " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE PACKED-42 TO TEXT-8 (2:5) VARYING-8 (2:PART-LENGTH)
               GROUP-8 (3:5) NUMBER-8 (2:5) EDITED-8 (2:5).
           DISPLAY "9(5) PACKED 42      " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE SPACKED-42 TO TEXT-8 (2:5) VARYING-8 (2:PART-LENGTH)
               GROUP-8 (3:5) NUMBER-8 (2:5) EDITED-8 (2:5).
           DISPLAY "S9(3) COMP-3 -42    " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE LEADSEP-42 TO TEXT-8 (2:5) VARYING-8 (2:PART-LENGTH)
               GROUP-8 (3:5) NUMBER-8 (2:5) EDITED-8 (2:5).
           DISPLAY "LEADING SEPARATE -42" WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE TRAILSEP-42 TO TEXT-8 (2:5) VARYING-8 (2:PART-LENGTH)
               GROUP-8 (3:5) NUMBER-8 (2:5) EDITED-8 (2:5).
           DISPLAY "TRAIL SEPARATE -42  " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE LEADING-42 TO TEXT-8 (2:5) VARYING-8 (2:PART-LENGTH)
               GROUP-8 (3:5) NUMBER-8 (2:5) EDITED-8 (2:5).
           DISPLAY "SIGN LEADING -42    " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE TRAILING-42 TO TEXT-8 (2:5) VARYING-8 (2:PART-LENGTH)
               GROUP-8 (3:5) NUMBER-8 (2:5) EDITED-8 (2:5).
           DISPLAY "S9(3) -42           " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE UNSIGNED-42 TO TEXT-8 (2:5) VARYING-8 (2:PART-LENGTH)
               GROUP-8 (3:5) NUMBER-8 (2:5) EDITED-8 (2:5).
           DISPLAY "9(3) 42             " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE SCALED-4200 TO TEXT-8 (2:5) VARYING-8 (2:PART-LENGTH)
               GROUP-8 (3:5) NUMBER-8 (2:5) EDITED-8 (2:5).
           DISPLAY "9(2)PP 4200         " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE EDITED-45 TO TEXT-8 (2:5) VARYING-8 (2:PART-LENGTH)
               GROUP-8 (3:5) NUMBER-8 (2:5) EDITED-8 (2:5).
           DISPLAY "-ZZ9.99 -4.5        " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE -12 TO TEXT-8 (2:5) VARYING-8 (2:PART-LENGTH)
               GROUP-8 (3:5) NUMBER-8 (2:5) EDITED-8 (2:5).
           DISPLAY "LITERAL -12         " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE +7 TO TEXT-8 (2:5) VARYING-8 (2:PART-LENGTH)
               GROUP-8 (3:5) NUMBER-8 (2:5) EDITED-8 (2:5).
           DISPLAY "LITERAL +7          " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE -1234567 TO TEXT-8 (2:5) VARYING-8 (2:PART-LENGTH)
               GROUP-8 (3:5) NUMBER-8 (2:5) EDITED-8 (2:5).
           DISPLAY "LITERAL -1234567    " WITH NO ADVANCING.
           PERFORM SHOW-ALL.
           MOVE ALL "x" TO TEXT-8.
           MOVE -12 TO TEXT-8 (2:3).
           DISPLAY "LITERAL -12 (2:3)   [" TEXT-8 "]".
           MOVE ALL "x" TO TEXT-8.
           MOVE BINARY-153 TO TEXT-8.
           DISPLAY "WHOLE 9(4) BINARY   [" TEXT-8 "]".
           STOP RUN.
       CLEAR-ALL.
           MOVE ALL "x" TO TEXT-8 VARYING-8 GROUP-8 EDITED-8.
           MOVE 11111111 TO NUMBER-8.
       SHOW-ALL.
           DISPLAY " [" TEXT-8 "] [" VARYING-8 "] [" GROUP-8 "] ["
               NUMBER-8 "] [" EDITED-8 "]".
           PERFORM CLEAR-ALL.
