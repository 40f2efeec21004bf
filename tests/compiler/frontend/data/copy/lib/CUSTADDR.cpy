           05  CR-ADDRESS.
               10  CR-CITY      PIC X(20).
