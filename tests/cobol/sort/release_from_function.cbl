       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELEASE-FROM-FUNCTION.
      * RELEASE ... FROM takes an alphanumeric function as its sending
      * item, like a data item.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT WORK-FILE ASSIGN TO "release-from-function.tmp".
       DATA DIVISION.
       FILE SECTION.
       SD  WORK-FILE.
       01  WORK-RECORD PIC X(8).
       WORKING-STORAGE SECTION.
       01  FRUITS.
           02  FILLER  PIC X(8) VALUE "pear".
           02  FILLER  PIC X(8) VALUE "apple".
           02  FILLER  PIC X(8) VALUE "fig".
       01  FRUIT-TABLE REDEFINES FRUITS.
           02  FRUIT   PIC X(8) OCCURS 3 INDEXED BY N.
       01  DONE        PIC X VALUE "N".
       PROCEDURE DIVISION.
       MAIN-PARA.
           SORT WORK-FILE ON ASCENDING KEY WORK-RECORD
               INPUT PROCEDURE IS GIVE-FRUITS
               OUTPUT PROCEDURE IS SHOW-FRUITS
           STOP RUN.
       GIVE-FRUITS.
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 3
               RELEASE WORK-RECORD FROM FUNCTION UPPER-CASE(FRUIT(N))
           END-PERFORM.
       SHOW-FRUITS.
           PERFORM UNTIL DONE = "Y"
               RETURN WORK-FILE
                   AT END MOVE "Y" TO DONE
                   NOT AT END DISPLAY WORK-RECORD
               END-RETURN
           END-PERFORM.
