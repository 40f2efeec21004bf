       IDENTIFICATION DIVISION.
       PROGRAM-ID. CUTRECORD.
      * A sequential file whose length is no whole number of records
      * ends in a record cut short: the READ that meets it reports 30,
      * never AT END, and the next READ 46. A line sequential file whose
      * last line has no line feed is a whole text file: its last line
      * is read with 00. cobc delivers the cut record with 04 (a record
      * of the wrong length), then reports the end with 10.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT TEXT-FILE ASSIGN TO "cut.dat"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS TEXT-STATUS.
           SELECT REC-FILE ASSIGN TO "cut.dat"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS REC-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD TEXT-FILE.
       01 TEXT-LINE PIC X(9).
       FD REC-FILE.
       01 REC-AREA  PIC X(4).
       WORKING-STORAGE SECTION.
       01 TEXT-STATUS PIC XX.
       01 REC-STATUS  PIC XX.
       PROCEDURE DIVISION.
       DECLARATIVES.
       REC-ERROR SECTION.
           USE AFTER ERROR PROCEDURE ON REC-FILE.
       REC-ERROR-PARA.
           DISPLAY "ERROR PROCEDURE " REC-STATUS.
       END DECLARATIVES.
       MAIN SECTION.
       MAIN-PARA.
      * Nine bytes: "AAAABBBB" and its line feed; two whole records of
      * four bytes and one byte over.
           OPEN OUTPUT TEXT-FILE
           MOVE "AAAABBBB" TO TEXT-LINE
           WRITE TEXT-LINE
           CLOSE TEXT-FILE
           OPEN INPUT REC-FILE
           PERFORM 4 TIMES
              MOVE "...." TO REC-AREA
              READ REC-FILE
                 AT END DISPLAY "AT END"
              END-READ
              DISPLAY "READ " REC-STATUS " " REC-AREA
           END-PERFORM
           CLOSE REC-FILE
      * Eight bytes without a line feed: one line.
           OPEN OUTPUT REC-FILE
           MOVE "CCCC" TO REC-AREA
           WRITE REC-AREA
           MOVE "DDDD" TO REC-AREA
           WRITE REC-AREA
           CLOSE REC-FILE
           OPEN INPUT TEXT-FILE
           READ TEXT-FILE
           DISPLAY "LINE " TEXT-STATUS " " TEXT-LINE
           READ TEXT-FILE
           DISPLAY "LINE " TEXT-STATUS
           CLOSE TEXT-FILE
           STOP RUN.
