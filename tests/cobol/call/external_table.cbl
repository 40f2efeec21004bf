      * A table at level 01 shared as EXTERNAL holds every occurrence:
      * the program that creates the block stores into its last
      * occurrence, and a program that describes the same block as one
      * record of the whole length sees all of it.
      * cobc refuses EXTERNAL with OCCURS (COBOL 85 has no OCCURS at level
      * 01); this compiler takes tables at level 01, and the expected
      * output is what the same program shows with the tables described
      * under groups.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTERNAL-TABLE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  ET OCCURS 3 PIC XX EXTERNAL.
       01  EG OCCURS 2 EXTERNAL.
           05  EGA PIC X.
           05  EGB PIC 9(3).
       PROCEDURE DIVISION.
           MOVE "a1" TO ET(1)
           MOVE "b2" TO ET(2)
           MOVE "c3" TO ET(3)
           MOVE "x" TO EGA(1)
           MOVE 12 TO EGB(1)
           MOVE "y" TO EGA(2)
           MOVE 345 TO EGB(2)
           CALL "SHOW-TABLE"
           DISPLAY "MAIN [" ET(1) ET(2) ET(3) "]"
           DISPLAY "MAIN [" EGA(2) EGB(2) "]"
           STOP RUN.
       END PROGRAM EXTERNAL-TABLE.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SHOW-TABLE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  ET EXTERNAL.
           05  ET-ALL PIC X(6).
       01  EG EXTERNAL PIC X(8).
       PROCEDURE DIVISION.
           DISPLAY "SHOW [" ET-ALL "] [" EG "]"
           MOVE "zzyyxx" TO ET-ALL
           MOVE "q999r000" TO EG
           EXIT PROGRAM.
       END PROGRAM SHOW-TABLE.
