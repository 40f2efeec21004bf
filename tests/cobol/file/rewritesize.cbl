       IDENTIFICATION DIVISION.
       PROGRAM-ID. REWRITESIZE.
      * REWRITE by a record of another size than the one read. The
      * record of a sequential file must be the size of the one it
      * replaces: any other size gives "44" and writes nothing. The
      * record of a relative or indexed file must lie within the sizes
      * of its file: that of any record description when the FD has no
      * RECORD clause, else those of RECORD VARYING ("44" outside them).
      * A REWRITE refused with "44" is a statement like any other: the
      * REWRITE after it no longer follows the READ ("43").
      * Every file starts with the records AAAAAAAA and BBBBBBBB; each
      * case opens it I-O, reads the first record, rewrites it with a
      * record of the size given and then with one of the largest size,
      * which no longer follows the READ ("43"), and prints the statuses
      * and the records the file then holds.
      * Where cobc differs: cobc writes a record longer than the
      * largest size of RECORD VARYING (size 9) with "00", cut to that
      * size; it is a boundary violation, "44". A relative or indexed
      * record of 4 characters reads back as 4 characters, and the area
      * beyond them keeps its blanks; cobc replaces only the first 4
      * characters of the record in the file and reads back 8.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SEQ-FILE ASSIGN TO "rewritesize.seq"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS FS.
           SELECT REL-FILE ASSIGN TO "rewritesize.rel"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL
               FILE STATUS IS FS.
           SELECT IDX-FILE ASSIGN TO "rewritesize.idx"
               ORGANIZATION IS INDEXED ACCESS MODE IS SEQUENTIAL
               RECORD KEY IS IDX-KEY FILE STATUS IS FS.
           SELECT VAR-SEQ ASSIGN TO "rewritesize.vsq"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS FS.
           SELECT VAR-REL ASSIGN TO "rewritesize.vrl"
               ORGANIZATION IS RELATIVE ACCESS MODE IS SEQUENTIAL
               FILE STATUS IS FS.
           SELECT VAR-IDX ASSIGN TO "rewritesize.vix"
               ORGANIZATION IS INDEXED ACCESS MODE IS SEQUENTIAL
               RECORD KEY IS VAR-KEY FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD SEQ-FILE.
       01 SEQ-LONG PIC X(8).
       01 SEQ-SHORT PIC X(4).
       FD REL-FILE.
       01 REL-LONG PIC X(8).
       01 REL-SHORT PIC X(4).
       FD IDX-FILE.
       01 IDX-LONG.
          05 IDX-KEY PIC X.
          05 FILLER PIC X(7).
       01 IDX-SHORT PIC X(4).
       FD VAR-SEQ
           RECORD IS VARYING IN SIZE FROM 4 TO 8 CHARACTERS
               DEPENDING ON REC-LEN.
       01 VAR-SEQ-REC PIC X(8).
       FD VAR-REL
           RECORD IS VARYING IN SIZE FROM 4 TO 8 CHARACTERS
               DEPENDING ON REC-LEN.
       01 VAR-REL-REC PIC X(8).
       FD VAR-IDX
           RECORD IS VARYING IN SIZE FROM 4 TO 8 CHARACTERS
               DEPENDING ON REC-LEN.
       01 VAR-IDX-REC.
          05 VAR-KEY PIC X.
          05 FILLER PIC X(7).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 REC-LEN PIC 99.
       01 FILE-NO PIC 9.
       01 FILE-NAMES PIC X(42) VALUE
           "SEQ    REL    IDX    VARSEQ VARREL VARIDX ".
       01 FILLER REDEFINES FILE-NAMES.
          05 FILE-NAME PIC X(7) OCCURS 6.
       01 SIZE-NO PIC 9.
       01 SIZES PIC X(6) VALUE "040803".
       01 FILLER REDEFINES SIZES.
          05 CASE-SIZE PIC 99 OCCURS 3.
       01 NEW-RECORD PIC X(9).
       01 READ-STATUS PIC XX.
       01 FIRST-STATUS PIC XX.
       01 CONTENTS PIC X(30).
       01 PTR PIC 99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM VARYING FILE-NO FROM 1 BY 1 UNTIL FILE-NO > 3
               PERFORM VARYING SIZE-NO FROM 1 BY 1 UNTIL SIZE-NO > 2
                   PERFORM ONE-CASE
               END-PERFORM
           END-PERFORM.
           MOVE "090803" TO SIZES.
           PERFORM VARYING FILE-NO FROM 4 BY 1 UNTIL FILE-NO > 6
               PERFORM VARYING SIZE-NO FROM 1 BY 1 UNTIL SIZE-NO > 3
                   PERFORM ONE-CASE
               END-PERFORM
           END-PERFORM.
           STOP RUN.

       ONE-CASE.
           PERFORM RESET-FILE.
           MOVE ALL "x" TO NEW-RECORD.
           MOVE "a" TO NEW-RECORD (1:1).
           MOVE CASE-SIZE (SIZE-NO) TO REC-LEN.
           EVALUATE FILE-NO
               WHEN 1
                   OPEN I-O SEQ-FILE
                   READ SEQ-FILE
                   MOVE FS TO READ-STATUS
                   IF REC-LEN = 4
                       REWRITE SEQ-SHORT FROM NEW-RECORD
                   ELSE
                       REWRITE SEQ-LONG FROM NEW-RECORD
                   END-IF
                   MOVE FS TO FIRST-STATUS
                   REWRITE SEQ-LONG FROM "yyyyyyyy"
               WHEN 2
                   OPEN I-O REL-FILE
                   READ REL-FILE
                   MOVE FS TO READ-STATUS
                   IF REC-LEN = 4
                       REWRITE REL-SHORT FROM NEW-RECORD
                   ELSE
                       REWRITE REL-LONG FROM NEW-RECORD
                   END-IF
                   MOVE FS TO FIRST-STATUS
                   REWRITE REL-LONG FROM "yyyyyyyy"
               WHEN 3
                   OPEN I-O IDX-FILE
                   READ IDX-FILE
                   MOVE FS TO READ-STATUS
                   IF REC-LEN = 4
                       REWRITE IDX-SHORT FROM NEW-RECORD
                   ELSE
                       REWRITE IDX-LONG FROM NEW-RECORD
                   END-IF
                   MOVE FS TO FIRST-STATUS
                   REWRITE IDX-LONG FROM "ayyyyyyy"
               WHEN 4
                   OPEN I-O VAR-SEQ
                   READ VAR-SEQ
                   MOVE FS TO READ-STATUS
                   MOVE CASE-SIZE (SIZE-NO) TO REC-LEN
                   REWRITE VAR-SEQ-REC FROM NEW-RECORD
                   MOVE FS TO FIRST-STATUS
                   MOVE 8 TO REC-LEN
                   REWRITE VAR-SEQ-REC FROM "yyyyyyyy"
               WHEN 5
                   OPEN I-O VAR-REL
                   READ VAR-REL
                   MOVE FS TO READ-STATUS
                   MOVE CASE-SIZE (SIZE-NO) TO REC-LEN
                   REWRITE VAR-REL-REC FROM NEW-RECORD
                   MOVE FS TO FIRST-STATUS
                   MOVE 8 TO REC-LEN
                   REWRITE VAR-REL-REC FROM "yyyyyyyy"
               WHEN 6
                   OPEN I-O VAR-IDX
                   READ VAR-IDX
                   MOVE FS TO READ-STATUS
                   MOVE CASE-SIZE (SIZE-NO) TO REC-LEN
                   REWRITE VAR-IDX-REC FROM NEW-RECORD
                   MOVE FS TO FIRST-STATUS
                   MOVE 8 TO REC-LEN
                   REWRITE VAR-IDX-REC FROM "ayyyyyyy"
           END-EVALUATE.
           DISPLAY FILE-NAME (FILE-NO) " SIZE " CASE-SIZE (SIZE-NO)
               " " READ-STATUS "," FIRST-STATUS "," FS.
           PERFORM CLOSE-FILE.
           PERFORM SHOW-FILE.

       RESET-FILE.
           EVALUATE FILE-NO
               WHEN 1
                   OPEN OUTPUT SEQ-FILE
                   WRITE SEQ-LONG FROM "AAAAAAAA"
                   WRITE SEQ-LONG FROM "BBBBBBBB"
               WHEN 2
                   OPEN OUTPUT REL-FILE
                   WRITE REL-LONG FROM "AAAAAAAA"
                   WRITE REL-LONG FROM "BBBBBBBB"
               WHEN 3
                   OPEN OUTPUT IDX-FILE
                   WRITE IDX-LONG FROM "aAAAAAAA"
                   WRITE IDX-LONG FROM "bBBBBBBB"
               WHEN 4
                   MOVE 8 TO REC-LEN
                   OPEN OUTPUT VAR-SEQ
                   WRITE VAR-SEQ-REC FROM "AAAAAAAA"
                   WRITE VAR-SEQ-REC FROM "BBBBBBBB"
               WHEN 5
                   MOVE 8 TO REC-LEN
                   OPEN OUTPUT VAR-REL
                   WRITE VAR-REL-REC FROM "AAAAAAAA"
                   WRITE VAR-REL-REC FROM "BBBBBBBB"
               WHEN 6
                   MOVE 8 TO REC-LEN
                   OPEN OUTPUT VAR-IDX
                   WRITE VAR-IDX-REC FROM "aAAAAAAA"
                   WRITE VAR-IDX-REC FROM "bBBBBBBB"
           END-EVALUATE.
           PERFORM CLOSE-FILE.

       CLOSE-FILE.
           EVALUATE FILE-NO
               WHEN 1 CLOSE SEQ-FILE
               WHEN 2 CLOSE REL-FILE
               WHEN 3 CLOSE IDX-FILE
               WHEN 4 CLOSE VAR-SEQ
               WHEN 5 CLOSE VAR-REL
               WHEN 6 CLOSE VAR-IDX
           END-EVALUATE.

      * The records, each as far as it goes (blanks beyond it).
       SHOW-FILE.
           MOVE SPACES TO CONTENTS.
           MOVE 1 TO PTR.
           EVALUATE FILE-NO
               WHEN 1 OPEN INPUT SEQ-FILE
               WHEN 2 OPEN INPUT REL-FILE
               WHEN 3 OPEN INPUT IDX-FILE
               WHEN 4 OPEN INPUT VAR-SEQ
               WHEN 5 OPEN INPUT VAR-REL
               WHEN 6 OPEN INPUT VAR-IDX
           END-EVALUATE.
           PERFORM 2 TIMES
               MOVE SPACES TO SEQ-LONG REL-LONG IDX-LONG
                   VAR-SEQ-REC VAR-REL-REC VAR-IDX-REC
               EVALUATE FILE-NO
                   WHEN 1 READ SEQ-FILE
                       STRING SEQ-LONG DELIMITED BY SIZE
                           INTO CONTENTS WITH POINTER PTR
                   WHEN 2 READ REL-FILE
                       STRING REL-LONG DELIMITED BY SIZE
                           INTO CONTENTS WITH POINTER PTR
                   WHEN 3 READ IDX-FILE
                       STRING IDX-LONG DELIMITED BY SIZE
                           INTO CONTENTS WITH POINTER PTR
                   WHEN 4 READ VAR-SEQ
                       STRING VAR-SEQ-REC (1:REC-LEN) DELIMITED BY SIZE
                           INTO CONTENTS WITH POINTER PTR
                   WHEN 5 READ VAR-REL
                       STRING VAR-REL-REC (1:REC-LEN) DELIMITED BY SIZE
                           INTO CONTENTS WITH POINTER PTR
                   WHEN 6 READ VAR-IDX
                       STRING VAR-IDX-REC (1:REC-LEN) DELIMITED BY SIZE
                           INTO CONTENTS WITH POINTER PTR
               END-EVALUATE
               STRING "|" DELIMITED BY SIZE
                   INTO CONTENTS WITH POINTER PTR
           END-PERFORM.
           PERFORM CLOSE-FILE.
           DISPLAY "  " CONTENTS.
