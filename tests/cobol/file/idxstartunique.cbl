       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXSTARTUNIQUE.
      * Along an alternate key without duplicates, START positions at
      * the key value of the record it finds. When that record loses
      * the value (DELETE, or REWRITE to another value) and a WRITE or
      * REWRITE gives it to another record, that record is the position
      * again: READ NEXT and READ PREVIOUS both return it, whatever its
      * prime key.
      * Where cobc differs: along an alternate key without duplicates
      * it passes over such a record in every case, as if the position
      * had gone past the value with the record found; along the prime
      * key it reads the record given that value (as here).
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "idxstartunique.dat"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS R-K
               ALTERNATE RECORD KEY IS R-A
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD F1.
       01 R.
          05 R-K PIC XX.
          05 R-A PIC X.
          05 R-D PIC XX.
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 CASE-NO PIC 9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM VARYING CASE-NO FROM 1 BY 1 UNTIL CASE-NO > 5
               OPEN OUTPUT F1
               MOVE "D3P01" TO R
               WRITE R
               MOVE "B5Q02" TO R
               WRITE R
               MOVE "D4R03" TO R
               WRITE R
               CLOSE F1
               OPEN I-O F1
               MOVE "Q" TO R-A
               START F1 KEY IS NOT LESS THAN R-A
               DISPLAY "CASE " CASE-NO " START NOT LESS Q " FS
               EVALUATE CASE-NO
                   WHEN 1
                       MOVE "B5S04" TO R
                       REWRITE R
                       DISPLAY "  REWRITE B5S04 " FS
                       MOVE "A1Q05" TO R
                       WRITE R
                       DISPLAY "  WRITE A1Q05 " FS
                   WHEN 2
                       MOVE "B5" TO R-K
                       DELETE F1
                       DISPLAY "  DELETE B5 " FS
                       MOVE "A1Q05" TO R
                       WRITE R
                       DISPLAY "  WRITE A1Q05 " FS
                   WHEN 3
                       MOVE "B5" TO R-K
                       DELETE F1
                       DISPLAY "  DELETE B5 " FS
                       MOVE "C1Q05" TO R
                       WRITE R
                       DISPLAY "  WRITE C1Q05 " FS
                   WHEN 4
                       MOVE "B5" TO R-K
                       DELETE F1
                       DISPLAY "  DELETE B5 " FS
                       MOVE "D3Q05" TO R
                       REWRITE R
                       DISPLAY "  REWRITE D3Q05 " FS
                   WHEN 5
                       MOVE "B5" TO R-K
                       DELETE F1
                       DISPLAY "  DELETE B5 " FS
                       MOVE "A1Q05" TO R
                       WRITE R
                       DISPLAY "  WRITE A1Q05 " FS
               END-EVALUATE
               PERFORM 3 TIMES
                   MOVE SPACES TO R
                   IF CASE-NO = 5
                       READ F1 PREVIOUS
                   ELSE
                       READ F1 NEXT
                   END-IF
                   DISPLAY "  READ " FS " " R
               END-PERFORM
               CLOSE F1
           END-PERFORM.
           STOP RUN.
