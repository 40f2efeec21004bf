       IDENTIFICATION DIVISION.
       PROGRAM-ID. INLINE-PERFORM.
      * In-line PERFORM with UNTIL, TEST AFTER, EXIT PERFORM and EXIT
      * PERFORM CYCLE; an EXIT PERFORM leaves only the innermost loop.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 I      PIC 99 VALUE 0.
       01 J      PIC 99 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM WITH TEST AFTER UNTIL I = 0
               DISPLAY "RUNS ONCE"
           END-PERFORM.
           PERFORM UNTIL I = 0
               DISPLAY "NEVER"
           END-PERFORM.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 9
               IF I = 4
                   EXIT PERFORM
               END-IF
               IF I = 2
                   EXIT PERFORM CYCLE
               END-IF
               DISPLAY "I=" I
           END-PERFORM.
           DISPLAY "LEFT AT I=" I.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 2
               PERFORM VARYING J FROM 1 BY 1 UNTIL J > 5
                   IF J = 3
                       EXIT PERFORM
                   END-IF
                   DISPLAY "I=" I " J=" J
               END-PERFORM
               CONTINUE
           END-PERFORM.
           PERFORM 2 TIMES
               DISPLAY "TWICE"
           END-PERFORM.
           STOP RUN.
