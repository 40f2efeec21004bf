       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXSTARTALTERNATE.
      * Every START relation along an alternate key without duplicates,
      * with changes before, at and after the key value START found:
      * READ NEXT gives the first record whose key is not below that
      * value as the file stands at the READ (READ PREVIOUS the last one
      * not above it). A record moved below the value by REWRITE is
      * passed over, one moved to or above it is read in its place.
      * Each case makes a fresh file (D3P1 B5Q1 D4R1 A2S1: a 2-character
      * prime key, then the alternate key), opens it I-O, STARTs, runs up
      * to three statements (Delete, Write, Rewrite) and reads on
      * forward (N) or backward (P).
      * Where cobc differs: in case 8 cobc passes over the record given
      * the value START found after the record found lost it, as
      * idxstartunique shows.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "idxstartalternate.dat"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS R-K
               ALTERNATE RECORD KEY IS R-A
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD F1.
       01 R.
          05 R-K PIC XX.
          05 R-A PIC XX.
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 CASE-NO PIC 99.
       01 OP-NO PIC 9.
      * Relation, value; three statements; direction, reads.
       01 CASE-TABLE.
          05 FILLER PIC X(21) VALUE "EQQ1DB5  WC1Q2RD4Q0N3".
          05 FILLER PIC X(21) VALUE "GTP1WC2P5DB5  WC3Q0N3".
          05 FILLER PIC X(21) VALUE "GEQ0DB5  WC1Q2     N3".
          05 FILLER PIC X(21) VALUE "LTR1DB5  WC1Q5     N3".
          05 FILLER PIC X(21) VALUE "LEQ5WC1Q3RB5P9     N3".
          05 FILLER PIC X(21) VALUE "LTR1DB5  WC1P5RD4Q0P4".
          05 FILLER PIC X(21) VALUE "EQQ1RD4Q3RA2Q0     N3".
          05 FILLER PIC X(21) VALUE "GTP1RB5Q3RD4Q1     N3".
          05 FILLER PIC X(21) VALUE "GEQ0RB5R5DD4       P2".
          05 FILLER PIC X(21) VALUE "LES9DA2  WC1S5WC2S0P3".
          05 FILLER PIC X(21) VALUE "LES9DA2  WC1S5     N2".
       01 FILLER REDEFINES CASE-TABLE.
          05 CASE-ROW OCCURS 11.
             10 C-REL PIC XX.
             10 C-ARG PIC XX.
             10 C-STEP OCCURS 3.
                15 C-OP PIC X.
                15 C-DATA PIC X(4).
             10 C-DIR PIC X.
             10 C-READS PIC 9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM VARYING CASE-NO FROM 1 BY 1 UNTIL CASE-NO > 11
               PERFORM ONE-CASE
           END-PERFORM.
           STOP RUN.

       ONE-CASE.
           OPEN OUTPUT F1.
           MOVE "D3P1" TO R.
           WRITE R.
           MOVE "B5Q1" TO R.
           WRITE R.
           MOVE "D4R1" TO R.
           WRITE R.
           MOVE "A2S1" TO R.
           WRITE R.
           CLOSE F1.
           OPEN I-O F1.
           MOVE C-ARG (CASE-NO) TO R-A.
           EVALUATE C-REL (CASE-NO)
               WHEN "EQ" START F1 KEY IS EQUAL TO R-A
               WHEN "GT" START F1 KEY IS GREATER THAN R-A
               WHEN "GE" START F1 KEY IS NOT LESS THAN R-A
               WHEN "LT" START F1 KEY IS LESS THAN R-A
               WHEN "LE" START F1 KEY IS NOT GREATER THAN R-A
           END-EVALUATE.
           DISPLAY "CASE " CASE-NO " " C-REL (CASE-NO) " "
               C-ARG (CASE-NO) " START " FS.
           PERFORM VARYING OP-NO FROM 1 BY 1 UNTIL OP-NO > 3
               PERFORM ONE-STEP
           END-PERFORM.
           PERFORM C-READS (CASE-NO) TIMES
               MOVE SPACES TO R
               IF C-DIR (CASE-NO) = "P"
                   READ F1 PREVIOUS
               ELSE
                   READ F1 NEXT
               END-IF
               DISPLAY "  READ " C-DIR (CASE-NO) " " FS " " R
           END-PERFORM.
           CLOSE F1.

       ONE-STEP.
           EVALUATE C-OP (CASE-NO, OP-NO)
               WHEN "D"
                   MOVE C-DATA (CASE-NO, OP-NO) TO R-K
                   DELETE F1
                   DISPLAY "  DELETE " R-K " " FS
               WHEN "W"
                   MOVE C-DATA (CASE-NO, OP-NO) TO R
                   WRITE R
                   DISPLAY "  WRITE " R " " FS
               WHEN "R"
                   MOVE C-DATA (CASE-NO, OP-NO) TO R
                   REWRITE R
                   DISPLAY "  REWRITE " R " " FS
           END-EVALUATE.
