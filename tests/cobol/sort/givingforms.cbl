       IDENTIFICATION DIVISION.
       PROGRAM-ID. GIVINGFORMS.
      * GIVING writes each sort record as WRITE writes a record that a
      * MOVE of the sort record filled: a file of fixed-size records
      * longer than the sort record gets it filled with spaces, in
      * every organisation, and each file read back shows all its
      * bytes (the record area is filled with "?" before each READ).
      * The short line "AAA" of the line sequential USING file is the
      * sort record "AAA   ", never "AAA" and a NUL or a byte of the
      * record before. A sort file of varying records gives each
      * record at its own size to a file of varying records: the size
      * it was read at. cobc gives the same for the fixed-size files
      * and writes no record at all to the file of varying records.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT LINES-IN ASSIGN TO "givingforms-lines.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT SHORT-IN ASSIGN TO "givingforms-short.dat"
               ORGANIZATION SEQUENTIAL.
           SELECT VARYING-IN ASSIGN TO "givingforms-varying.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT GIVEN-SEQ ASSIGN TO "givingforms-seq.dat"
               ORGANIZATION SEQUENTIAL.
           SELECT GIVEN-LINES ASSIGN TO "givingforms-lines-out.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT GIVEN-REL ASSIGN TO "givingforms-rel.dat"
               ORGANIZATION RELATIVE ACCESS SEQUENTIAL.
           SELECT GIVEN-IDX ASSIGN TO "givingforms-idx.dat"
               ORGANIZATION INDEXED ACCESS SEQUENTIAL
               RECORD KEY GIVEN-IDX-KEY.
           SELECT GIVEN-VARYING ASSIGN TO "givingforms-var.dat"
               ORGANIZATION RELATIVE ACCESS SEQUENTIAL.
           SELECT SORT-WORK ASSIGN TO "givingforms-work".
           SELECT VARYING-WORK ASSIGN TO "givingforms-work2".
       DATA DIVISION.
       FILE SECTION.
       FD LINES-IN.
       01 LINES-REC PIC X(4).
       FD SHORT-IN.
       01 SHORT-REC PIC X(3).
       FD VARYING-IN RECORD VARYING 1 TO 6 DEPENDING ON VARYING-LEN.
       01 VARYING-REC PIC X(6).
       FD GIVEN-SEQ.
       01 GIVEN-SEQ-REC PIC X(8).
       FD GIVEN-LINES.
       01 GIVEN-LINES-REC PIC X(8).
       FD GIVEN-REL.
       01 GIVEN-REL-REC PIC X(8).
       FD GIVEN-IDX.
       01 GIVEN-IDX-REC.
          05 GIVEN-IDX-KEY PIC X(6).
          05 FILLER PIC X(2).
       FD GIVEN-VARYING RECORD VARYING 1 TO 8 DEPENDING ON GIVEN-LEN.
       01 GIVEN-VARYING-REC PIC X(8).
       SD SORT-WORK.
       01 SORT-REC PIC X(6).
       SD VARYING-WORK RECORD VARYING 1 TO 6.
       01 VARYING-WORK-REC PIC X(6).
       WORKING-STORAGE SECTION.
       01 VARYING-LEN PIC 99.
       01 GIVEN-LEN PIC 99.
       01 DONE PIC X.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT LINES-IN.
           MOVE "AAAZ" TO LINES-REC. WRITE LINES-REC.
           MOVE "AAA " TO LINES-REC. WRITE LINES-REC.
           MOVE "AA" TO LINES-REC. WRITE LINES-REC.
           CLOSE LINES-IN.
           OPEN OUTPUT SHORT-IN.
           MOVE "BBZ" TO SHORT-REC. WRITE SHORT-REC.
           MOVE "BB " TO SHORT-REC. WRITE SHORT-REC.
           CLOSE SHORT-IN.
           OPEN OUTPUT VARYING-IN.
           MOVE "CCCCCZ" TO VARYING-REC. MOVE 6 TO VARYING-LEN.
           WRITE VARYING-REC.
           MOVE "CC" TO VARYING-REC. MOVE 2 TO VARYING-LEN.
           WRITE VARYING-REC.
           CLOSE VARYING-IN.

           SORT SORT-WORK ON ASCENDING KEY SORT-REC
               USING LINES-IN SHORT-IN
               GIVING GIVEN-SEQ GIVEN-LINES GIVEN-REL GIVEN-IDX.
           DISPLAY "SEQUENTIAL".
           OPEN INPUT GIVEN-SEQ.
           MOVE SPACE TO DONE.
           PERFORM UNTIL DONE = "Y"
               MOVE ALL "?" TO GIVEN-SEQ-REC
               READ GIVEN-SEQ
                   AT END MOVE "Y" TO DONE
                   NOT AT END DISPLAY "  [" GIVEN-SEQ-REC "]"
               END-READ
           END-PERFORM.
           CLOSE GIVEN-SEQ.
           DISPLAY "LINE SEQUENTIAL".
           OPEN INPUT GIVEN-LINES.
           MOVE SPACE TO DONE.
           PERFORM UNTIL DONE = "Y"
               MOVE ALL "?" TO GIVEN-LINES-REC
               READ GIVEN-LINES
                   AT END MOVE "Y" TO DONE
                   NOT AT END DISPLAY "  [" GIVEN-LINES-REC "]"
               END-READ
           END-PERFORM.
           CLOSE GIVEN-LINES.
           DISPLAY "RELATIVE".
           OPEN INPUT GIVEN-REL.
           MOVE SPACE TO DONE.
           PERFORM UNTIL DONE = "Y"
               MOVE ALL "?" TO GIVEN-REL-REC
               READ GIVEN-REL
                   AT END MOVE "Y" TO DONE
                   NOT AT END DISPLAY "  [" GIVEN-REL-REC "]"
               END-READ
           END-PERFORM.
           CLOSE GIVEN-REL.
           DISPLAY "INDEXED".
           OPEN INPUT GIVEN-IDX.
           MOVE SPACE TO DONE.
           PERFORM UNTIL DONE = "Y"
               MOVE ALL "?" TO GIVEN-IDX-REC
               READ GIVEN-IDX
                   AT END MOVE "Y" TO DONE
                   NOT AT END DISPLAY "  [" GIVEN-IDX-REC "]"
               END-READ
           END-PERFORM.
           CLOSE GIVEN-IDX.

           SORT VARYING-WORK ON DESCENDING KEY VARYING-WORK-REC
               USING VARYING-IN LINES-IN GIVING GIVEN-VARYING.
           DISPLAY "RECORD VARYING".
           OPEN INPUT GIVEN-VARYING.
           MOVE SPACE TO DONE.
           PERFORM UNTIL DONE = "Y"
               MOVE ALL "?" TO GIVEN-VARYING-REC
               READ GIVEN-VARYING
                   AT END MOVE "Y" TO DONE
                   NOT AT END
                       DISPLAY "  [" GIVEN-VARYING-REC "] " GIVEN-LEN
               END-READ
           END-PERFORM.
           CLOSE GIVEN-VARYING.
           STOP RUN.
