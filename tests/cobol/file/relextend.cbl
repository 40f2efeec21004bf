       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELEXTEND.
      * OPEN EXTEND of a relative file goes on after the last record in
      * it, the one with the highest relative record number: deleted
      * slots after it hold no record, and the first WRITE takes the
      * number after that record, the next ones the numbers after it.
      * The RELATIVE KEY item gets each number written. A file whose
      * records are all deleted, or that is empty, starts again at 1.
      * cobc goes on after the last slot, deleted or not: records 1-3
      * written, 2 and 3 deleted, EXTEND writes 4 (here 2).
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT REL-FILE ASSIGN TO "relextend.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL
               RELATIVE KEY IS RK FILE STATUS IS FS.
           SELECT DYN-FILE ASSIGN TO "relextend.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS RK FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD REL-FILE.
       01 REL-REC PIC XX.
       FD DYN-FILE.
       01 DYN-REC PIC XX.
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 RK PIC 9(4).
       01 CASE-NO PIC 9.
       01 WRITTEN PIC 9.
       01 DELETED PIC X(5).
       01 CASE-NAMES.
          05 FILLER PIC X(5) VALUE "23   ".
          05 FILLER PIC X(5) VALUE "3    ".
          05 FILLER PIC X(5) VALUE "2    ".
          05 FILLER PIC X(5) VALUE "123  ".
          05 FILLER PIC X(5) VALUE "     ".
          05 FILLER PIC X(5) VALUE "1    ".
       01 FILLER REDEFINES CASE-NAMES.
          05 CASE-DELETES PIC X(5) OCCURS 6.
       01 I PIC 9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM VARYING CASE-NO FROM 1 BY 1 UNTIL CASE-NO > 6
               MOVE CASE-DELETES (CASE-NO) TO DELETED
               PERFORM ONE-CASE
           END-PERFORM.
           PERFORM EMPTY-FILE.
           STOP RUN.

      * Records 1 to 3, those of DELETED deleted, then two records added
      * under OPEN EXTEND.
       ONE-CASE.
           OPEN OUTPUT REL-FILE.
           MOVE "R1" TO REL-REC WRITE REL-REC.
           MOVE "R2" TO REL-REC WRITE REL-REC.
           MOVE "R3" TO REL-REC WRITE REL-REC.
           CLOSE REL-FILE.
           OPEN I-O DYN-FILE.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 5
               IF DELETED (I:1) NOT = SPACE
                   MOVE DELETED (I:1) TO RK
                   DELETE DYN-FILE
               END-IF
           END-PERFORM.
           CLOSE DYN-FILE.
           DISPLAY "DELETED " DELETED.
           PERFORM EXTEND-TWO.

       EXTEND-TWO.
           MOVE 0 TO RK.
           OPEN EXTEND REL-FILE.
           DISPLAY "  OPEN EXTEND " FS " " RK.
           MOVE "E1" TO REL-REC.
           WRITE REL-REC.
           DISPLAY "  WRITE E1 " FS " " RK.
           MOVE "E2" TO REL-REC.
           WRITE REL-REC.
           DISPLAY "  WRITE E2 " FS " " RK.
           CLOSE REL-FILE.
           OPEN INPUT REL-FILE.
           PERFORM UNTIL FS NOT = "00"
               READ REL-FILE NEXT
               IF FS = "00"
                   DISPLAY "  HAS " RK " " REL-REC
               END-IF
           END-PERFORM.
           CLOSE REL-FILE.

       EMPTY-FILE.
           OPEN OUTPUT REL-FILE.
           CLOSE REL-FILE.
           DISPLAY "EMPTY".
           PERFORM EXTEND-TWO.
