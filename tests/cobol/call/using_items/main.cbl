       IDENTIFICATION DIVISION.
       PROGRAM-ID. USING-ITEMS.
      * The items a program receives are level 01 and 77 records of its
      * own LINKAGE SECTION, each named once: BY REFERENCE (OPTIONAL
      * too), the caller's own bytes; BY VALUE, a binary or index item
      * that arrives as an integer and stays the called program's. ENTRY
      * takes its own USING list, in a separate program and in a nested
      * one; a nested program's own record may have the name of a GLOBAL
      * record of the program that contains it; and a main program's
      * ENTRY ... USING, which no program calls, is translated as any
      * other.
      * Kept difference: cobc 3.1.2 refuses ENTRY in a nested program,
      * and without it stops with SIGSEGV at the first use of L-SHORT,
      * an item only the ENTRY of TAKER receives; the lines from
      * TAKE-GROUP on are what the rules of ENTRY give.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 TEXT-A         PIC X(6) VALUE "ALPHA".
       01 NUMBER-B       PIC 9(4) VALUE 12.
       01 COUNT-C        BINARY-LONG VALUE 7.
       01 INDEX-D        USAGE INDEX.
       01 GROUP-E.
          05 E-WORD      PIC X(3) VALUE "ONE".
          05 E-NUMBER    PIC 9(3) VALUE 2.
       01 SHORT-F        PIC S9(4) COMP VALUE -5.
       01 PROGRAM-NAME   PIC X(8) VALUE "TAKER".
       01 SHOWN          PIC -(6)9.
       LINKAGE SECTION.
       01 NEVER-PASSED   PIC X(4).
       PROCEDURE DIVISION.
           SET INDEX-D TO 3
           CALL "TAKER" USING TEXT-A NUMBER-B BY VALUE COUNT-C
               INDEX-D BY REFERENCE GROUP-E
           MOVE COUNT-C TO SHOWN
           DISPLAY "CALLER " TEXT-A " " NUMBER-B " " GROUP-E
               " COUNT " SHOWN
           CALL PROGRAM-NAME USING TEXT-A NUMBER-B BY VALUE COUNT-C
               INDEX-D BY REFERENCE GROUP-E
           DISPLAY "CALLER " TEXT-A " " NUMBER-B " " GROUP-E
           CALL "TAKE-GROUP" USING GROUP-E BY VALUE SHORT-F
           DISPLAY "CALLER " GROUP-E
           CALL "NESTED-TAKER" USING TEXT-A NUMBER-B
           DISPLAY "CALLER " TEXT-A " " NUMBER-B
           CALL "NESTED-ENTRY" USING BY VALUE SHORT-F
           STOP RUN.
           ENTRY "MAIN-ENTRY" USING NEVER-PASSED.
           DISPLAY "NEVER " NEVER-PASSED
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTED-TAKER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N-SHOWN        PIC -(6)9.
       LINKAGE SECTION.
       01 N-TEXT         PIC X(6).
       77 N-NUMBER       PIC 9(4).
       01 N-SHORT        PIC S9(4) COMP.
       PROCEDURE DIVISION USING N-TEXT
           BY REFERENCE OPTIONAL N-NUMBER.
           DISPLAY "NESTED " N-TEXT " " N-NUMBER
           MOVE 99 TO N-NUMBER
           MOVE "NESTED" TO N-TEXT
           GOBACK.
           ENTRY "NESTED-ENTRY" USING BY VALUE N-SHORT.
           MOVE N-SHORT TO N-SHOWN
           DISPLAY "NESTED ENTRY " N-SHOWN
           GOBACK.
       END PROGRAM NESTED-TAKER.
       END PROGRAM USING-ITEMS.
