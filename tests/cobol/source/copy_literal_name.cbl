      * OPTIONS: -x cpy
       IDENTIFICATION DIVISION.
       PROGRAM-ID. COPY-LITERAL-NAME.
      * With -x cpy a literal that names the member's file whole is
      * found as written before the extension is added: one that ends
      * with the extension already, one with another extension, and
      * one without any when a file of that name is there (taken before
      * the file of the name and the extension). A word gets the
      * extension as before, and so does a literal naming no file.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
           COPY "copy_literal_name_data.cpy".
       PROCEDURE DIVISION.
           DISPLAY WS-FROM
           COPY "copy_literal_name_text.txt".
           COPY "copy_literal_name_both".
           COPY copy_literal_name_word.
           COPY "copy_literal_name_word".
           STOP RUN.
