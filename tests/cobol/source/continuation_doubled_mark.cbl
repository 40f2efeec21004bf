       IDENTIFICATION DIVISION.
       PROGRAM-ID. CONTINUATION-DOUBLED-MARK.
      * A continuation line runs on from the last nonblank character
      * of the line before it: a literal closed there, in column 72
      * or before blanks, and a continuation line that begins with
      * its delimiter read as one text, the two delimiters doubled,
      * one delimiter character, and the literal goes on after them
      * as the continuation line has it. Each literal is shown
      * between brackets. cobc reads these forms otherwise (two
      * literals, an empty one, or an error in column 72): the
      * expected output is COBOL 85's.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 V-END PIC X(6) VALUE "ABC"
      -    "".
           COPY "continuation_doubled_mark.cpy".
       PROCEDURE DIVISION.
      * Closed before column 72.
           DISPLAY "[" "ABC"
      -    "" "]"
           DISPLAY "[" "ABC"
      -    """D" "]"
           DISPLAY "[" "ABC"
      -    """"
      -    """D" "]"
           DISPLAY "[" V-END "]"
           DISPLAY '[' 'ABC'
      -    '' ']'
           DISPLAY '[' 'ABC'
      -    '''D' ']'
           DISPLAY '[' 'ABC'
      -    ''''
      -    '''D' ']'
      * Comment and blank lines between.
           DISPLAY "[" "ABC"
      * A COMMENT

      -    """D" "]"
      * Closed in column 72.
           DISPLAY "["                                             "ABC"
      -    "" "]"
           DISPLAY "["                                             "ABC"
      -    """D" "]"
           DISPLAY "["                                             "ABC"
      -    """"
      -    """D" "]"
           DISPLAY '['                                             'ABC'
      -    '''D' ']'
      * Open at the end of its line, then closed before column 72.
           DISPLAY "[" "AB
      -    "C"
      -    """D" "]"
      * A literal that only the doubled delimiters hold.
           DISPLAY "[" ""
      -    "" "]"
           DISPLAY "[" M-END "|" M-MID "|" M-72 "]"
           STOP RUN.
