       IDENTIFICATION DIVISION.
       PROGRAM-ID. DISPLAY-LITERALS.
      * Literals and figurative constants on the console: several
      * operands make one line, NO ADVANCING continues the line.
       PROCEDURE DIVISION.
           DISPLAY "A" "B" WITH NO ADVANCING.
           DISPLAY "C".
           DISPLAY 42 " " -7.5 " " 1200.
           DISPLAY X"41" X"42".
           DISPLAY "It's " 'say "hi"'.
           DISPLAY "It""s".
           DISPLAY SPACE "|" ZERO "|" QUOTE "|" ALL "*" "|".
           DISPLAY "no line end" WITH NO ADVANCING.
           DISPLAY " ".
           DISPLAY "last".
           STOP RUN.
