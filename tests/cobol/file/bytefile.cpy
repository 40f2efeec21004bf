      * The file that shows another byte by byte (lsbytes.cpy) and the
      * items it needs: the last FD of the file section, then the
      * start of working storage.
       FD BYTE-FILE.
       01 ONE-BYTE PIC X.
       WORKING-STORAGE SECTION.
       01 FS          PIC XX.
       01 BYTE-STATUS PIC XX.
       01 BYTE-NAME   PIC X(12).
       01 SHOWN       PIC X(150).
       01 SHOWN-AT    PIC 999.
