       IDENTIFICATION DIVISION.
       PROGRAM-ID. REPLACE-APART.
      * Matching and replacement work on whole text words, and a
      * period ends the word before it: what replaces the period stays
      * a text word of its own, apart from that word although no
      * separator stood between them ('A'. and KX. with the period
      * replaced), in COPY ... REPLACING and in REPLACE alike. A tag
      * inside a name joins its replacement (replace_tags). cobc glues
      * them ('A''B' is one literal to it, KXKY an undefined name, X'41'
      * a hexadecimal literal): the expected output is not cobc's.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 KX PIC X VALUE "X".
       01 KY PIC X VALUE "Y".
       01 X PIC X VALUE "Z".
       PROCEDURE DIVISION.
           COPY "replace_apart_a.cpy" REPLACING ==.== BY =='B' .==.
           COPY "replace_apart_k.cpy" REPLACING ==.== BY ==KY .==.
       REPLACE ==.== BY =='41' .==.
           DISPLAY KX X.
       REPLACE ==.== BY =="C" .==.
           DISPLAY 'A'.
       REPLACE OFF.
           STOP RUN.
