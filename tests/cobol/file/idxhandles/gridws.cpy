      * The open mode of one handle and its FILE STATUS.
       01 HX-MODE PIC X.
       01 HX-STATUS PIC XX.
