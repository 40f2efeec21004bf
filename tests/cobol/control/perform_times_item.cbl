       IDENTIFICATION DIVISION.
       PROGRAM-ID. PERFORM-TIMES-ITEM.
      * An inline PERFORM whose count is a data item, right after a
      * PERFORM of a paragraph: the count is read once, before the
      * first pass, and a change of it inside the loop changes
      * nothing.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N              PIC 9 VALUE 2.
       01 K              PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM SAY
           PERFORM N TIMES
              ADD 1 TO K
              MOVE 5 TO N
              DISPLAY "PASS " K
           END-PERFORM
           PERFORM SAY
           STOP RUN.
       SAY.
           DISPLAY "N " N " K " K.
