       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELKEYSIZE.
      * A WRITE in sequential access gives a relative file's record the
      * next number and puts it into the RELATIVE KEY item. A number
      * with more digits than the item holds is the invalid key
      * condition ("24"): nothing is written, INVALID KEY runs and the
      * item keeps its value. So is it after OPEN EXTEND of a file
      * whose last record has the highest number the item holds.
      * Where cobc differs: cobc writes the tenth and eleventh record
      * and stores the number cut to one digit ("00").
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT REL-FILE ASSIGN TO "relkeysize.rel"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL
               RELATIVE KEY IS RK FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD REL-FILE.
       01 REL-REC PIC XX.
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 RK PIC 9.
       01 N PIC 99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT REL-FILE.
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 11
               MOVE N TO REL-REC
               WRITE REL-REC
                   INVALID KEY
                       DISPLAY "WRITE " N " INVALID KEY " FS " " RK
                   NOT INVALID KEY
                       DISPLAY "WRITE " N " " FS " " RK
               END-WRITE
           END-PERFORM.
           CLOSE REL-FILE.
           OPEN EXTEND REL-FILE.
           MOVE "XX" TO REL-REC.
           WRITE REL-REC
               INVALID KEY DISPLAY "EXTEND INVALID KEY " FS " " RK
               NOT INVALID KEY DISPLAY "EXTEND " FS " " RK
           END-WRITE.
           CLOSE REL-FILE.
           OPEN INPUT REL-FILE.
           PERFORM UNTIL FS NOT = "00"
               READ REL-FILE
                   AT END DISPLAY "READ AT END " FS
                   NOT AT END DISPLAY "READ " REL-REC " " FS " " RK
               END-READ
           END-PERFORM.
           CLOSE REL-FILE.
           STOP RUN.
