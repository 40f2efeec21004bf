      * Their records, and the items that show a file byte by byte.
       FD LINE-FILE.
       01 LINE-REC PIC X(4).
       FD EMPTY-FILE.
       01 EMPTY-REC PIC X(4).
       FD BYTE-FILE.
       01 ONE-BYTE PIC X.
       WORKING-STORAGE SECTION.
       01 FS          PIC XX.
       01 BYTE-STATUS PIC XX.
       01 BYTE-NAME   PIC X(12).
       01 SHOWN       PIC X(70).
       01 SHOWN-AT    PIC 99.
