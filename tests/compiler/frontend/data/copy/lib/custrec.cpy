      * Customer record, shared by the customer programs.
       01  CR-CUSTOMER.
           05  CR-NAME          PIC X(30).
           COPY CUSTADDR.
