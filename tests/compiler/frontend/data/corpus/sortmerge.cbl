      * SORT with input and output procedures, SORT with USING and
      * GIVING, and MERGE of two sorted files.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SORTMERGE.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RAW-DATA ASSIGN TO "raw.txt"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT SORTED-DATA ASSIGN TO "sorted.txt"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT OTHER-DATA ASSIGN TO "other.txt"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT WORK-FILE ASSIGN TO "work.tmp".
       DATA DIVISION.
       FILE SECTION.
       FD RAW-DATA.
       01 RAW-REC          PIC X(30).
       FD SORTED-DATA.
       01 SORTED-REC       PIC X(30).
       FD OTHER-DATA.
       01 OTHER-REC        PIC X(30).
       SD WORK-FILE.
       01 WORK-REC.
           05 WORK-KEY     PIC X(10).
           05 WORK-AMOUNT  PIC 9(5).
           05 WORK-REST    PIC X(15).
       WORKING-STORAGE SECTION.
       01 EOF-SWITCH       PIC X VALUE "N".
       01 COUNTER          PIC 9(5) VALUE ZERO.
       PROCEDURE DIVISION.
       MAIN-SECTION SECTION.
       MAIN-PARAGRAPH.
           SORT WORK-FILE
               ON ASCENDING KEY WORK-KEY
               ON DESCENDING KEY WORK-AMOUNT
               WITH DUPLICATES IN ORDER
               INPUT PROCEDURE IS READ-INPUT
               OUTPUT PROCEDURE IS WRITE-OUTPUT THRU WRITE-END
           SORT WORK-FILE ASCENDING WORK-KEY
               USING RAW-DATA
               GIVING SORTED-DATA
           MERGE WORK-FILE ON ASCENDING KEY WORK-KEY
               USING SORTED-DATA OTHER-DATA
               GIVING RAW-DATA
           STOP RUN.
       READ-INPUT SECTION.
       READ-START.
           OPEN INPUT RAW-DATA
           PERFORM UNTIL EOF-SWITCH = "Y"
               READ RAW-DATA
                   AT END MOVE "Y" TO EOF-SWITCH
                   NOT AT END
                       MOVE RAW-REC TO WORK-REC
                       RELEASE WORK-REC
               END-READ
           END-PERFORM
           CLOSE RAW-DATA.
       WRITE-OUTPUT SECTION.
       WRITE-START.
           MOVE "N" TO EOF-SWITCH
           OPEN OUTPUT SORTED-DATA
           PERFORM UNTIL EOF-SWITCH = "Y"
               RETURN WORK-FILE RECORD INTO SORTED-REC
                   AT END MOVE "Y" TO EOF-SWITCH
                   NOT AT END
                       WRITE SORTED-REC
                       ADD 1 TO COUNTER
               END-RETURN
           END-PERFORM.
       WRITE-END.
           CLOSE SORTED-DATA.
