      * The FILE STATUS of one handle.
       01 DX-STATUS PIC XX.
