       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTED-INDEX-NAMES.
      * An index name resolves as any other name: the program's own
      * declaration, then the GLOBAL names of the programs around it,
      * the nearest first. MID declares T, T-I and T-TWO without
      * GLOBAL: INNER sees those of NESTED-INDEX-NAMES, in SET, in
      * subscripts, in SEARCH VARYING, in PERFORM VARYING and in a
      * condition. MID may also name an index K-I after a GLOBAL data
      * item K-I of the program around it: INNER sees that item.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 T IS GLOBAL.
          05 T-TG VALUE "112233".
             10 T-E PIC 99 OCCURS 3 INDEXED BY T-I.
                88 T-TWO VALUE 22.
       01 K-I PIC 9 VALUE 7 IS GLOBAL.
       PROCEDURE DIVISION.
           SET T-I TO 1
           CALL "MID"
           DISPLAY "NESTED-INDEX-NAMES " T-E (T-I)
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. MID.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 T.
          05 T-TG VALUE "445566".
             10 T-E PIC 99 OCCURS 3 INDEXED BY T-I.
                88 T-TWO VALUE 55.
       01 W.
          05 W-E PIC 9 OCCURS 2 INDEXED BY K-I.
       PROCEDURE DIVISION.
           SET T-I TO 3
           CALL "INNER"
           DISPLAY "MID " T-E (T-I)
           GOBACK.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. INNER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 IX-SHOW PIC 9.
       PROCEDURE DIVISION.
           SET IX-SHOW TO T-I
           DISPLAY "INNER " IX-SHOW " " T-E (T-I) " " K-I
           SET T-I UP BY 1
           IF T-TWO (T-I) DISPLAY "T-TWO AT " T-E (T-I + 0) END-IF
           SET T-I TO 1
           SEARCH T-E VARYING T-I
               AT END DISPLAY "NOT FOUND"
               WHEN T-E (T-I) = 33 DISPLAY "FOUND 33"
           END-SEARCH
           PERFORM VARYING T-I FROM 1 BY 1 UNTIL T-I > 3
               DISPLAY "E " T-E (T-I)
           END-PERFORM
           IF T-I = 4 DISPLAY "T-I IS 4" END-IF
           SET T-I TO 2
           GOBACK.
       END PROGRAM INNER.
       END PROGRAM MID.
       END PROGRAM NESTED-INDEX-NAMES.
