       IDENTIFICATION DIVISION.
       PROGRAM-ID. STOPFIGURATIVE.
      * STOP with a figurative constant shows its one character (ZERO
      * as the number 0) and waits for a line of input, like STOP
      * with a literal.
       PROCEDURE DIVISION.
       P1.
           DISPLAY "BEFORE".
           STOP QUOTE.
           STOP ZERO.
           STOP SPACE.
           STOP ZEROS.
           STOP 123456789987654321.
           STOP -3.50.
           STOP "A""B".
           DISPLAY "AFTER".
           STOP RUN.
