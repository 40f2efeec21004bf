       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTED-LINKAGE.
      * A nested program reaches the GLOBAL EXTERNAL item and the
      * GLOBAL LINKAGE item of the programs that contain it: the same
      * bytes, so what it stores the caller sees.
      * Kept difference: cobc 3.1.2 does not compile the GLOBAL item of
      * a LINKAGE SECTION (its C code names an undeclared base); the
      * expected output is what the rules of nested programs give.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SHARED-EXT IS EXTERNAL IS GLOBAL PIC X(8).
       01 ARG PIC X(6) VALUE "ARGVAL".
       PROCEDURE DIVISION.
           MOVE "EXTERNAL" TO SHARED-EXT
           CALL "OUTER" USING ARG
           DISPLAY "ARG " ARG " EXT " SHARED-EXT
           CALL "OUTER" USING ARG
           DISPLAY "ARG " ARG " EXT " SHARED-EXT
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. OUTER.
       DATA DIVISION.
       LINKAGE SECTION.
       01 PARM IS GLOBAL PIC X(6).
       PROCEDURE DIVISION USING PARM.
           CALL "INNER"
           GOBACK.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. INNER.
       PROCEDURE DIVISION.
           DISPLAY "INNER SEES " PARM " AND " SHARED-EXT
           MOVE "CHANGD" TO PARM
           MOVE "INNERSET" TO SHARED-EXT
           GOBACK.
       END PROGRAM INNER.
       END PROGRAM OUTER.
       END PROGRAM NESTED-LINKAGE.
