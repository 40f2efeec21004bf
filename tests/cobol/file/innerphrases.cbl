       IDENTIFICATION DIVISION.
       PROGRAM-ID. INNERPHRASES.
      * A statement with its own conditional phrase inside an AT END
      * or INVALID KEY phrase: the NOT phrase after it is the outer
      * statement's, since the inner statement has no phrase of that
      * kind.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F ASSIGN TO "innerphrases.dat"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT R ASSIGN TO "innerphrases.rel" ORGANIZATION RELATIVE
               ACCESS RANDOM RELATIVE KEY IS RK.
       DATA DIVISION.
       FILE SECTION.
       FD F.
       01 F-REC PIC X(4).
       FD R.
       01 R-REC PIC X(4).
       WORKING-STORAGE SECTION.
       01 RK PIC 9.
       01 N PIC 9 VALUE 8.
       01 EOF PIC X VALUE "N".
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT F
           WRITE F-REC FROM "ONE"
           WRITE F-REC FROM "TWO"
           CLOSE F
           OPEN INPUT F
           PERFORM UNTIL EOF = "Y"
               READ F AT END MOVE "Y" TO EOF
                   ADD 5 TO N ON SIZE ERROR DISPLAY "SIZE " N
                   NOT AT END DISPLAY "READ " F-REC
               END-READ
           END-PERFORM
           CLOSE F
           OPEN OUTPUT R
           CLOSE R
           OPEN I-O R
           MOVE 3 TO RK
           PERFORM 2 TIMES
               WRITE R-REC FROM "REC" INVALID KEY
                   ADD 1 TO N ON SIZE ERROR DISPLAY "SIZE " N
                   NOT INVALID KEY DISPLAY "WRITTEN " RK
               END-WRITE
           END-PERFORM
           CLOSE R
           DISPLAY "N " N
           STOP RUN.
