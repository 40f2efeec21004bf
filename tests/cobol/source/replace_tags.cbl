       IDENTIFICATION DIVISION.
       PROGRAM-ID. REPLACE-TAGS.
      * A tag inside a name (WS-:TAG:-STATUS, WS-(TAG)-P) is replaced
      * within the name: the replacement joins the text around it where
      * the tag joined it, at the start, in the middle and at the end of
      * a name, several times in one name, in a word continued on the
      * next line and in a word that begins or ends a line; by COPY ...
      * REPLACING and by REPLACE alike. Where a space or a line end
      * stood, the replacement stays apart: 'A' and the literal that
      * replaces KX are two literals. A tag inside a literal is no text
      * word and stays.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
           COPY "replace_tags.cpy" REPLACING ==:TAG:== BY ==SHOP-FILE==
                                             ==(TAG)== BY ==SHOP==.
           COPY "replace_tags.cpy" REPLACING ==:TAG:== BY ==INV==
                                             ==(TAG)== BY ==INV==.
      * The hyphens beside a tag belong to the words around it: WS- and
      * -STATUS are text words, so an operand for WS or STATUS alone
      * leaves the name as it is, and a partial word is looked for in
      * them. In WS:TAG:X, WS is a word of its own and is replaced.
           COPY "replace_tags.cpy" REPLACING ==:TAG:== BY ==ORD==
                                             ==(TAG)== BY ==ORD==
                                             ==WS== BY ==LS==
                                             ==STATUS== BY ==ST==.
           COPY "replace_tags.cpy" REPLACING ==:TAG:== BY ==PAY==
                                             ==(TAG)== BY ==PAY==
                                             TRAILING ==STATUS== BY
                                             ==STATE==.
       01 T-Q PIC X(3) VALUE "abc".
       PROCEDURE DIVISION.
           DISPLAY WS-SHOP-FILE-STATUS SHOP-FILE-FIRST WS-SHOP-FILE
                   SHOP-FILE-SHOP-FILE-X WS-SHOP-FILE-CONT
                   WS-SHOP-FILE-SPLIT WS-SHOP-P WSSHOP-FILEX.
           DISPLAY WS-INV-STATUS INV-FIRST WS-INV INV-INV-X
                   WS-INV-CONT WS-INV-SPLIT WS-INV-P WSINVX.
           DISPLAY WS-ORD-STATUS ORD-FIRST WS-ORD ORD-ORD-X
                   WS-ORD-CONT WS-ORD-SPLIT WS-ORD-P LSORDX.
           DISPLAY WS-PAY-STATE PAY-FIRST WS-PAY-P.
       REPLACE ==:T:== BY ==SHOP-FILE== ==:U:== BY ==INV==
               ==(Q)== BY ==Q== ==KX== BY =='B'==.
           DISPLAY WS-:T:-STATUS
               :T:-FIRST WS-:T:
           DISPLAY :T:-:T:-X :U:-:U:-X WS-:T:-CO
      -        NT WS-:
      -        T:-SPLIT.
           DISPLAY WS-:U:. DISPLAY "WS-:T:" T-(Q)(2:1) T-(Q)(1:2).
           DISPLAY 'A' KX.
           DISPLAY 'A'
               KX.
       REPLACE OFF.
           STOP RUN.
