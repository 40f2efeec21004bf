       IDENTIFICATION DIVISION.
       PROGRAM-ID. JUSTIFIED-AND-SIGNS.
      * A JUSTIFIED RIGHT receiver gets the characters a reference
      * modification selects at its right end, blank before them or cut
      * on the left, as it does with any other sender; fixed and
      * variable positions alike. A separate sign is valid as "+" or "-"
      * only: a space or any other character there makes the item not
      * NUMERIC, leading and trailing alike.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SENDER       PIC X(10) VALUE "ABCDEFGHIJ".
       01 DIGITS-SENT  PIC 9(6) VALUE 123456.
       01 GROUP-SENT.
          05 FILLER    PIC X(3) VALUE "KLM".
          05 FILLER    PIC 9(3) VALUE 789.
       01 RIGHT-6      PIC X(6) JUSTIFIED RIGHT.
       01 RIGHT-2      PIC X(2) JUST.
       01 LETTERS-6    PIC A(6) JUSTIFIED RIGHT.
       01 LEFT-6       PIC X(6).
       01 START-AT     PIC 99 VALUE 3.
       01 HOW-MANY     PIC 99 VALUE 2.
       01 SIGNED-BEFORE PIC S999 SIGN LEADING SEPARATE.
       01 LEADING-TEXT REDEFINES SIGNED-BEFORE PIC X(4).
       01 SIGNED-AFTER PIC S999 SIGN TRAILING SEPARATE.
       01 TRAILING-TEXT REDEFINES SIGNED-AFTER PIC X(4).
       01 SIGN-IMAGES.
          05 FILLER    PIC X(4) VALUE "+123".
          05 FILLER    PIC X(4) VALUE "-123".
          05 FILLER    PIC X(4) VALUE " 123".
          05 FILLER    PIC X(4) VALUE "*123".
          05 FILLER    PIC X(4) VALUE "0123".
          05 FILLER    PIC X(4) VALUE "+ 23".
          05 FILLER    PIC X(4) VALUE "+12C".
       01 FILLER REDEFINES SIGN-IMAGES.
          05 LEADING-IMAGE PIC X(4) OCCURS 7 TIMES.
       01 TRAILING-IMAGES.
          05 FILLER    PIC X(4) VALUE "123+".
          05 FILLER    PIC X(4) VALUE "123-".
          05 FILLER    PIC X(4) VALUE "123 ".
          05 FILLER    PIC X(4) VALUE "123*".
          05 FILLER    PIC X(4) VALUE "1230".
          05 FILLER    PIC X(4) VALUE "12 +".
          05 FILLER    PIC X(4) VALUE "-12-".
       01 FILLER REDEFINES TRAILING-IMAGES.
          05 TRAILING-IMAGE PIC X(4) OCCURS 7 TIMES.
       01 I            PIC 9.
       PROCEDURE DIVISION.
           MOVE SENDER (3:2) TO RIGHT-6.
           DISPLAY "(3:2)          [" RIGHT-6 "]".
           MOVE SENDER (START-AT:HOW-MANY) TO RIGHT-6.
           DISPLAY "(P:L)          [" RIGHT-6 "]".
           MOVE SENDER (START-AT:) TO RIGHT-6.
           DISPLAY "(P:)           [" RIGHT-6 "]".
           MOVE SENDER (2:6) TO RIGHT-6.
           DISPLAY "(2:6)          [" RIGHT-6 "]".
           MOVE SENDER (3:5) TO RIGHT-2.
           DISPLAY "(3:5) INTO 2   [" RIGHT-2 "]".
           MOVE SENDER (START-AT:HOW-MANY + 3) TO RIGHT-2.
           DISPLAY "(P:L+3) INTO 2 [" RIGHT-2 "]".
           MOVE SENDER (4:3) TO LETTERS-6.
           DISPLAY "ALPHABETIC     [" LETTERS-6 "]".
           MOVE DIGITS-SENT (2:3) TO RIGHT-6.
           DISPLAY "NUMERIC (2:3)  [" RIGHT-6 "]".
           MOVE GROUP-SENT (3:2) TO RIGHT-6.
           DISPLAY "GROUP (3:2)    [" RIGHT-6 "]".
      * A receiver without JUSTIFIED stays left-aligned.
           MOVE SENDER (3:2) TO LEFT-6.
           DISPLAY "NOT JUSTIFIED  [" LEFT-6 "]".
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 7
               MOVE LEADING-IMAGE (I) TO LEADING-TEXT
               IF SIGNED-BEFORE IS NUMERIC
                   DISPLAY "LEADING  [" LEADING-TEXT "] NUMERIC"
               ELSE
                   DISPLAY "LEADING  [" LEADING-TEXT "] NOT NUMERIC"
               END-IF
           END-PERFORM.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 7
               MOVE TRAILING-IMAGE (I) TO TRAILING-TEXT
               IF SIGNED-AFTER IS NOT NUMERIC
                   DISPLAY "TRAILING [" TRAILING-TEXT "] NOT NUMERIC"
               ELSE
                   DISPLAY "TRAILING [" TRAILING-TEXT "] NUMERIC"
               END-IF
           END-PERFORM.
           STOP RUN.
