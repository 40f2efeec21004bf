       IDENTIFICATION DIVISION.
       PROGRAM-ID. SETN.
      * Shows its parameter and changes it, also at its ENTRY point.
       DATA DIVISION.
       LINKAGE SECTION.
       01 L-N PIC 9.
       PROCEDURE DIVISION USING L-N.
           DISPLAY "SETN GOT " L-N
           ADD 1 TO L-N
           GOBACK.
           ENTRY "ENTN" USING L-N.
           DISPLAY "ENTN GOT " L-N
           ADD 2 TO L-N
           GOBACK.
       END PROGRAM SETN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. NEXTN.
      * Returns its parameter plus one, and changes the parameter.
       DATA DIVISION.
       LINKAGE SECTION.
       01 L-N PIC 9.
       01 L-NEXT PIC S9(4) COMP.
       PROCEDURE DIVISION USING L-N RETURNING L-NEXT.
           DISPLAY "NEXTN GOT " L-N
           COMPUTE L-NEXT = L-N + 1
           MOVE 0 TO L-N
           GOBACK.
       END PROGRAM NEXTN.
