       IDENTIFICATION DIVISION.
       PROGRAM-ID. EVALUATED-ONCE.
      * A function reference is evaluated once where it is written,
      * whatever the statement's code does with its value. Each case
      * counts the evaluations of FUNCTION RANDOM: the values that
      * follow a seed are noted first, and the value drawn after the
      * statement tells how many the statement took.
      * cobc evaluates the operand of ADD, MULTIPLY and DIVIDE again for
      * every receiver, the EVALUATE subject again for every WHEN, the
      * subject of an abbreviated relation again for every relation and
      * the BY operand of INITIALIZE again for every item (2 each in
      * place of 1); it refuses a function as the source of UNSTRING and
      * as an operand of INSPECT REPLACING and CONVERTING.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SEQUENCE-FROM-SEED.
          05 SEEN PIC V9(9) OCCURS 40.
       01 K PIC 99.
       01 SEED-VALUE PIC V9(9).
       01 NEXT-VALUE PIC V9(9).
       01 CASE-NAME PIC X(26).
       01 R1 PIC V9(9).
       01 R2 PIC V9(9).
       01 N1 PIC 9(4)V9(9).
       01 N2 PIC 9(4)V9(9).
       01 S1 PIC X(10).
       01 S2 PIC X(10).
       01 S3 PIC X(10).
       01 N PIC 99.
       01 G.
          05 G1 PIC X.
          05 G2 PIC X.
       01 TB.
          05 TE PIC X OCCURS 5 INDEXED BY IX.
       01 C PIC 9(3).
       01 CT.
          05 CE PIC 9 OCCURS 9.
       PROCEDURE DIVISION.
       MAIN.
           MOVE FUNCTION RANDOM (5) TO SEEN (1)
           PERFORM VARYING K FROM 2 BY 1 UNTIL K > 40
              MOVE FUNCTION RANDOM TO SEEN (K)
           END-PERFORM

           MOVE "MOVE TO TWO" TO CASE-NAME
           PERFORM START-COUNT
           MOVE FUNCTION RANDOM TO R1 R2
           PERFORM SHOW-COUNT
           IF R1 = R2 DISPLAY "  SAME VALUE" ELSE DISPLAY "  DIFFERENT".

           MOVE "ADD TO TWO" TO CASE-NAME
           PERFORM START-COUNT
           MOVE 1 TO N1 N2
           ADD FUNCTION RANDOM TO N1 N2
           PERFORM SHOW-COUNT
           IF N1 = N2 DISPLAY "  SAME VALUE" ELSE DISPLAY "  DIFFERENT".

           MOVE "MULTIPLY BY TWO" TO CASE-NAME
           PERFORM START-COUNT
           MULTIPLY FUNCTION RANDOM BY N1 N2
           PERFORM SHOW-COUNT
           IF N1 = N2 DISPLAY "  SAME VALUE" ELSE DISPLAY "  DIFFERENT".

           MOVE "DIVIDE INTO TWO" TO CASE-NAME
           PERFORM START-COUNT
           DIVIDE FUNCTION RANDOM INTO N1 N2
           PERFORM SHOW-COUNT

           MOVE "COMPUTE TWO" TO CASE-NAME
           PERFORM START-COUNT
           COMPUTE N1 N2 = FUNCTION RANDOM * 2
           PERFORM SHOW-COUNT

           MOVE "EVALUATE SUBJECT" TO CASE-NAME
           PERFORM START-COUNT
           EVALUATE FUNCTION RANDOM
             WHEN 2 DISPLAY "  NEVER"
             WHEN 3 THRU 4 DISPLAY "  NEVER"
             WHEN OTHER CONTINUE
           END-EVALUATE
           PERFORM SHOW-COUNT

           MOVE "EVALUATE CONDITION" TO CASE-NAME
           PERFORM START-COUNT
           EVALUATE FUNCTION RANDOM > 2
             WHEN TRUE DISPLAY "  NEVER"
             WHEN FALSE CONTINUE
           END-EVALUATE
           PERFORM SHOW-COUNT

           MOVE "EVALUATE WHEN OBJECTS" TO CASE-NAME
           PERFORM START-COUNT
           EVALUATE TRUE
             WHEN FUNCTION RANDOM > 2 DISPLAY "  NEVER"
             WHEN FUNCTION RANDOM < 2 CONTINUE
             WHEN FUNCTION RANDOM < 3 DISPLAY "  NEVER"
           END-EVALUATE
           PERFORM SHOW-COUNT

           MOVE "ABBREVIATED RELATION" TO CASE-NAME
           PERFORM START-COUNT
           IF FUNCTION RANDOM > 2 OR < 3 CONTINUE END-IF
           PERFORM SHOW-COUNT

           MOVE "OR DECIDED BEFORE" TO CASE-NAME
           PERFORM START-COUNT
           IF 1 = 1 OR FUNCTION RANDOM > 2 CONTINUE END-IF
           PERFORM SHOW-COUNT

           MOVE "PERFORM UNTIL" TO CASE-NAME
           PERFORM START-COUNT
           MOVE 0 TO K
           PERFORM UNTIL FUNCTION RANDOM < 2 AND K > 2
              ADD 1 TO K
           END-PERFORM
           PERFORM SHOW-COUNT

           MOVE "STRING DELIMITED BY" TO CASE-NAME
           PERFORM START-COUNT
           STRING FUNCTION CHAR (FUNCTION INTEGER (FUNCTION RANDOM * 26)
                                 + 66)
                  DELIMITED BY "#" INTO S1
           PERFORM SHOW-COUNT

           MOVE "STRING DELIMITED BY SIZE" TO CASE-NAME
           PERFORM START-COUNT
           STRING FUNCTION CHAR (FUNCTION INTEGER (FUNCTION RANDOM * 26)
                                 + 66)
                  DELIMITED BY SIZE INTO S1
           PERFORM SHOW-COUNT

           MOVE "INSPECT FOR CHARACTERS" TO CASE-NAME
           PERFORM START-COUNT
           MOVE 0 TO N
           INSPECT FUNCTION CHAR (
                      FUNCTION INTEGER (FUNCTION RANDOM * 26)
                                  + 66)
              TALLYING N FOR CHARACTERS
           PERFORM SHOW-COUNT

           MOVE "INSPECT REPLACING" TO CASE-NAME
           PERFORM START-COUNT
           MOVE "ABCDE" TO S1
           INSPECT S1 REPLACING ALL
              FUNCTION CHAR (
                 FUNCTION INTEGER (FUNCTION RANDOM * 2) + 66)
              BY "*"
           PERFORM SHOW-COUNT

           MOVE "INSPECT CONVERTING" TO CASE-NAME
           PERFORM START-COUNT
           MOVE "ABCDE" TO S1
           INSPECT S1 CONVERTING
              FUNCTION CHAR (
                 FUNCTION INTEGER (FUNCTION RANDOM * 2) + 66)
              TO "*"
           PERFORM SHOW-COUNT

           MOVE "UNSTRING" TO CASE-NAME
           PERFORM START-COUNT
           UNSTRING FUNCTION CHAR (
                       FUNCTION INTEGER (FUNCTION RANDOM * 26)
                                   + 66)
              DELIMITED BY "#" INTO S2 S3
           PERFORM SHOW-COUNT

           MOVE "INITIALIZE REPLACING" TO CASE-NAME
           PERFORM START-COUNT
           INITIALIZE G REPLACING ALPHANUMERIC BY
              FUNCTION CHAR (
                 FUNCTION INTEGER (FUNCTION RANDOM * 26) + 66)
           PERFORM SHOW-COUNT
           IF G1 = G2 DISPLAY "  SAME VALUE" ELSE DISPLAY "  DIFFERENT".

           MOVE "MAX OF TEXTS" TO CASE-NAME
           PERFORM START-COUNT
           MOVE FUNCTION MAX (
              FUNCTION CHAR (
                 FUNCTION INTEGER (FUNCTION RANDOM * 26) + 66)
              "A") TO S1
           PERFORM SHOW-COUNT

           MOVE "SUBSCRIPT OF A RECEIVER" TO CASE-NAME
           PERFORM START-COUNT
           MOVE ZEROS TO CT
           ADD 1 TO CE (FUNCTION INTEGER (FUNCTION RANDOM * 9) + 1)
           PERFORM SHOW-COUNT
           MOVE 0 TO C
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 9
              ADD CE (K) TO C
           END-PERFORM
           DISPLAY "  ONE ENTRY ADDED TO: " C

           MOVE "SEARCH WHEN" TO CASE-NAME
           PERFORM START-COUNT
           MOVE "ABCDE" TO TB
           SET IX TO 1
           SEARCH TE
              WHEN FUNCTION RANDOM > 2 DISPLAY "  NEVER"
              WHEN TE (IX) = "C" CONTINUE
           END-SEARCH
           PERFORM SHOW-COUNT

           MOVE "DISPLAY" TO CASE-NAME
           PERFORM START-COUNT
           DISPLAY "  " FUNCTION CHAR (FUNCTION INTEGER (FUNCTION RANDOM
                                        * 0) + 66)
           PERFORM SHOW-COUNT
           STOP RUN.
       START-COUNT.
           MOVE FUNCTION RANDOM (5) TO SEED-VALUE.
       SHOW-COUNT.
           MOVE FUNCTION RANDOM TO NEXT-VALUE
           PERFORM VARYING K FROM 1 BY 1
                   UNTIL K > 40 OR SEEN (K) = NEXT-VALUE
              CONTINUE
           END-PERFORM
           SUBTRACT 2 FROM K
           DISPLAY CASE-NAME " EVALUATIONS " K.
