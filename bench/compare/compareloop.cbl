       IDENTIFICATION DIVISION.
       PROGRAM-ID. COMPARELOOP.
      * Numeric comparisons in a loop: a PERFORM UNTIL on a packed
      * bound, and IF tests of zoned, packed and binary items against
      * each other and against literals at other scales; the counts of
      * the tests that held are shown. The number of passes is the
      * first argument (10,000,000 without one).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 ARG            PIC X(12).
       01 N              PIC 9(9) COMP-3.
       01 I              PIC S9(9) COMP-5.
       01 Z-LOW          PIC S9(7)V99 VALUE -12.5.
       01 Z-HIGH         PIC S9(5)V9  VALUE 300.
       01 Z-COUNT        PIC 9(5)     VALUE 0.
       01 P-STEP         PIC S9(5)V99 COMP-3 VALUE 1.25.
       01 P-LIMIT        PIC S9(7) COMP-3 VALUE 99999.
       01 B-MARK         PIC S9(4)V9 COMP VALUE 250.5.
       01 HITS           PIC S9(9) COMP-5 VALUE 0.
       01 MISSES         PIC S9(9) COMP-5 VALUE 0.
       01 SHOWN          PIC -(10)9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY 1 UPON ARGUMENT-NUMBER
           ACCEPT ARG FROM ARGUMENT-VALUE
           IF ARG = SPACES
              MOVE 10000000 TO N
           ELSE
              COMPUTE N = FUNCTION NUMVAL (ARG)
           END-IF
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > N
              IF Z-LOW < Z-HIGH ADD 1 TO HITS ELSE ADD 1 TO MISSES
              END-IF
              IF P-STEP > 1.2 ADD 1 TO HITS ELSE ADD 1 TO MISSES
              END-IF
              IF Z-HIGH > B-MARK ADD 1 TO HITS ELSE ADD 1 TO MISSES
              END-IF
              IF Z-COUNT < P-LIMIT ADD 1 TO HITS ELSE ADD 1 TO MISSES
              END-IF
              IF Z-LOW IS NEGATIVE ADD 1 TO HITS ELSE ADD 1 TO MISSES
              END-IF
           END-PERFORM
           MOVE HITS TO SHOWN
           DISPLAY "HITS   " SHOWN
           MOVE MISSES TO SHOWN
           DISPLAY "MISSES " SHOWN
           STOP RUN.
