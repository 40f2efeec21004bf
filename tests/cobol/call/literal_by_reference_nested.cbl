       IDENTIFICATION DIVISION.
       PROGRAM-ID. LITERAL-BY-REFERENCE-NESTED.
      * A literal passed BY REFERENCE to programs of the same source
      * file that change their parameter: to contained programs, by a
      * literal name, through a data item and with ON EXCEPTION, and to
      * a program that follows in the file. Each CALL passes a fresh
      * copy, so the called program shows the literal every time.
      * Kept differences: as in literal_by_reference, cobc's output was
      * recorded with each literal passed BY CONTENT from an item of its
      * value.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 PROGRAM-NAME PIC X(8) VALUE "SETN".
       PROCEDURE DIVISION.
           PERFORM 2 TIMES
               CALL "SETN" USING 3
               CALL "SETX" USING "AB"
               CALL "SETX" USING X"4344"
               CALL "SETX" USING ALL "Z"
               CALL "SETX" USING SPACES
               CALL PROGRAM-NAME USING 3
               CALL "SETN" USING 3
                   ON EXCEPTION DISPLAY "NO SETN"
               END-CALL
               CALL "APART" USING 7 "AB"
           END-PERFORM
           DISPLAY "DONE"
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. SETN.
       DATA DIVISION.
       LINKAGE SECTION.
       01 L-N PIC 9.
       PROCEDURE DIVISION USING L-N.
           DISPLAY "SETN GOT " L-N
           ADD 1 TO L-N
           GOBACK.
       END PROGRAM SETN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. SETX.
       DATA DIVISION.
       LINKAGE SECTION.
       01 L-X PIC X.
       PROCEDURE DIVISION USING L-X.
           DISPLAY "SETX GOT " L-X
           MOVE "Q" TO L-X
           GOBACK.
       END PROGRAM SETX.
       END PROGRAM LITERAL-BY-REFERENCE-NESTED.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. APART.
       DATA DIVISION.
       LINKAGE SECTION.
       01 L-N PIC 9.
       01 L-X PIC XX.
       PROCEDURE DIVISION USING L-N L-X.
           DISPLAY "APART GOT " L-N " " L-X
           MOVE 0 TO L-N
           MOVE "QQ" TO L-X
           GOBACK.
       END PROGRAM APART.
