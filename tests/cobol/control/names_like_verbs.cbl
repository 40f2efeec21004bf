       IDENTIFICATION DIVISION.
       PROGRAM-ID. NAMES-LIKE-VERBS.
      * Items and paragraphs whose names are a letter or two away from
      * a verb, or from a header written as one word, stay operands and
      * procedures after other operands: only a word that names nothing
      * there is the next statement's misspelt verb.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 MOVES PIC 9 VALUE 0.
       01 ADDS PIC 9 VALUE 0.
       01 SETS PIC 9 VALUE 0.
       01 CALLS PIC X(4).
       01 READS PIC X(4).
       01 DISPLAYS PIC X(4).
       01 WHICH PIC 9 VALUE 2.
       01 TB.
          05 OPENS PIC X OCCURS 2.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE 1 TO MOVES ADDS
           SETS
           ADD 2 TO MOVES ADDS
           SETS
           MULTIPLY 2 BY ADDS SETS
           DISPLAY MOVES ADDS
           SETS
           MOVE "C" TO CALLS READS
           DISPLAYS
           INITIALIZE CALLS READS
           DISPLAYS
           DISPLAY "[" CALLS "]" READS
           DISPLAYS "]"
           MOVE "AB" TO CALLS OPENS (1)
           OPENS (2)
           DISPLAY CALLS OPENS (1) OPENS (2)
           CALL "INNER" USING MOVES ADDS
           SETS
           DISPLAY MOVES ADDS SETS
           PERFORM FILE-SECTION
           GO TO MAIN-PARA STOPS DEPENDING ON WHICH.
       STOPS.
           DISPLAY "STOPS"
           STOP RUN.
       FILE-SECTION.
           DISPLAY "FILE-SECTION".
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INNER.
       DATA DIVISION.
       LINKAGE SECTION.
       01 X PIC 9.
       01 Y PIC 9.
       01 Z PIC 9.
       PROCEDURE DIVISION USING X Y Z.
           ADD 1 TO X Y
           Z
           EXIT PROGRAM.
       END PROGRAM INNER.
       END PROGRAM NAMES-LIKE-VERBS.
