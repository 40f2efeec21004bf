       IDENTIFICATION DIVISION.
       PROGRAM-ID. PERFORM-TIMES-RANGES.
      * PERFORM ... TIMES of procedures that two ranges share: the
      * ranges run through jumps, and each PERFORM comes back to its
      * loop through the return point it left. Every loop counts on its
      * own: with a literal count, with a count read from an item before
      * the first time, and nested in a paragraph that is performed.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N PIC 9 VALUE 3.
       01 K PIC 999 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM STEP 2 TIMES.
           DISPLAY "STEP 2 TIMES: " K.
           PERFORM STEP THRU STEP-TEN N TIMES.
           DISPLAY "STEP THRU STEP-TEN N TIMES: " K.
           PERFORM TWICE-OVER.
           DISPLAY "TWICE-OVER: " K " N " N.
           STOP RUN.
       TWICE-OVER.
           PERFORM 2 TIMES
               PERFORM STEP N TIMES
               SUBTRACT 1 FROM N
           END-PERFORM.
       STEP.
           ADD 1 TO K.
       STEP-TEN.
           ADD 10 TO K.
