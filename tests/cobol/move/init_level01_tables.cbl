      * OPTIONS: -i
      * Under -i a table described at level 01 or 77 is filled with
      * spaces in every occurrence, as the same table under a group is;
      * VALUE clauses in it are then stored in each occurrence. A record
      * that redefines such a table, and a count that is set later (OCCURS
      * DEPENDING ON), take the same bytes. The contained INITIAL program's
      * table is filled again on each call, while the containing
      * program's GLOBAL tables keep what it stored.
      * cobc fills only the first occurrence of such a table (the others
      * hold NUL bytes): the expected output is cobc's for the same
      * tables described under groups, but for the EXTERNAL table E, which
      * -i fills too when this program creates its block (cobc leaves it
      * NUL bytes).
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INIT-LEVEL01-TABLES.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  T OCCURS 3 GLOBAL.
           05  TA PIC X(2).
           05  TB PIC X.
       77  U OCCURS 3 PIC XX GLOBAL.
       01  V OCCURS 2 PIC X(3) VALUE "abc".
       01  W OCCURS 2.
           05  WA PIC X VALUE "w".
           05  WB PIC XX.
       01  M OCCURS 2.
           05  MI OCCURS 3.
               10  MA PIC X.
               10  MB PIC XX VALUE "bb".
       01  R REDEFINES M PIC X(18).
       01  N PIC 9 VALUE 2.
       01  D OCCURS 1 TO 4 DEPENDING ON N PIC XX.
       01  E OCCURS 3 PIC X(2) EXTERNAL.
       01  X OCCURS 3 INDEXED BY XI.
           05  XA PIC X.
               88  XA-Y VALUE "y".
           05  XB REDEFINES XA PIC X.
       PROCEDURE DIVISION.
           DISPLAY "T [" T(1) T(2) T(3) "]".
           DISPLAY "U [" U(1) U(2) U(3) "]".
           DISPLAY "V [" V(1) V(2) "]".
           DISPLAY "W [" W(1) W(2) "]".
           DISPLAY "R [" R "]".
           MOVE 4 TO N.
           DISPLAY "D [" D(3) D(4) "]".
           DISPLAY "E [" E(1) E(2) E(3) "]".
           SET XI TO 3.
           DISPLAY "X [" X(1) X(2) X(XI) "]".
           IF XA-Y(2) DISPLAY "XA-Y" ELSE DISPLAY "NOT XA-Y".
           CALL "FILL-AGAIN".
           CALL "FILL-AGAIN".
           DISPLAY "T [" T(1) T(2) T(3) "] U [" U(1) U(2) U(3) "]".
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. FILL-AGAIN INITIAL.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  L OCCURS 2 PIC XX.
       PROCEDURE DIVISION.
           DISPLAY "L [" L(1) L(2) "] T [" T(3) "]".
           MOVE "zz" TO L(2).
           MOVE "ab" TO TA(3).
           MOVE "c" TO U(3).
           EXIT PROGRAM.
       END PROGRAM FILL-AGAIN.
       END PROGRAM INIT-LEVEL01-TABLES.
