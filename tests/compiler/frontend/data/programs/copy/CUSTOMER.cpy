      * The customer record shared by the programs of the corpus.
       01  CUSTOMER-RECORD.
           05  CUSTOMER-NAME        PIC X(30).
           05  CUSTOMER-BALANCE     PIC S9(7)V99 COMP-3.
