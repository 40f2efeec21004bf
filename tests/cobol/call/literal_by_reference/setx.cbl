       IDENTIFICATION DIVISION.
       PROGRAM-ID. SETX.
      * Shows its parameters and changes them.
       DATA DIVISION.
       LINKAGE SECTION.
       01 L-X PIC XX.
       PROCEDURE DIVISION USING L-X.
           DISPLAY "SETX GOT " L-X
           MOVE "QQ" TO L-X
           GOBACK.
       END PROGRAM SETX.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SET1.
       DATA DIVISION.
       LINKAGE SECTION.
       01 L-1 PIC X.
       PROCEDURE DIVISION USING L-1.
           DISPLAY "SET1 GOT " L-1
           MOVE "Q" TO L-1
           GOBACK.
       END PROGRAM SET1.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SET2.
       DATA DIVISION.
       LINKAGE SECTION.
       01 L-A PIC XX.
       01 L-B PIC XX.
       PROCEDURE DIVISION USING L-A L-B.
           DISPLAY "SET2 GOT " L-A " " L-B
           MOVE "QQ" TO L-A L-B
           GOBACK.
       END PROGRAM SET2.
