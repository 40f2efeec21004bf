      * Numeric DISPLAY items filled with HIGH-VALUES, LOW-VALUES or
      * spaces compared with every kind of operand: literals, ZERO,
      * figurative constants, DISPLAY items of other lengths, scales
      * and signs, packed, binary, floating and index items and
      * arithmetic expressions, in IF, sign conditions, condition
      * names, EVALUATE, PERFORM UNTIL and SEARCH. Each line shows a
      * subject, its operand and the relation that held (<, = or >),
      * or whether the test held (Y or N). A fill gives one answer
      * against every operand: HIGH-VALUES above every number,
      * LOW-VALUES below every number, spaces below every number and
      * above LOW-VALUES, and items of one fill are equal. The first
      * round holds numbers, which compare as always.
      *
      * cobc gives some fills two answers, and so prints otherwise on 34
      * lines. HIGH-VALUES: K below 1234567, N8, B18, L20 and IX (yet
      * above 999998 and N6), KS below B18, KV below N6 (yet above
      * 9999.98), K1 below N6 (yet above 9); KS below and KSEP above
      * HIGH-VALUES; KL above K. LOW-VALUES: K above -5 and S6 and K1
      * above -1 (yet below 0); KSEP above SPACES; KL below K. Spaces: K
      * above -5, 12.5, S6, V2, F1, F2 and N6 + 1 (yet below 0, ZERO and
      * N6), KV above 9999.98, N6 and N6 / 100, KSEP above 999998, N6
      * and S6, K1 above -1 (yet below 0), KL above N6 and F2; KSEP
      * above SPACES; KL above K.
      * Arithmetic still reads every fill as zero, as cobc does.
      * KV, which has decimal places, meets no figurative constant but
      * ZERO: COBOL 85 compares only an integer with a nonnumeric
      * operand.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. DISPLAYFILLS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
      * The subjects, each over an alphanumeric item that takes the
      * fills.
       01 KX         PIC X(6).
       01 K          REDEFINES KX PIC 9(6).
          88 K-IN-RANGE VALUE 1 THRU 999999.
       01 K2X        PIC X(6).
       01 K2         REDEFINES K2X PIC 9(6).
       01 KSX        PIC X(6).
       01 KS         REDEFINES KSX PIC S9(6).
       01 KVX        PIC X(6).
       01 KV         REDEFINES KVX PIC 9(4)V99.
       01 KSEPX      PIC X(7).
       01 KSEP       REDEFINES KSEPX PIC S9(6) SIGN LEADING SEPARATE.
       01 K1X        PIC X.
       01 K1         REDEFINES K1X PIC 9.
       01 KLX        PIC X(20).
       01 KL         REDEFINES KLX PIC 9(20).
      * The other operands, each holding a number.
       01 Z6         PIC 9(6) VALUE 0.
       01 N6         PIC 9(6) VALUE 999998.
       01 N4         PIC 9(4) VALUE 9999.
       01 N8         PIC 9(8) VALUE 99999999.
       01 S6         PIC S9(6) VALUE -5.
       01 V2         PIC 9(4)V99 VALUE 12.5.
       01 SEP        PIC S9(6) SIGN LEADING SEPARATE VALUE 123.
       01 P6         PIC 9(6) COMP-3 VALUE 999998.
       01 B6         PIC 9(6) COMP VALUE 999998.
       01 C5         PIC S9(9) COMP-5 VALUE 999998.
       01 B18        PIC S9(18) COMP-5 VALUE 999999999999999999.
       01 F1         COMP-1 VALUE 999998.
       01 F2         COMP-2 VALUE 0.
       01 L20        PIC 9(20) VALUE 99999999999999999999.
       01 IX         INDEX.
       01 TABLE-VALUES.
          05 FILLER  PIC X(7) VALUE "000100A".
          05 FILLER  PIC X(7) VALUE "000200B".
          05 FILLER  PIC X(7) VALUE "000300C".
       01 KEY-TABLE  REDEFINES TABLE-VALUES.
          05 T-ENTRY OCCURS 3 INDEXED BY T-IX.
             10 T-KEY  PIC 9(6).
             10 T-NAME PIC X.
       01 FILL-NO    PIC 9.
       01 FILL-NAME  PIC X(6).
       01 PASSES     PIC 9.
       01 C          PIC X(24).
       01 R          PIC X.
       01 SUM-K      PIC 9(7).
       PROCEDURE DIVISION.
       MAIN-PARA.
           SET IX TO 5.
           PERFORM VARYING FILL-NO FROM 1 BY 1 UNTIL FILL-NO > 4
               PERFORM SET-SUBJECTS
               PERFORM K-CASES
               PERFORM KS-CASES
               PERFORM KV-CASES
               PERFORM KSEP-CASES
               PERFORM K1-CASES
               PERFORM KL-CASES
               PERFORM READ-AS-ZERO
           END-PERFORM.
           STOP RUN.

       SET-SUBJECTS.
           EVALUATE FILL-NO
             WHEN 1
               MOVE "NUMBER" TO FILL-NAME
               MOVE 500000 TO K K2 KL
               MOVE -500000 TO KS KSEP
               MOVE 5000 TO KV
               MOVE 5 TO K1
             WHEN 2
               MOVE "HIGH" TO FILL-NAME
               MOVE HIGH-VALUES TO KX K2X KSX KVX KSEPX K1X KLX
             WHEN 3
               MOVE "LOW" TO FILL-NAME
               MOVE LOW-VALUES TO KX K2X KSX KVX KSEPX K1X KLX
             WHEN 4
               MOVE "SPACES" TO FILL-NAME
               MOVE SPACES TO KX K2X KSX KVX KSEPX K1X KLX
           END-EVALUATE.

       SHOW.
           DISPLAY FILL-NAME " " C " " R.

      * Arithmetic reads a fill as zero, as before.
       READ-AS-ZERO.
           MOVE 1 TO SUM-K.
           ADD K TO SUM-K.
           DISPLAY FILL-NAME " ADD K TO 1 " SUM-K.

       K-CASES.
           IF K < 999998 MOVE "<" TO R
           ELSE IF K = 999998 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K 999998" TO C PERFORM SHOW.
           IF K < 0 MOVE "<" TO R
           ELSE IF K = 0 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K 0" TO C PERFORM SHOW.
           IF K < ZERO MOVE "<" TO R
           ELSE IF K = ZERO MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K ZERO" TO C PERFORM SHOW.
           IF K < 1234567 MOVE "<" TO R
           ELSE IF K = 1234567 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K 1234567" TO C PERFORM SHOW.
           IF K < -5 MOVE "<" TO R
           ELSE IF K = -5 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K -5" TO C PERFORM SHOW.
           IF K < 12.5 MOVE "<" TO R
           ELSE IF K = 12.5 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K 12.5" TO C PERFORM SHOW.
           IF K < Z6 MOVE "<" TO R
           ELSE IF K = Z6 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K Z6" TO C PERFORM SHOW.
           IF K < N6 MOVE "<" TO R
           ELSE IF K = N6 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K N6" TO C PERFORM SHOW.
           IF K < N4 MOVE "<" TO R
           ELSE IF K = N4 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K N4" TO C PERFORM SHOW.
           IF K < N8 MOVE "<" TO R
           ELSE IF K = N8 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K N8" TO C PERFORM SHOW.
           IF K < S6 MOVE "<" TO R
           ELSE IF K = S6 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K S6" TO C PERFORM SHOW.
           IF K < V2 MOVE "<" TO R
           ELSE IF K = V2 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K V2" TO C PERFORM SHOW.
           IF K < SEP MOVE "<" TO R
           ELSE IF K = SEP MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K SEP" TO C PERFORM SHOW.
           IF K < P6 MOVE "<" TO R
           ELSE IF K = P6 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K P6" TO C PERFORM SHOW.
           IF K < B6 MOVE "<" TO R
           ELSE IF K = B6 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K B6" TO C PERFORM SHOW.
           IF K < C5 MOVE "<" TO R
           ELSE IF K = C5 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K C5" TO C PERFORM SHOW.
           IF K < B18 MOVE "<" TO R
           ELSE IF K = B18 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K B18" TO C PERFORM SHOW.
           IF K < F1 MOVE "<" TO R
           ELSE IF K = F1 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K F1" TO C PERFORM SHOW.
           IF K < F2 MOVE "<" TO R
           ELSE IF K = F2 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K F2" TO C PERFORM SHOW.
           IF K < L20 MOVE "<" TO R
           ELSE IF K = L20 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K L20" TO C PERFORM SHOW.
           IF K < IX MOVE "<" TO R
           ELSE IF K = IX MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K IX" TO C PERFORM SHOW.
           IF K < N6 + 1 MOVE "<" TO R
           ELSE IF K = N6 + 1 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K N6 + 1" TO C PERFORM SHOW.
           IF K < HIGH-VALUES MOVE "<" TO R
           ELSE IF K = HIGH-VALUES MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K HIGH-VALUES" TO C PERFORM SHOW.
           IF K < LOW-VALUES MOVE "<" TO R
           ELSE IF K = LOW-VALUES MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K LOW-VALUES" TO C PERFORM SHOW.
           IF K < SPACES MOVE "<" TO R
           ELSE IF K = SPACES MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K SPACES" TO C PERFORM SHOW.
           IF K < K2 MOVE "<" TO R
           ELSE IF K = K2 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K K2" TO C PERFORM SHOW.
           IF N6 < K MOVE "<" TO R
           ELSE IF N6 = K MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "N6 K" TO C PERFORM SHOW.
           IF 999998 < K MOVE "<" TO R
           ELSE IF 999998 = K MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "999998 K" TO C PERFORM SHOW.
           IF K IS POSITIVE MOVE "Y" TO R ELSE MOVE "N" TO R.
           MOVE "K POSITIVE" TO C PERFORM SHOW.
           IF K IS NEGATIVE MOVE "Y" TO R ELSE MOVE "N" TO R.
           MOVE "K NEGATIVE" TO C PERFORM SHOW.
           IF K IS ZERO MOVE "Y" TO R ELSE MOVE "N" TO R.
           MOVE "K ZERO" TO C PERFORM SHOW.
           IF K-IN-RANGE MOVE "Y" TO R ELSE MOVE "N" TO R.
           MOVE "K 1 THRU 999999" TO C PERFORM SHOW.
           EVALUATE K
             WHEN 0 THRU 999999 MOVE "Y" TO R
             WHEN OTHER MOVE "N" TO R
           END-EVALUATE.
           MOVE "EVALUATE K THRU" TO C PERFORM SHOW.
           EVALUATE TRUE
             WHEN K > N6 MOVE ">" TO R
             WHEN K < Z6 MOVE "<" TO R
             WHEN OTHER MOVE "-" TO R
           END-EVALUATE.
           MOVE "EVALUATE TRUE K" TO C PERFORM SHOW.
      * The loop ends at once unless K >= N6; the guard ends it
      * after three passes.
           MOVE 0 TO PASSES.
           PERFORM UNTIL K < N6 OR PASSES = 3
               ADD 1 TO PASSES
           END-PERFORM.
           MOVE PASSES TO R.
           MOVE "UNTIL K < N6" TO C PERFORM SHOW.
           SET T-IX TO 1.
           SEARCH T-ENTRY
               AT END MOVE "-" TO R
               WHEN T-KEY (T-IX) > K MOVE T-NAME (T-IX) TO R
           END-SEARCH.
           MOVE "SEARCH KEY > K" TO C PERFORM SHOW.

       KS-CASES.
           IF KS < 999998 MOVE "<" TO R
           ELSE IF KS = 999998 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KS 999998" TO C PERFORM SHOW.
           IF KS < -999999 MOVE "<" TO R
           ELSE IF KS = -999999 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KS -999999" TO C PERFORM SHOW.
           IF KS < ZERO MOVE "<" TO R
           ELSE IF KS = ZERO MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KS ZERO" TO C PERFORM SHOW.
           IF KS < N6 MOVE "<" TO R
           ELSE IF KS = N6 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KS N6" TO C PERFORM SHOW.
           IF KS < S6 MOVE "<" TO R
           ELSE IF KS = S6 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KS S6" TO C PERFORM SHOW.
           IF KS < P6 MOVE "<" TO R
           ELSE IF KS = P6 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KS P6" TO C PERFORM SHOW.
           IF KS < B18 MOVE "<" TO R
           ELSE IF KS = B18 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KS B18" TO C PERFORM SHOW.
           IF KS < HIGH-VALUES MOVE "<" TO R
           ELSE IF KS = HIGH-VALUES MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KS HIGH-VALUES" TO C PERFORM SHOW.
           IF KS < SPACES MOVE "<" TO R
           ELSE IF KS = SPACES MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KS SPACES" TO C PERFORM SHOW.
           IF KS IS NEGATIVE MOVE "Y" TO R ELSE MOVE "N" TO R.
           MOVE "KS NEGATIVE" TO C PERFORM SHOW.

       KV-CASES.
           IF KV < 9999.98 MOVE "<" TO R
           ELSE IF KV = 9999.98 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KV 9999.98" TO C PERFORM SHOW.
           IF KV < N6 MOVE "<" TO R
           ELSE IF KV = N6 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KV N6" TO C PERFORM SHOW.
           IF KV < V2 MOVE "<" TO R
           ELSE IF KV = V2 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KV V2" TO C PERFORM SHOW.
           IF KV < N6 / 100 MOVE "<" TO R
           ELSE IF KV = N6 / 100 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KV N6 / 100" TO C PERFORM SHOW.

       KSEP-CASES.
           IF KSEP < 999998 MOVE "<" TO R
           ELSE IF KSEP = 999998 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KSEP 999998" TO C PERFORM SHOW.
           IF KSEP < N6 MOVE "<" TO R
           ELSE IF KSEP = N6 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KSEP N6" TO C PERFORM SHOW.
           IF KSEP < S6 MOVE "<" TO R
           ELSE IF KSEP = S6 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KSEP S6" TO C PERFORM SHOW.
           IF KSEP < HIGH-VALUES MOVE "<" TO R
           ELSE IF KSEP = HIGH-VALUES MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KSEP HIGH-VALUES" TO C PERFORM SHOW.
           IF KSEP < SPACES MOVE "<" TO R
           ELSE IF KSEP = SPACES MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KSEP SPACES" TO C PERFORM SHOW.

       K1-CASES.
           IF K1 < 9 MOVE "<" TO R
           ELSE IF K1 = 9 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K1 9" TO C PERFORM SHOW.
           IF K1 < 0 MOVE "<" TO R
           ELSE IF K1 = 0 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K1 0" TO C PERFORM SHOW.
           IF K1 < -1 MOVE "<" TO R
           ELSE IF K1 = -1 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K1 -1" TO C PERFORM SHOW.
           IF K1 < N6 MOVE "<" TO R
           ELSE IF K1 = N6 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K1 N6" TO C PERFORM SHOW.
           IF K1 < HIGH-VALUES MOVE "<" TO R
           ELSE IF K1 = HIGH-VALUES MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K1 HIGH-VALUES" TO C PERFORM SHOW.
           IF K1 < SPACES MOVE "<" TO R
           ELSE IF K1 = SPACES MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "K1 SPACES" TO C PERFORM SHOW.

       KL-CASES.
           IF KL < 99999999999999999999 MOVE "<" TO R
           ELSE IF KL = 99999999999999999999 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KL 99999999999999999999" TO C PERFORM SHOW.
           IF KL < N6 MOVE "<" TO R
           ELSE IF KL = N6 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KL N6" TO C PERFORM SHOW.
           IF KL < F2 MOVE "<" TO R
           ELSE IF KL = F2 MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KL F2" TO C PERFORM SHOW.
           IF KL < K MOVE "<" TO R
           ELSE IF KL = K MOVE "=" TO R
           ELSE MOVE ">" TO R.
           MOVE "KL K" TO C PERFORM SHOW.
