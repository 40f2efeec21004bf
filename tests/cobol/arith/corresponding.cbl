      * RECORD: |0102030405060770|
      * EXPECT: |0807030913060991|
      * ADD and SUBTRACT CORRESPONDING, with ROUNDED and ON SIZE ERROR:
      * FILLER, tables and unmatched names take no part.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CORRS.
       DATA DIVISION.
       LINKAGE SECTION.
       01 REC.
          05 IN-G.
             10 A    PIC 99.
             10 B    PIC 99.
             10 FILLER PIC 99.
             10 C    PIC 99.
          05 OUT-G.
             10 C    PIC 99.
             10 X    PIC 99.
             10 A    PIC 99.
             10 B    PIC 9.
          05 ERRS    PIC 9.
       PROCEDURE DIVISION USING REC.
           ADD CORRESPONDING IN-G TO OUT-G.
           ADD CORRESPONDING IN-G TO OUT-G ON SIZE ERROR
               ADD 1 TO ERRS.
           SUBTRACT CORRESPONDING OUT-G FROM IN-G ROUNDED.
           GOBACK.
