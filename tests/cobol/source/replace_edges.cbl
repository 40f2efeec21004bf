       IDENTIFICATION DIVISION.
       PROGRAM-ID. REPLACE-EDGES.
      * REPLACE applies to the text as it stands once every COPY
      * statement is processed: 'X' KA is matched where the text runs
      * from the program into a member, from a member into the program
      * and from one member into the next, and where COPY ... REPLACING
      * made KA of KB; 'X' KB stays as it is. cobc does not build this
      * program (it reports an invalid symbol '#' in the member), so the
      * expected output is not cobc's.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 KA PIC X VALUE "A".
       01 KB PIC X VALUE "B".
       PROCEDURE DIVISION.
       REPLACE =='X' KA== BY =='Y'==.
           DISPLAY 'X'
           COPY "replace_edges_ka.cpy".
           COPY "replace_edges_x.cpy".
               KA.
           COPY "replace_edges_x.cpy".
           COPY "replace_edges_ka.cpy".
           COPY "replace_edges_x.cpy".
           COPY "replace_edges_kb.cpy" REPLACING ==KB== BY ==KA==.
           COPY "replace_edges_x.cpy".
           COPY "replace_edges_kb.cpy".
       REPLACE OFF.
           COPY "replace_edges_x.cpy".
           COPY "replace_edges_ka.cpy".
           STOP RUN.
