       IDENTIFICATION DIVISION.
       PROGRAM-ID. CURRENCY-LETTERS.
      * Edited items with a currency letter moved back to a signed
      * numeric item and read by NUMVAL-C: the letter is an editing
      * character wherever it stands, no digit and no sign, though K, E
      * and G are also the codes of overpunched digits with a sign.
      * This program uses K; CURRENCY-E (E, with DECIMAL-POINT IS
      * COMMA) and CURRENCY-G follow.
      * Kept differences from cobc 3.1.2, which gets these wrong with
      * "$" as well: it edits a fixed sign in front of the currency
      * symbol wrongly (+KKK99 and +K999 of -12 show "+", -KKK99 of
      * 1234 shows "-", +K999 of 1234 loses the K), reads a DB item
      * back as positive, and its NUMVAL-C drops CR and DB. It
      * refuses KKKKK.KK- and EEEE,EE-, floating strings through the
      * decimal point, which COBOL 85 allows when every digit position
      * floats, and the currency sign E, which COBOL 85 allows (E is no
      * picture character there); the other lines of CURRENCY-E are
      * cobc's with F for E.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           CURRENCY SIGN IS "K".
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "values.cpy".
       01 SENT-SHOWN   PIC -(4)9.99.
       01 EDITED.
      *   Floating currency and a sign at either end.
          05 E-01       PIC KKK99+.
          05 E-02       PIC KKK99-.
          05 E-03       PIC +KKK99.
          05 E-04       PIC -KKK99.
          05 E-05       PIC KKK99CR.
          05 E-06       PIC KKK99DB.
          05 E-07       PIC KKK99.
      *   Floating with insertions, and through the point.
          05 E-08       PIC KK,KK9.99-.
          05 E-09       PIC KKKBKK9+.
          05 E-10       PIC KKKKK.KK-.
      *   A fixed currency letter.
          05 E-11       PIC K999+.
          05 E-12       PIC +K999.
          05 E-13       PIC K**9.99CR.
          05 E-14       PIC KZZ9.99DB.
       COPY "lineitems.cpy".
       01 RECEIVED-SHOWN  PIC +9(5).99.
       01 FROM-TEXT-SHOWN PIC +9(5).99.
       PROCEDURE DIVISION.
           PERFORM SHOW-VALUE VARYING V FROM 1 BY 1 UNTIL V > 4.
           CALL "CURRENCY-E".
           CALL "CURRENCY-G".
           STOP RUN.

       SHOW-VALUE.
           MOVE SENT (V) TO SENT-SHOWN.
           DISPLAY "value " SENT-SHOWN.
           MOVE SENT (V) TO E-01 E-02 E-03 E-04 E-05 E-06 E-07 E-08 E-09
               E-10 E-11 E-12 E-13 E-14.
           MOVE "KKK99+" TO PICTURE-TEXT.
           MOVE E-01 TO EDITED-TEXT RECEIVED.
           COMPUTE FROM-TEXT = FUNCTION NUMVAL-C(E-01).
           PERFORM SHOW-BOTH.
           MOVE "KKK99-" TO PICTURE-TEXT.
           MOVE E-02 TO EDITED-TEXT RECEIVED.
           COMPUTE FROM-TEXT = FUNCTION NUMVAL-C(E-02).
           PERFORM SHOW-BOTH.
           MOVE "+KKK99" TO PICTURE-TEXT.
           MOVE E-03 TO EDITED-TEXT RECEIVED.
           COMPUTE FROM-TEXT = FUNCTION NUMVAL-C(E-03).
           PERFORM SHOW-BOTH.
           MOVE "-KKK99" TO PICTURE-TEXT.
           MOVE E-04 TO EDITED-TEXT RECEIVED.
           COMPUTE FROM-TEXT = FUNCTION NUMVAL-C(E-04).
           PERFORM SHOW-BOTH.
           MOVE "KKK99CR" TO PICTURE-TEXT.
           MOVE E-05 TO EDITED-TEXT RECEIVED.
           COMPUTE FROM-TEXT = FUNCTION NUMVAL-C(E-05).
           PERFORM SHOW-BOTH.
           MOVE "KKK99DB" TO PICTURE-TEXT.
           MOVE E-06 TO EDITED-TEXT RECEIVED.
           COMPUTE FROM-TEXT = FUNCTION NUMVAL-C(E-06).
           PERFORM SHOW-BOTH.
           MOVE "KKK99" TO PICTURE-TEXT.
           MOVE E-07 TO EDITED-TEXT RECEIVED.
           COMPUTE FROM-TEXT = FUNCTION NUMVAL-C(E-07).
           PERFORM SHOW-BOTH.
           MOVE "KK,KK9.99-" TO PICTURE-TEXT.
           MOVE E-08 TO EDITED-TEXT RECEIVED.
           COMPUTE FROM-TEXT = FUNCTION NUMVAL-C(E-08).
           PERFORM SHOW-BOTH.
           MOVE "KKKBKK9+" TO PICTURE-TEXT.
           MOVE E-09 TO EDITED-TEXT RECEIVED.
           PERFORM SHOW-MOVED.
           MOVE "KKKKK.KK-" TO PICTURE-TEXT.
           MOVE E-10 TO EDITED-TEXT RECEIVED.
           COMPUTE FROM-TEXT = FUNCTION NUMVAL-C(E-10).
           PERFORM SHOW-BOTH.
           MOVE "K999+" TO PICTURE-TEXT.
           MOVE E-11 TO EDITED-TEXT RECEIVED.
           COMPUTE FROM-TEXT = FUNCTION NUMVAL-C(E-11).
           PERFORM SHOW-BOTH.
           MOVE "+K999" TO PICTURE-TEXT.
           MOVE E-12 TO EDITED-TEXT RECEIVED.
           COMPUTE FROM-TEXT = FUNCTION NUMVAL-C(E-12).
           PERFORM SHOW-BOTH.
           MOVE "K**9.99CR" TO PICTURE-TEXT.
           MOVE E-13 TO EDITED-TEXT RECEIVED.
           PERFORM SHOW-MOVED.
           MOVE "KZZ9.99DB" TO PICTURE-TEXT.
           MOVE E-14 TO EDITED-TEXT RECEIVED.
           COMPUTE FROM-TEXT = FUNCTION NUMVAL-C(E-14).
           PERFORM SHOW-BOTH.

           COPY "showline.cpy".
