       IDENTIFICATION DIVISION.
       PROGRAM-ID. NUMTOAE.
      * A number into an alphanumeric-edited item sends its unsigned
      * integer digits, the P positions as zeros, as into an
      * alphanumeric item; never its stored bytes or its sign.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SCALED PIC S9P(17) SIGN LEADING SEPARATE.
       01 NEG-ITEM PIC S9(5) VALUE -12345.
       01 TRAILING-ITEM PIC S9(3) SIGN TRAILING SEPARATE VALUE -7.
       01 BINARY-ITEM PIC S9(4) COMP VALUE -42.
       01 PACKED-ITEM PIC 9(5) PACKED-DECIMAL VALUE 678.
       01 UNSIGNED-ITEM PIC 9(4) VALUE 1234.
       01 AE-LONG PIC XBXXX/XXX/XXX/XXX/XXXBXX.
       01 AE-SHORT PIC XX/XX/XX.
       01 AE-CUT PIC X/X.
       PROCEDURE DIVISION.
       P1.
           MOVE 100000000000000000 TO SCALED.
           MOVE SCALED TO AE-LONG.
           DISPLAY "[" AE-LONG "]".
           MOVE NEG-ITEM TO AE-SHORT.
           DISPLAY "[" AE-SHORT "]".
           MOVE TRAILING-ITEM TO AE-SHORT.
           DISPLAY "[" AE-SHORT "]".
           MOVE BINARY-ITEM TO AE-SHORT.
           DISPLAY "[" AE-SHORT "]".
           MOVE PACKED-ITEM TO AE-SHORT.
           DISPLAY "[" AE-SHORT "]".
           MOVE UNSIGNED-ITEM TO AE-SHORT.
           DISPLAY "[" AE-SHORT "]".
           MOVE NEG-ITEM TO AE-CUT.
           DISPLAY "[" AE-CUT "]".
           MOVE -77 TO AE-SHORT.
           DISPLAY "[" AE-SHORT "]".
           STOP RUN.
