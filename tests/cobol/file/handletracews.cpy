      * The trace of a case of two handles of one file (handletrace.cpy).
       01 STEP           PIC X(8).
       01 STEP-NUM       PIC 99.
       01 HAS-NUM        PIC X VALUE "N".
       01 STEP-STATUS    PIC XX.
       01 STEP-HANDLE    PIC XX.
       01 TRACE          PIC X(200).
       01 TP             PIC 999 VALUE 1.
