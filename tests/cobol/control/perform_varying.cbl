       IDENTIFICATION DIVISION.
       PROGRAM-ID. PERFORM-VARYING.
      * PERFORM VARYING with AFTER runs the body once per pair and
      * leaves the outer item one step past its end and the inner item
      * at its start; TIMES counts are read once. Kept difference from
      * cobc: the signed DISPLAY item K shows its stored characters, the
      * sign overpunched in the last digit ("1{" for +10).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 I        PIC 9 VALUE 0.
       01 J        PIC 9 VALUE 0.
       01 K        PIC S99 VALUE 0.
       01 N        PIC 99 VALUE 3.
       01 PASSES   PIC 99 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM SHOW-PAIR VARYING I FROM 1 BY 1 UNTIL I > 3
               AFTER J FROM 1 BY 1 UNTIL J > 2.
           DISPLAY "AFTER LOOP I=" I " J=" J.
           PERFORM SHOW-PAIR WITH TEST AFTER
               VARYING I FROM 1 BY 1 UNTIL I >= 2
               AFTER J FROM 5 BY -2 UNTIL J < 3.
           DISPLAY "TEST AFTER I=" I " J=" J.
           PERFORM VARYING K FROM 10 BY -3 UNTIL K < 0
               DISPLAY "K=" K WITH NO ADVANCING
               DISPLAY " "
           END-PERFORM.
           PERFORM VARYING I FROM 5 BY 1 UNTIL I > 4
               DISPLAY "NEVER"
           END-PERFORM.
           DISPLAY "I=" I.
           PERFORM COUNT-PASS 3 TIMES.
           PERFORM COUNT-PASS 0 TIMES.
           PERFORM COUNT-PASS N TIMES.
           DISPLAY "N TIMES DONE, N=" N.
           STOP RUN.
       SHOW-PAIR.
           DISPLAY "I=" I " J=" J.
       COUNT-PASS.
           DISPLAY "PASS N=" N.
           MOVE 1 TO N.
