      * SET condition-name TO FALSE moves the value that the level-88
      * entry gives after WHEN SET TO FALSE IS, or after FALSE, into the
      * conditional variable, subscripted like the condition name.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SETFALSE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  SW          PIC X VALUE "Y".
           88  SW-ON   VALUE "Y" WHEN SET TO FALSE IS "N".
       01  CODE-X      PIC S99 VALUE 5.
           88  CODE-OK VALUE 1 THRU 9 FALSE -1.
       01  T.
           05  E       PIC X OCCURS 3 VALUE "A".
               88  E-A VALUE "A" "B" FALSE IS "Z".
       01  FLAGS.
           05  F1      PIC X(3) VALUE "YES".
               88  F1-YES VALUE "YES" WHEN SET TO FALSE SPACES.
           05  F2      PIC 9 VALUE 1.
               88  F2-ONE VALUE 1 FALSE ZERO.
       PROCEDURE DIVISION.
           SET SW-ON TO FALSE
           DISPLAY "SW " SW
           IF NOT SW-ON DISPLAY "SW-ON IS FALSE" END-IF
           SET SW-ON TO TRUE
           DISPLAY "SW " SW
           SET CODE-OK TO FALSE
           IF CODE-X < 0 DISPLAY "CODE-X IS NEGATIVE" END-IF
           IF NOT CODE-OK DISPLAY "CODE-OK IS FALSE" END-IF
           SET E-A (2) TO FALSE
           DISPLAY "T " T
           SET F1-YES F2-ONE TO FALSE
           DISPLAY "FLAGS [" FLAGS "]"
           SET F1-YES F2-ONE TO TRUE
           DISPLAY "FLAGS [" FLAGS "]"
           STOP RUN.
