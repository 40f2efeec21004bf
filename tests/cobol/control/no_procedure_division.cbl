      * A program without a procedure division builds, runs, does
      * nothing and ends with status 0.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. NOPROC.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 GREETING PIC X(5) VALUE "HELLO".
