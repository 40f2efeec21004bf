      * Their records, and the items that show a file byte by byte.
       FD LINE-FILE.
       01 LINE-REC PIC X(4).
       FD EMPTY-FILE.
       01 EMPTY-REC PIC X(4).
       COPY "bytefile.cpy".
