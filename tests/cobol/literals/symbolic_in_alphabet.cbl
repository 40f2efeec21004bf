       IDENTIFICATION DIVISION.
       PROGRAM-ID. SYMBOLIC-IN-ALPHABET.
      * SYMBOLIC CHARACTERS ... IN alphabet-name counts the ordinals in
      * that alphabet: in a literal list the characters take positions
      * in the order written (ALSO shares one, THRU gives one each, a
      * numeric literal is the native character of that ordinal) and
      * the characters not written follow in native order; EBCDIC counts
      * EBCDIC codes. Without IN the ordinal is the native one.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           ALPHABET EBC IS EBCDIC
           ALPHABET ASCII-SET IS STANDARD-1
           ALPHABET NUMS IS 66 THRU 70
           ALPHABET BACKWARDS IS "Z" "Y" ALSO "y" "X" "QRS" "a" THRU "c"
           SYMBOLIC CHARACTERS NATIVE-A IS 66
           SYMBOLIC CHARACTERS B-Z B-Y B-X B-Q B-R B-S B-A B-C
               ARE 1 2 3 4 5 6 7 9 IN BACKWARDS
           SYMBOLIC CHARACTERS B-FIRST-UNLISTED IS 10
               B-LAST IS 256 IN BACKWARDS
           SYMBOLIC CHARACTERS E-A E-ZERO E-SPACE IS 194 241 65 IN EBC
           SYMBOLIC CHARACTERS N-C IS 3 IN NUMS
           SYMBOLIC CHARACTERS S-A IS 66 IN ASCII-SET.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  SHOWN       PIC X(16).
       01  ONE         PIC X.
       01  ORDINAL     PIC 999.
       PROCEDURE DIVISION.
           STRING NATIVE-A B-Z B-Y B-X B-Q B-R B-S B-A B-C "|"
               E-A E-ZERO E-SPACE "|" N-C S-A
               DELIMITED BY SIZE INTO SHOWN
           DISPLAY SHOWN
           MOVE B-FIRST-UNLISTED TO ONE
           MOVE FUNCTION ORD(ONE) TO ORDINAL
           DISPLAY ORDINAL
           MOVE B-LAST TO ONE
           MOVE FUNCTION ORD(ONE) TO ORDINAL
           DISPLAY ORDINAL
           STOP RUN.
