       IDENTIFICATION DIVISION.
       PROGRAM-ID. SUB.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 W-C PIC 9(3).
       LINKAGE SECTION.
       01 L-A PIC 9(3).
       01 L-B PIC X(5).
       01 L-C BINARY-LONG.
       PROCEDURE DIVISION USING L-A L-B BY VALUE L-C.
           MOVE L-C TO W-C
           DISPLAY "IN SUB " L-A " " L-B " " W-C
           ADD 1 TO L-A
           MOVE "XXXXX" TO L-B
           GOBACK.
