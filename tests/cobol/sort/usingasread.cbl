       IDENTIFICATION DIVISION.
       PROGRAM-ID. USINGASREAD.
      * SORT and MERGE USING read each file as its own READ does, and
      * each record read becomes a sort record as a MOVE of it to the
      * sort record would leave it: the bytes beyond a short record are
      * spaces, as READ ... INTO an item of the sort record's size gives
      * them, never a NUL or a byte of the record before. A line
      * sequential line written from "AAA " holds "AAA" and is sorted
      * as "AAA ", after "AAA" X"1F"; a line longer than the record is
      * cut at the record's size, as READ cuts it. Each organisation of
      * USING file and a file of varying records are read so, for SORT
      * and MERGE, and RETURN gives every byte of the sort record.
      * cobc gives the same, except for the sort file of varying
      * records at the end: there cobc leaves the DEPENDING ON item at
      * zero after RETURN, and here it holds each record's size, the
      * size it was read at (4 for every record of the fixed-size
      * LINES-IN).
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT LINES-OUT ASSIGN TO "usingasread-lines.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT LINES-IN ASSIGN TO "usingasread-lines.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT SHORT-IN ASSIGN TO "usingasread-short.dat"
               ORGANIZATION SEQUENTIAL.
           SELECT VARYING-IN ASSIGN TO "usingasread-varying.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT TWO-SIZES ASSIGN TO "usingasread-two.dat"
               ORGANIZATION RELATIVE ACCESS SEQUENTIAL.
           SELECT KEYED-IN ASSIGN TO "usingasread-keyed.dat"
               ORGANIZATION INDEXED ACCESS SEQUENTIAL
               RECORD KEY KEYED-KEY.
           SELECT SORT-WORK ASSIGN TO "usingasread-work".
           SELECT VARYING-WORK ASSIGN TO "usingasread-work2".
       DATA DIVISION.
       FILE SECTION.
       FD LINES-OUT.
       01 LINES-OUT-REC PIC X(8).
       FD LINES-IN.
       01 LINES-REC PIC X(4).
       FD SHORT-IN.
       01 SHORT-REC PIC X(3).
       FD VARYING-IN RECORD VARYING 1 TO 6 DEPENDING ON VARYING-LEN.
       01 VARYING-REC PIC X(6).
       FD TWO-SIZES.
       01 TWO-LONG PIC X(6).
       01 TWO-SHORT PIC X(2).
       FD KEYED-IN RECORD VARYING 3 TO 6.
       01 KEYED-REC.
          05 KEYED-KEY PIC X(3).
          05 FILLER PIC X(3).
       SD SORT-WORK.
       01 SORT-REC PIC X(6).
       SD VARYING-WORK RECORD VARYING 1 TO 6 DEPENDING ON WORK-LEN.
       01 VARYING-WORK-REC PIC X(6).
       WORKING-STORAGE SECTION.
       01 VARYING-LEN PIC 99.
       01 WORK-LEN PIC 99.
       01 DONE PIC X.
       01 READ-INTO PIC X(6).
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT LINES-OUT.
           MOVE "AAAZ" TO LINES-OUT-REC. WRITE LINES-OUT-REC.
           MOVE "AAA " TO LINES-OUT-REC. WRITE LINES-OUT-REC.
           MOVE "AAA" TO LINES-OUT-REC.
           MOVE X"1F" TO LINES-OUT-REC(4:1).
           WRITE LINES-OUT-REC.
           MOVE "AA" TO LINES-OUT-REC. WRITE LINES-OUT-REC.
           MOVE "AAAAAAAA" TO LINES-OUT-REC. WRITE LINES-OUT-REC.
           CLOSE LINES-OUT.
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
           OPEN OUTPUT TWO-SIZES.
           MOVE "DDDDDZ" TO TWO-LONG. WRITE TWO-LONG.
           MOVE "DD" TO TWO-SHORT. WRITE TWO-SHORT.
           CLOSE TWO-SIZES.
           OPEN OUTPUT KEYED-IN.
           MOVE "EEEEEZ" TO KEYED-REC. WRITE KEYED-REC.
           MOVE "EEF" TO KEYED-REC. WRITE KEYED-REC.
           CLOSE KEYED-IN.

           DISPLAY "LINE SEQUENTIAL".
           SORT SORT-WORK ON ASCENDING KEY SORT-REC
               USING LINES-IN OUTPUT PROCEDURE SHOW-SORTED.
           DISPLAY "SEQUENTIAL, RECORDS SHORTER THAN THE SORT RECORD".
           OPEN INPUT SHORT-IN.
           MOVE ALL "?" TO READ-INTO.
           READ SHORT-IN INTO READ-INTO.
           DISPLAY "  READ INTO [" READ-INTO "]".
           CLOSE SHORT-IN.
           SORT SORT-WORK ON DESCENDING KEY SORT-REC
               USING SHORT-IN OUTPUT PROCEDURE SHOW-SORTED.
           DISPLAY "RECORD VARYING".
           SORT SORT-WORK ON DESCENDING KEY SORT-REC
               USING VARYING-IN OUTPUT PROCEDURE SHOW-SORTED.
           DISPLAY "RELATIVE, TWO RECORD SIZES".
           SORT SORT-WORK ON DESCENDING KEY SORT-REC
               USING TWO-SIZES OUTPUT PROCEDURE SHOW-SORTED.
           DISPLAY "INDEXED, RECORD VARYING".
           SORT SORT-WORK ON DESCENDING KEY SORT-REC
               USING KEYED-IN OUTPUT PROCEDURE SHOW-SORTED.
           DISPLAY "MERGE".
           MERGE SORT-WORK ON DESCENDING KEY SORT-REC
               USING SHORT-IN VARYING-IN OUTPUT PROCEDURE SHOW-SORTED.
           DISPLAY "SORT FILE OF VARYING RECORDS".
           SORT VARYING-WORK ON ASCENDING KEY VARYING-WORK-REC
               USING LINES-IN VARYING-IN
               OUTPUT PROCEDURE SHOW-VARYING.
           STOP RUN.

       SHOW-SORTED.
           MOVE SPACE TO DONE.
           PERFORM UNTIL DONE = "Y"
               MOVE ALL "?" TO SORT-REC
               RETURN SORT-WORK
                   AT END MOVE "Y" TO DONE
                   NOT AT END DISPLAY "  [" SORT-REC "]"
               END-RETURN
           END-PERFORM.

       SHOW-VARYING.
           MOVE SPACE TO DONE.
           PERFORM UNTIL DONE = "Y"
               RETURN VARYING-WORK
                   AT END MOVE "Y" TO DONE
                   NOT AT END
                       DISPLAY "  [" VARYING-WORK-REC(1:WORK-LEN) "] "
                           WORK-LEN
               END-RETURN
           END-PERFORM.
