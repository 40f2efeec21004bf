      * OPTIONS: -i
      * Under -i a record without VALUE that redefines a shorter one is
      * filled with spaces beyond the bytes of the record it redefines,
      * at level 01 and 77, a table's occurrences included, and again
      * on each call of an INITIAL program; the bytes it shares with
      * that record keep what they were given (G's VALUE). cobc leaves
      * NUL bytes beyond the redefined record, and the contents of the
      * last call in the INITIAL program's: the expected output is what
      * a record of the longer size without REDEFINES gets.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INIT-REDEFINES-LONGER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A PIC X(3).
       01  B REDEFINES A PIC X(6).
       01  C REDEFINES A PIC X(4).
       01  G PIC X(2) VALUE "GG".
       01  H REDEFINES G.
           05  H1 PIC X(2).
           05  H2 PIC X(3).
       77  K PIC X(2).
       77  L REDEFINES K PIC X(5).
       01  M OCCURS 2 PIC X.
       01  P REDEFINES M PIC X(5).
       01  Z PIC X(2) VALUE "ZZ".
       PROCEDURE DIVISION.
           DISPLAY "B [" B "] C [" C "]".
           DISPLAY "H [" H "]".
           DISPLAY "L [" L "]".
           DISPLAY "P [" P "] Z [" Z "]".
           CALL "AGAIN".
           CALL "AGAIN".
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. AGAIN INITIAL.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  Q PIC X.
       01  S REDEFINES Q PIC X(3).
       PROCEDURE DIVISION.
           DISPLAY "S [" S "]".
           MOVE "xyz" TO S.
           EXIT PROGRAM.
       END PROGRAM AGAIN.
       END PROGRAM INIT-REDEFINES-LONGER.
