        IDENTIFICATION DIVISION.
        PROGRAM-ID. CONTINUATION-BETWEEN.
      * A continuation line (hyphen in column 7) continues the last
      * nonblank character of the line before it, whatever comment
      * lines and blank lines stand between: a literal, a number and
      * a word are continued across each kind of such line.
        DATA DIVISION.
        WORKING-STORAGE SECTION.
        01 L-BLANK PIC X(60) VALUE "BLANK

      -    "-CONTINUED".
        01 N-BLANK PIC 9(7) VALUE 123

      -    4567.
        01 L-SPACES PIC X(60) VALUE "SPACES
                                        
      -    "-CONTINUED".
        01 N-SPACES PIC 9(7) VALUE 123
                                        
      -    4567.
        01 L-IDENT PIC X(60) VALUE "IDENT
                                                                        IDENTIFY
      -    "-CONTINUED".
        01 N-IDENT PIC 9(7) VALUE 123
                                                                        IDENTIFY
      -    4567.
        01 L-SEQNO PIC X(60) VALUE "SEQNO
001234
      -    "-CONTINUED".
        01 N-SEQNO PIC 9(7) VALUE 123
001234
      -    4567.
        01 L-SLASH PIC X(60) VALUE "SLASH
      / NEW PAGE
      -    "-CONTINUED".
        01 N-SLASH PIC 9(7) VALUE 123
      / NEW PAGE
      -    4567.
        01 L-DEBUG PIC X(60) VALUE "DEBUG
      D    DISPLAY "NOT COMPILED"
      -    "-CONTINUED".
        01 N-DEBUG PIC 9(7) VALUE 123
      D    DISPLAY "NOT COMPILED"
      -    4567.
        01 L-STAR PIC X(60) VALUE "STAR
      * A COMMENT
      -    "-CONTINUED".
        01 N-STAR PIC 9(7) VALUE 123
      * A COMMENT
      -    4567.
        01 L-MIXED PIC X(60) VALUE "MIXED

      * A COMMENT
    
      /
      D    DISPLAY "NOT COMPILED"
      -    "-CONTINUED".
        01 N-MIXED PIC 9(7) VALUE 123

      * A COMMENT
    
      /
      D    DISPLAY "NOT COMPILED"
      -    4567.
        PROCEDURE DIVISION.
            DISP

      -    LAY "BLANK: [" L-BLANK "] " N-BLANK.
            DISP
                                        
      -    LAY "SPACES: [" L-SPACES "] " N-SPACES.
            DISP
                                                                        IDENTIFY
      -    LAY "IDENT: [" L-IDENT "] " N-IDENT.
            DISP
001234
      -    LAY "SEQNO: [" L-SEQNO "] " N-SEQNO.
            DISP
      / NEW PAGE
      -    LAY "SLASH: [" L-SLASH "] " N-SLASH.
            DISP
      D    DISPLAY "NOT COMPILED"
      -    LAY "DEBUG: [" L-DEBUG "] " N-DEBUG.
            DISP
      * A COMMENT
      -    LAY "STAR: [" L-STAR "] " N-STAR.
            DISP

      * A COMMENT
    
      /
      D    DISPLAY "NOT COMPILED"
      -    LAY "MIXED: [" L-MIXED "] " N-MIXED.
            STOP RUN.
