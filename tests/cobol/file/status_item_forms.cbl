       IDENTIFICATION DIVISION.
       PROGRAM-ID. STATUS-ITEM-FORMS.
      * The items a FILE STATUS clause may name: two characters of
      * USAGE DISPLAY, alphanumeric or a numeric integer, signed or
      * not, justified, a group of two characters (whatever its
      * subordinates redefine, its condition names, a table inside
      * it), in working storage or in linkage; each receives the
      * status of an OPEN that fails, then of one that succeeds.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F-X ASSIGN TO "absent-x.dat" FILE STATUS IS FS-X.
           SELECT F-9 ASSIGN TO "absent-9.dat" FILE STATUS FS-9.
           SELECT F-S ASSIGN TO "absent-s.dat" STATUS FS-S.
           SELECT F-J ASSIGN TO "absent-j.dat" FILE STATUS FS-J.
           SELECT F-G ASSIGN TO "absent-g.dat" FILE STATUS FS-G.
           SELECT F-T ASSIGN TO "absent-t.dat" FILE STATUS FS-T.
           SELECT F-Q ASSIGN TO "absent-q.dat" FILE STATUS FS-Q
               OF Q-GROUP.
       DATA DIVISION.
       FILE SECTION.
       FD F-X.
       01 R-X PIC X(4).
       FD F-9.
       01 R-9 PIC X(4).
       FD F-S.
       01 R-S PIC X(4).
       FD F-J.
       01 R-J PIC X(4).
       FD F-G.
       01 R-G PIC X(4).
       FD F-T.
       01 R-T PIC X(4).
       FD F-Q.
       01 R-Q PIC X(4).
       WORKING-STORAGE SECTION.
       01 FS-X PIC XX.
       01 FS-9 PIC 99.
       01 FS-S PIC S99.
       01 FS-J PIC XX JUST RIGHT.
       01 FS-G.
          05 FS-G-CLASS PIC X.
             88 FS-G-OK VALUE "0".
          05 FS-G-DETAIL PIC X.
          05 FS-G-NUMBER REDEFINES FS-G-DETAIL PIC 9.
       01 FS-T.
          05 FS-T-CHAR PIC X OCCURS 2.
       01 Q-GROUP.
          05 FS-Q PIC XX.
       01 STATUS-COPY PIC XX.
       PROCEDURE DIVISION.
           OPEN INPUT F-X F-9 F-S F-J F-G F-T F-Q
           DISPLAY FS-X " " FS-9 " " FS-J " " FS-G " " FS-T " " FS-Q
           MOVE FS-S TO STATUS-COPY
           DISPLAY STATUS-COPY " " FS-G-CLASS FS-G-NUMBER " "
               FS-T-CHAR (2)
           OPEN OUTPUT F-X F-9 F-S F-J F-G F-T F-Q
           DISPLAY FS-X " " FS-9 " " FS-J " " FS-G " " FS-T " " FS-Q
           IF FS-G-OK DISPLAY "FS-G-OK" END-IF
           CLOSE F-X F-9 F-S F-J F-G F-T F-Q
           CALL "LINKED" USING STATUS-COPY
           DISPLAY "LINKAGE " STATUS-COPY
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. LINKED.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F-L ASSIGN TO "absent-l.dat" FILE STATUS IS L-FS.
       DATA DIVISION.
       FILE SECTION.
       FD F-L.
       01 R-L PIC X(4).
       LINKAGE SECTION.
       01 L-FS PIC XX.
       PROCEDURE DIVISION USING L-FS.
           OPEN INPUT F-L
           EXIT PROGRAM.
       END PROGRAM LINKED.
       END PROGRAM STATUS-ITEM-FORMS.
