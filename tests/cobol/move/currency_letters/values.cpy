      * The values each picture is shown with (CURRENCY-E, under
      * DECIMAL-POINT IS COMMA, writes them its own way).
       01 VALUES-SENT.
          05 FILLER     PIC S9(4)V99 VALUE 1234.
          05 FILLER     PIC S9(4)V99 VALUE -12.
          05 FILLER     PIC S9(4)V99 VALUE -3.5.
          05 FILLER     PIC S9(4)V99 VALUE 0.
       01 VALUE-TABLE REDEFINES VALUES-SENT.
          05 SENT       PIC S9(4)V99 OCCURS 4 INDEXED BY V.
