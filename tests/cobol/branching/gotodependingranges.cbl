       IDENTIFICATION DIVISION.
       PROGRAM-ID. GOTODEPRANGES.
      * GO TO ... DEPENDING ON may name any paragraph or section,
      * wherever the ranges that PERFORM runs lie: out of a performed
      * paragraph into a paragraph of another section, a section, a
      * paragraph qualified by its section, the section's own paragraph
      * of a name used twice, and the head of a range performed
      * elsewhere; from code never performed into performed ranges; and
      * within a range, to its end included, also with ranges nested.
      * A value that names no procedure goes on with the next statement.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DD PIC S9 VALUE 0.
       01 SHOWN PIC -9.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       M-START.
           PERFORM R2.
           MOVE -1 TO DD.
       M-LOOP.
           IF DD > 6
               GO TO M-SECOND.
           MOVE DD TO SHOWN.
           DISPLAY "OUT OF A PERFORMED PARAGRAPH, DD " SHOWN.
           PERFORM R1.
           DISPLAY "  returned".
       M-NEXT.
           ADD 1 TO DD.
           GO TO M-LOOP.
       T-MAIN.
           DISPLAY "  T-MAIN".
           GO TO M-NEXT.
       M-SECOND.
           MOVE -1 TO DD.
       M-SECOND-LOOP.
           IF DD > 4
               GO TO M-THIRD.
           MOVE DD TO SHOWN.
           DISPLAY "INTO PERFORMED RANGES, DD " SHOWN.
           GO TO R3 R3-B R4 S-RANGE DEPENDING ON DD.
           DISPLAY "  none".
       M-SECOND-NEXT.
           ADD 1 TO DD.
           GO TO M-SECOND-LOOP.
       M-THIRD.
           PERFORM R3 THRU R3-EXIT.
           PERFORM R4.
           PERFORM S-RANGE.
           MOVE -1 TO DD.
       M-THIRD-LOOP.
           IF DD > 3
               GO TO M-END.
           MOVE DD TO SHOWN.
           DISPLAY "WITHIN NESTED RANGES, DD " SHOWN.
           PERFORM N1 THRU N1-EXIT.
           ADD 1 TO DD.
           GO TO M-THIRD-LOOP.
       M-END.
           DISPLAY "END".
           STOP RUN.

       RANGES SECTION.
       R1.
           DISPLAY "  R1".
           GO TO T-MAIN T-SECTION T-SAME IN ELSEWHERE T-SAME R2 R1-AFTER
               DEPENDING ON DD.
           DISPLAY "  R1 goes on".
       R1-AFTER.
           DISPLAY "  R1-AFTER".
           GO TO M-NEXT.
       T-SAME.
           DISPLAY "  T-SAME IN RANGES".
           GO TO M-NEXT.
       R3.
           DISPLAY "  R3".
       R3-B.
           DISPLAY "  R3-B".
       R3-EXIT.
           EXIT.
       R3-OUT.
           DISPLAY "  after R3".
           GO TO M-SECOND-NEXT.
       R4.
           DISPLAY "  R4".
       R4-OUT.
           DISPLAY "  after R4".
           GO TO M-SECOND-NEXT.
       N1.
           DISPLAY "  N1".
           PERFORM N2 THRU N2-EXIT.
           GO TO N1-EXIT DEPENDING ON DD.
           DISPLAY "  N1 goes on".
       N1-EXIT.
           EXIT.
       N2.
           GO TO N2-C N2-EXIT DEPENDING ON DD.
           DISPLAY "  N2".
       N2-C.
           DISPLAY "  N2-C".
       N2-EXIT.
           EXIT.

       ELSEWHERE SECTION.
       T-SAME.
           DISPLAY "  T-SAME IN ELSEWHERE".
           GO TO M-NEXT.
       R2.
           DISPLAY "  R2".
       R2-OUT.
           DISPLAY "  after R2".
           GO TO M-NEXT.

       T-SECTION SECTION.
       T-S-1.
           DISPLAY "  T-SECTION".
           GO TO M-NEXT.

       S-RANGE SECTION.
       S-1.
           DISPLAY "  S-RANGE".
       S-2.
           DISPLAY "  S-2".

       S-AFTER SECTION.
       S-A-1.
           DISPLAY "  after S-RANGE".
           GO TO M-SECOND-NEXT.
