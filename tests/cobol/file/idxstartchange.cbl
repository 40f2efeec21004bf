       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXSTARTCHANGE.
      * START sets the position of an indexed file to the key value of
      * the record it finds, and WRITE, REWRITE and DELETE leave it
      * there: READ NEXT then gives the first record whose key is not
      * less than that value as the file stands at the READ, also when
      * the record found has gone and others were put beside it. While
      * the record found is there, the position is that record: the
      * duplicates of its value written after it follow it, READ
      * PREVIOUS returns it too. Once it has gone, a record written
      * with its value comes after the position, as it was written
      * after the record found; in a key without duplicates that record
      * is the position again, for READ PREVIOUS too.
      * Each case makes a fresh file (set 4: BBB002PA BBB004PC BBB006PE
      * BBB008PG; set 5 adds BBB007PC, written after BBB004PC), opens
      * it I-O, STARTs on the prime key (K) or the alternate key with
      * duplicates (A), runs up to four statements (Delete, Write,
      * Rewrite, a READ Next) and reads on forward (N) or backward (P).
      * The first four cases are the ones where the position stayed on
      * the index entry START had found.
      * Where cobc differs: cobc numbers the duplicates of a value on
      * from the highest number there, so a record written with a value
      * after the last duplicates of that value were deleted takes the
      * number of a deleted one, and cobc passes over it when it reads
      * on from that one (cases 15, 20, 21 and 24). It was written after
      * the record deleted, and duplicates follow each other in the
      * order written; in case 15 it is the only record of the value
      * START found. cobc gives "02" for a duplicate alternate key,
      * shown here as "00", the status given for it.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "idxstartchange.dat"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS R1-K
               ALTERNATE RECORD KEY IS R1-A WITH DUPLICATES
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD F1.
       01 R1.
          05 R1-K PIC X(6).
          05 R1-A PIC XX.
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 CASE-NO PIC 99.
       01 OP-NO PIC 9.
      * Set, key, relation, value; four statements; direction, reads.
       01 CASE-TABLE.
          05 FILLER PIC X(48) VALUE
             "4KGEBBB003DBBB004  WBBB005PX                  N4".
          05 FILLER PIC X(48) VALUE
             "4KGEBBB003DBBB004  WBBB004NW                  N4".
          05 FILLER PIC X(48) VALUE
             "4AGEPB    DBBB004  RBBB008PD                  N4".
          05 FILLER PIC X(48) VALUE
             "4AEQPC    RBBB004PBWBBB009PD                  N4".
          05 FILLER PIC X(48) VALUE
             "4KEQBBB004DBBB004  WBBB005PX                  N4".
          05 FILLER PIC X(48) VALUE
             "4KGTBBB002DBBB004  WBBB003PX                  N3".
          05 FILLER PIC X(48) VALUE
             "4KGEBBB003WBBB003PX                           N2".
          05 FILLER PIC X(48) VALUE
             "4KGEBBB004DBBB006  WBBB005PX                  N4".
          05 FILLER PIC X(48) VALUE
             "4KLTBBB005DBBB004  WBBB004PY                  P3".
          05 FILLER PIC X(48) VALUE
             "4KLEBBB004DBBB004  WBBB005PX                  N4".
          05 FILLER PIC X(48) VALUE
             "4KLEBBB005DBBB004  WBBB003PX                  P3".
          05 FILLER PIC X(48) VALUE
             "4KLTBBB005DBBB004                             N2".
          05 FILLER PIC X(48) VALUE
             "5AEQPC    DBBB004                             N4".
          05 FILLER PIC X(48) VALUE
             "5AEQPC    DBBB004  WBBB001PC                  N4".
          05 FILLER PIC X(48) VALUE
             "5AGEPB    DBBB004  DBBB007  WBBB003PBWBBB005PCN3".
          05 FILLER PIC X(48) VALUE
             "5AGTPA    RBBB004PD                           N5".
          05 FILLER PIC X(48) VALUE
             "5AGEPC    RBBB004PB                           N3".
          05 FILLER PIC X(48) VALUE
             "5AGEPC    DBBB004                             P2".
          05 FILLER PIC X(48) VALUE
             "5ALTPE    DBBB007  WBBB001PC                  P3".
          05 FILLER PIC X(48) VALUE
             "5ALTPE    DBBB007  WBBB001PC                  N4".
          05 FILLER PIC X(48) VALUE
             "5ALEPE    DBBB006  WBBB005PE                  N3".
          05 FILLER PIC X(48) VALUE
             "5ALEPE    DBBB006  WBBB005PE                  P4".
          05 FILLER PIC X(48) VALUE
             "5AEQPC    N        DBBB007  WBBB001PC         N3".
          05 FILLER PIC X(48) VALUE
             "5AEQPC    N        N        DBBB007  WBBB001PCN3".
          05 FILLER PIC X(48) VALUE
             "4KGEBBB002N        WBBB003PX                  N2".
          05 FILLER PIC X(48) VALUE
             "4KGEBBB002N        DBBB002  WBBB002PZ         N2".
       01 FILLER REDEFINES CASE-TABLE.
          05 CASE-ROW OCCURS 26.
             10 C-SET PIC X.
             10 C-KEY PIC X.
             10 C-REL PIC XX.
             10 C-ARG PIC X(6).
             10 C-STEP OCCURS 4.
                15 C-OP PIC X.
                15 C-DATA PIC X(8).
             10 C-DIR PIC X.
             10 C-READS PIC 9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM VARYING CASE-NO FROM 1 BY 1 UNTIL CASE-NO > 26
               PERFORM ONE-CASE
           END-PERFORM.
           STOP RUN.

       ONE-CASE.
           PERFORM FRESH-FILE.
           IF C-KEY (CASE-NO) = "K"
               MOVE C-ARG (CASE-NO) TO R1-K
               PERFORM START-PRIME
           ELSE
               MOVE C-ARG (CASE-NO) TO R1-A
               PERFORM START-ALTERNATE
           END-IF.
           DISPLAY "CASE " CASE-NO " " C-KEY (CASE-NO) " "
               C-REL (CASE-NO) " " C-ARG (CASE-NO) " START " FS.
           PERFORM VARYING OP-NO FROM 1 BY 1 UNTIL OP-NO > 4
               PERFORM ONE-STEP
           END-PERFORM.
           PERFORM C-READS (CASE-NO) TIMES
               MOVE SPACES TO R1
               IF C-DIR (CASE-NO) = "N"
                   READ F1 NEXT
               ELSE
                   READ F1 PREVIOUS
               END-IF
               DISPLAY "  READ " C-DIR (CASE-NO) " " FS " " R1
           END-PERFORM.
           CLOSE F1.

       START-PRIME.
           EVALUATE C-REL (CASE-NO)
               WHEN "EQ" START F1 KEY IS EQUAL TO R1-K
               WHEN "GT" START F1 KEY IS GREATER THAN R1-K
               WHEN "GE" START F1 KEY IS NOT LESS THAN R1-K
               WHEN "LT" START F1 KEY IS LESS THAN R1-K
               WHEN "LE" START F1 KEY IS NOT GREATER THAN R1-K
           END-EVALUATE.

       START-ALTERNATE.
           EVALUATE C-REL (CASE-NO)
               WHEN "EQ" START F1 KEY IS EQUAL TO R1-A
               WHEN "GT" START F1 KEY IS GREATER THAN R1-A
               WHEN "GE" START F1 KEY IS NOT LESS THAN R1-A
               WHEN "LT" START F1 KEY IS LESS THAN R1-A
               WHEN "LE" START F1 KEY IS NOT GREATER THAN R1-A
           END-EVALUATE.

       ONE-STEP.
           EVALUATE C-OP (CASE-NO, OP-NO)
               WHEN "D"
                   MOVE C-DATA (CASE-NO, OP-NO) TO R1-K
                   DELETE F1 RECORD
                   DISPLAY "  DELETE " R1-K " " FS
               WHEN "W"
                   MOVE C-DATA (CASE-NO, OP-NO) TO R1
                   WRITE R1
                   IF FS = "02" MOVE "00" TO FS END-IF
                   DISPLAY "  WRITE " R1 " " FS
               WHEN "R"
                   MOVE C-DATA (CASE-NO, OP-NO) TO R1
                   REWRITE R1
                   IF FS = "02" MOVE "00" TO FS END-IF
                   DISPLAY "  REWRITE " R1 " " FS
               WHEN "N"
                   MOVE SPACES TO R1
                   READ F1 NEXT
                   IF FS = "02" MOVE "00" TO FS END-IF
                   DISPLAY "  READ N " FS " " R1
           END-EVALUATE.

       FRESH-FILE.
           OPEN OUTPUT F1.
           MOVE "BBB002PA" TO R1.
           WRITE R1.
           MOVE "BBB004PC" TO R1.
           WRITE R1.
           IF C-SET (CASE-NO) = "5"
               MOVE "BBB007PC" TO R1
               WRITE R1
           END-IF.
           MOVE "BBB006PE" TO R1.
           WRITE R1.
           MOVE "BBB008PG" TO R1.
           WRITE R1.
           CLOSE F1.
           OPEN I-O F1.
