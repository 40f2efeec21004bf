       IDENTIFICATION DIVISION.
       PROGRAM-ID. CONTINUATION-DOUBLED-MARK.
      * A continuation line runs on from the last nonblank character
      * of the line before it: a literal closed before blanks and a
      * continuation line that begins with its delimiter read as one
      * text, the two delimiters doubled, one delimiter character,
      * and the literal goes on after them as the continuation line
      * has it. A delimiter in column 72 may also be the first of a
      * pair that the continuation line completes after reopening
      * the literal. Each literal is shown between brackets. cobc
      * reads those in column 72 so, and the ones closed before column
      * 72 otherwise (two literals, or an empty one): the expected
      * output is COBOL 85's.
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
      * Open at the end of its line, then closed before column 72.
           DISPLAY "[" "AB
      -    "C"
      -    """D" "]"
      * A literal that only the doubled delimiters hold.
           DISPLAY "[" ""
      -    "" "]"
      * In column 72: the pair completed after the reopening mark.
           DISPLAY "["                                             "ABC"
      -    ""D" "]"
           DISPLAY "["                                             "ABC"
      -    """"D" "]"
           DISPLAY '['                                             'ABC'
      -    ''D' ']'
      * The pair completed, the literal open to column 72.
           DISPLAY "["                                             "ABC"
      -    ""
      -    "D" "]"
           DISPLAY "[" M-END "|" M-MID "|" M-72 "]"
           STOP RUN.
