       IDENTIFICATION DIVISION.
       PROGRAM-ID. EVALUATE-WHEN-NOT.
      * A selection object that begins with NOT and holds a condition
      * is that whole condition: NOT negates the simple condition after
      * it, and AND and OR join what follows, as in IF. Only NOT before
      * an identifier, a literal or an arithmetic expression (with THRU
      * or not) negates the object. Each row shows, for C2 from 0 to 9,
      * which WHEN was taken.
      * Kept difference: cobc refuses the condition object of the
      * condition subject in CASE-7; its row was recorded from the same
      * test written as IF (C2 > 4 AND object) OR (NOT C2 > 4 AND NOT
      * object).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 C2 PIC 99 VALUE 0.
          88 EVEN-DIGIT VALUE 0 2 4 6 8.
       01 C3 PIC 9 VALUE 1.
       01 CX PIC X VALUE "A".
       01 ROW PIC X(10).
       01 CASE-NAME PIC X(30).
       01 CASE-NUMBER PIC 99 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE.
           PERFORM ONE-CASE VARYING CASE-NUMBER FROM 1 BY 1
               UNTIL CASE-NUMBER > 11.
           STOP RUN.
       ONE-CASE.
           MOVE SPACES TO ROW.
           PERFORM ONE-VALUE THRU CASE-END
               VARYING C2 FROM 0 BY 1 UNTIL C2 > 9.
           DISPLAY CASE-NAME " " ROW.
       ONE-VALUE.
           GO TO CASE-1 CASE-2 CASE-3 CASE-4 CASE-5 CASE-6 CASE-7
               CASE-8 CASE-9 CASE-10 CASE-11 DEPENDING ON CASE-NUMBER.
       CASE-1.
           MOVE "NOT C2 > 3 AND C2 = 5" TO CASE-NAME.
           EVALUATE TRUE
               WHEN NOT C2 > 3 AND C2 = 5 MOVE "W" TO ROW(C2 + 1:1)
               WHEN OTHER MOVE "-" TO ROW(C2 + 1:1)
           END-EVALUATE.
           GO TO CASE-END.
       CASE-2.
           MOVE "NOT C2 > 3 OR C2 = 5" TO CASE-NAME.
           EVALUATE TRUE
               WHEN NOT C2 > 3 OR C2 = 5 MOVE "W" TO ROW(C2 + 1:1)
               WHEN OTHER MOVE "-" TO ROW(C2 + 1:1)
           END-EVALUATE.
           GO TO CASE-END.
       CASE-3.
           MOVE "NOT C2 > 3 AND C2 = 2 ALSO 1" TO CASE-NAME.
           EVALUATE TRUE ALSO C3
               WHEN NOT C2 > 3 AND C2 = 2 ALSO 1
                   MOVE "W" TO ROW(C2 + 1:1)
               WHEN NOT C2 > 3 OR C2 = 5 ALSO NOT 1
                   MOVE "X" TO ROW(C2 + 1:1)
               WHEN NOT C2 < 8 ALSO NOT C3 + 1
                   MOVE "Y" TO ROW(C2 + 1:1)
               WHEN OTHER MOVE "-" TO ROW(C2 + 1:1)
           END-EVALUATE.
           GO TO CASE-END.
       CASE-4.
           MOVE "NOT EVEN-DIGIT AND C2 > 2" TO CASE-NAME.
           EVALUATE TRUE
               WHEN NOT EVEN-DIGIT AND C2 > 2
                   MOVE "W" TO ROW(C2 + 1:1)
               WHEN NOT EVEN-DIGIT MOVE "X" TO ROW(C2 + 1:1)
               WHEN OTHER MOVE "-" TO ROW(C2 + 1:1)
           END-EVALUATE.
           GO TO CASE-END.
       CASE-5.
           MOVE "FALSE: NOT C2 > 3 AND C2 < 6" TO CASE-NAME.
           EVALUATE FALSE
               WHEN NOT C2 > 3 AND C2 < 6 MOVE "W" TO ROW(C2 + 1:1)
               WHEN OTHER MOVE "-" TO ROW(C2 + 1:1)
           END-EVALUATE.
           GO TO CASE-END.
       CASE-6.
           MOVE "NOT CX NUMERIC AND C2 = 1" TO CASE-NAME.
           EVALUATE TRUE
               WHEN NOT CX NUMERIC AND C2 = 1
                   MOVE "W" TO ROW(C2 + 1:1)
               WHEN NOT C2 POSITIVE OR C2 = 9
                   MOVE "X" TO ROW(C2 + 1:1)
               WHEN OTHER MOVE "-" TO ROW(C2 + 1:1)
           END-EVALUATE.
           GO TO CASE-END.
       CASE-7.
           MOVE "C2 > 4: NOT C2 > 6 AND C2 > 2" TO CASE-NAME.
           EVALUATE C2 > 4
               WHEN NOT C2 > 6 AND C2 > 2 MOVE "W" TO ROW(C2 + 1:1)
               WHEN OTHER MOVE "-" TO ROW(C2 + 1:1)
           END-EVALUATE.
           GO TO CASE-END.
       CASE-8.
           MOVE "C2: NOT 5" TO CASE-NAME.
           EVALUATE C2
               WHEN NOT 5 MOVE "W" TO ROW(C2 + 1:1)
               WHEN OTHER MOVE "-" TO ROW(C2 + 1:1)
           END-EVALUATE.
           GO TO CASE-END.
       CASE-9.
           MOVE "C2: NOT 2 THRU 6" TO CASE-NAME.
           EVALUATE C2
               WHEN NOT 2 THRU 6 MOVE "W" TO ROW(C2 + 1:1)
               WHEN OTHER MOVE "-" TO ROW(C2 + 1:1)
           END-EVALUATE.
           GO TO CASE-END.
       CASE-10.
           MOVE "C2: NOT C3 + 3" TO CASE-NAME.
           EVALUATE C2
               WHEN NOT C3 + 3 MOVE "W" TO ROW(C2 + 1:1)
               WHEN OTHER MOVE "-" TO ROW(C2 + 1:1)
           END-EVALUATE.
           GO TO CASE-END.
       CASE-11.
           MOVE "NOT (C2 > 3 AND C2 < 7)" TO CASE-NAME.
           EVALUATE TRUE
               WHEN NOT (C2 > 3 AND C2 < 7) MOVE "W" TO ROW(C2 + 1:1)
               WHEN OTHER MOVE "-" TO ROW(C2 + 1:1)
           END-EVALUATE.
       CASE-END.
           EXIT.
