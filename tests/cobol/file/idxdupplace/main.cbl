       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXDUPPLACE.
      * A handle that reads along an alternate key with duplicates keeps
      * its place among the records of the value read, in the order they
      * were given that value, whichever handle changes the records
      * around it: READ NEXT reads the first record given the value
      * after the one read (then the records of the next values), READ
      * PREVIOUS the last one given it before, also when that record has
      * been deleted or given another value since, and so do they from
      * the record START found. Each case runs three times: the changes
      * are made by the reading handle itself (S), by a second SELECT of
      * the file (L) or by a CALLed program's SELECT (C), and all three
      * must read the same records. A step is the handle (R reads, W
      * changes), the statement (K READ by the alternate key, P READ by
      * the prime key, S START NOT LESS, G START NOT GREATER, N READ
      * NEXT, B READ PREVIOUS, W WRITE, U REWRITE, D DELETE) and the
      * keys, and the line shows its status and the prime key read.
      * Each case starts from the records of its first column, written
      * in that order: prime key, then alternate key.
      * cobc's second handle of a file does not see the other's changes:
      * the records expected are those the reading handle reads when it
      * makes the changes itself; "00" stands for cobc's "02".
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           COPY "dupselect.cpy" REPLACING LEADING ==DX== BY ==DR==.
           COPY "dupselect.cpy" REPLACING LEADING ==DX== BY ==DL==.
       DATA DIVISION.
       FILE SECTION.
           COPY "dupfd.cpy" REPLACING LEADING ==DX== BY ==DR==.
           COPY "dupfd.cpy" REPLACING LEADING ==DX== BY ==DL==.
       WORKING-STORAGE SECTION.
           COPY "dupop.cpy".
           COPY "dupws.cpy" REPLACING LEADING ==DX== BY ==DR==.
           COPY "dupws.cpy" REPLACING LEADING ==DX== BY ==DL==.
       01 VIA PIC X.
       01 SC PIC 99.
       01 ST PIC 999.
       01 STEP PIC X(5).
       01 SCENARIO-TABLE.
      *    The record read given another value, another record given
      *    the value read.
          05 FILLER PIC X(30) VALUE "015 025 035 047".
          05 FILLER PIC X(48) VALUE
             "RK  5 RN    WU027 WU045 RN    RN    RN    RN".
          05 FILLER PIC X(48) VALUE SPACES.
          05 FILLER PIC X(48) VALUE SPACES.
      *    The record read and those beside it deleted.
          05 FILLER PIC X(30) VALUE "032 052 082 292 403".
          05 FILLER PIC X(48) VALUE
             "RK  2 RN    WD05  WD03  WD08  RN    RN    RN".
          05 FILLER PIC X(48) VALUE SPACES.
          05 FILLER PIC X(48) VALUE SPACES.
      *    READ PREVIOUS once the record read, the one before it and
      *    the one after it have gone, and a record given the value.
          05 FILLER PIC X(30) VALUE "011 032 052 082 292".
          05 FILLER PIC X(48) VALUE
             "RK  2 RN    RN    WD08  WD05  WW122 RB    RB".
          05 FILLER PIC X(48) VALUE
             "RB".
          05 FILLER PIC X(48) VALUE SPACES.
      *    The same with no record of the value left before the place.
          05 FILLER PIC X(30) VALUE "011 032 052 082 292".
          05 FILLER PIC X(48) VALUE
             "RK  2 RN    RN    WD08  WD05  WD03  WW122 RB".
          05 FILLER PIC X(48) VALUE
             "RB".
          05 FILLER PIC X(48) VALUE SPACES.
      *    The record read given another value and given it back.
          05 FILLER PIC X(30) VALUE "015 025 035".
          05 FILLER PIC X(48) VALUE
             "RK  5 RN    WU027 WU025 RN    RN    RN".
          05 FILLER PIC X(48) VALUE SPACES.
          05 FILLER PIC X(48) VALUE SPACES.
      *    The record read deleted and written again.
          05 FILLER PIC X(30) VALUE "015 025 035".
          05 FILLER PIC X(48) VALUE
             "RK  5 RN    WD02  WW025 RN    RN    RN".
          05 FILLER PIC X(48) VALUE SPACES.
          05 FILLER PIC X(48) VALUE SPACES.
      *    The record read and the one after it deleted.
          05 FILLER PIC X(30) VALUE "014 024 034 044 054".
          05 FILLER PIC X(48) VALUE
             "RK  4 RN    WD02  WD03  RN    RN    RN".
          05 FILLER PIC X(48) VALUE SPACES.
          05 FILLER PIC X(48) VALUE SPACES.
      *    Backward from START: the record read and both beside it
      *    deleted.
          05 FILLER PIC X(30) VALUE "014 024 034 044 054".
          05 FILLER PIC X(48) VALUE
             "RG  4 RB    RB    RB    WD03  WD02  WD04  RB".
          05 FILLER PIC X(48) VALUE
             "RB".
          05 FILLER PIC X(48) VALUE SPACES.
      *    The record START found deleted, one given its value since.
          05 FILLER PIC X(30) VALUE "013 023 036".
          05 FILLER PIC X(48) VALUE
             "RS  3 WD01  WW093 RN    RN    RN    RN".
          05 FILLER PIC X(48) VALUE SPACES.
          05 FILLER PIC X(48) VALUE SPACES.
      *    The same read backward.
          05 FILLER PIC X(30) VALUE "012 023 033".
          05 FILLER PIC X(48) VALUE
             "RS  3 WD02  WW093 RB    RB".
          05 FILLER PIC X(48) VALUE SPACES.
          05 FILLER PIC X(48) VALUE SPACES.
      *    A turn once the record read and the one behind it have gone.
          05 FILLER PIC X(30) VALUE "015 025 035 045".
          05 FILLER PIC X(48) VALUE
             "RK  5 RN    RN    WD03  WD02  RB    RN    RN".
          05 FILLER PIC X(48) VALUE SPACES.
          05 FILLER PIC X(48) VALUE SPACES.
      *    Along the prime key: the record read deleted and written
      *    again, the one after it deleted.
          05 FILLER PIC X(30) VALUE "011 021 031 041".
          05 FILLER PIC X(48) VALUE
             "RP02  WD02  WD03  WW021 RN    RB    RB    RB".
          05 FILLER PIC X(48) VALUE SPACES.
          05 FILLER PIC X(48) VALUE SPACES.
      *    A record given the value read by a WRITE.
          05 FILLER PIC X(30) VALUE "015 025".
          05 FILLER PIC X(48) VALUE
             "RK  5 WW035 RN    RN    RN".
          05 FILLER PIC X(48) VALUE SPACES.
          05 FILLER PIC X(48) VALUE SPACES.
      *    The record read and the one before it given the next value.
          05 FILLER PIC X(30) VALUE "015 025 035 046".
          05 FILLER PIC X(48) VALUE
             "RK  5 RN    WU026 WU016 RN    RN    RN    RN".
          05 FILLER PIC X(48) VALUE
             "RN".
          05 FILLER PIC X(48) VALUE SPACES.
      *    READ PREVIOUS after a record before the place was given
      *    another value and given it back.
          05 FILLER PIC X(30) VALUE "015 025 035".
          05 FILLER PIC X(48) VALUE
             "RK  5 RN    RN    WU027 WU025 RB    RB".
          05 FILLER PIC X(48) VALUE SPACES.
          05 FILLER PIC X(48) VALUE SPACES.
      *    After a READ that found nothing, whatever is written.
          05 FILLER PIC X(30) VALUE "015".
          05 FILLER PIC X(48) VALUE
             "RK  7 WW027 RN    RB".
          05 FILLER PIC X(48) VALUE SPACES.
          05 FILLER PIC X(48) VALUE SPACES.
      *    Long runs: the reader passes the records deleted behind it
      *    and ahead of it, and reads those given the value since.
          05 FILLER PIC X(30) VALUE "013 023 033 043 053 063 073".
          05 FILLER PIC X(48) VALUE
             "RK  3 RN    RN    WD01  WD04  WW113 RN    WD05".
          05 FILLER PIC X(48) VALUE
             "WD03  WU067 RN    WU077 WU063 RN    RN    RB".
          05 FILLER PIC X(48) VALUE
             "RB    RB".
      *    The record read and the one after it given the next value,
      *    another record given the value read.
          05 FILLER PIC X(30) VALUE "014 025 035 047".
          05 FILLER PIC X(48) VALUE
             "RK  5 WU027 WU037 WU045 RN    RN    RN    RN".
          05 FILLER PIC X(48) VALUE SPACES.
          05 FILLER PIC X(48) VALUE SPACES.
      *    The same after a READ NEXT, with every other record of the
      *    value read given the next value too.
          05 FILLER PIC X(30) VALUE "015 025 035 047".
          05 FILLER PIC X(48) VALUE
             "RK  5 RN    WU027 WU017 WU037 WU045 RN    RN".
          05 FILLER PIC X(48) VALUE
             "RN    RN    RN".
          05 FILLER PIC X(48) VALUE SPACES.
       01 FILLER REDEFINES SCENARIO-TABLE.
          05 SCENARIO OCCURS 19.
             10 SC-SETUP PIC X(30).
             10 SC-STEPS PIC X(144).
       01 SCENARIO-COUNT PIC 99 VALUE 19.
       01 OUT-LINE PIC X(200).
       01 PTR PIC 999.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM VARYING SC FROM 1 BY 1 UNTIL SC > SCENARIO-COUNT
               MOVE "S" TO VIA
               PERFORM ONE-CASE
               MOVE "L" TO VIA
               PERFORM ONE-CASE
               MOVE "C" TO VIA
               PERFORM ONE-CASE
           END-PERFORM
           STOP RUN.

       ONE-CASE.
           PERFORM SET-UP
           IF VIA = "S"
               MOVE "O" TO OP-CODE
           ELSE
               MOVE "I" TO OP-CODE
           END-IF
           PERFORM DR-DO
           MOVE "O" TO OP-CODE
           PERFORM CHANGER-DO
           MOVE SPACES TO OUT-LINE
           MOVE 1 TO PTR
           STRING VIA " " SC ":" DELIMITED BY SIZE
                  INTO OUT-LINE WITH POINTER PTR
           PERFORM VARYING ST FROM 1 BY 6
                   UNTIL ST > 139 OR SC-STEPS(SC)(ST:1) = SPACE
               MOVE SC-STEPS(SC)(ST:5) TO STEP
               PERFORM ONE-STEP
           END-PERFORM
           DISPLAY OUT-LINE(1:PTR - 1)
           MOVE "C" TO OP-CODE
           PERFORM DR-DO
           PERFORM CHANGER-DO.

      * The records of the case, written afresh by the second SELECT.
       SET-UP.
           MOVE "X" TO OP-CODE
           PERFORM DL-DO
           MOVE "W" TO OP-CODE
           PERFORM VARYING ST FROM 1 BY 4
                   UNTIL ST > 27 OR SC-SETUP(SC)(ST:1) = SPACE
               MOVE SC-SETUP(SC)(ST:2) TO OP-PRIME
               MOVE SC-SETUP(SC)(ST + 2:1) TO OP-ALT
               PERFORM DL-DO
           END-PERFORM
           MOVE "C" TO OP-CODE
           PERFORM DL-DO.

       ONE-STEP.
           MOVE STEP(2:1) TO OP-CODE
           MOVE ZERO TO OP-PRIME OP-ALT
           IF STEP(3:2) NOT = SPACES
               MOVE STEP(3:2) TO OP-PRIME
           END-IF
           IF STEP(5:1) NOT = SPACE
               MOVE STEP(5:1) TO OP-ALT
           END-IF
           IF STEP(1:1) = "R"
               PERFORM DR-DO
           ELSE
               PERFORM CHANGER-DO
           END-IF
           STRING " " STEP(1:2) DELIMITED BY SIZE
                  INTO OUT-LINE WITH POINTER PTR
           IF STEP(3:2) NOT = SPACES
               STRING STEP(3:2) DELIMITED BY SIZE
                      INTO OUT-LINE WITH POINTER PTR
           END-IF
           STRING STEP(5:1) ":" OP-STATUS DELIMITED BY SPACE
                  INTO OUT-LINE WITH POINTER PTR
           IF OP-CODE = "K" OR "P" OR "N" OR "B"
               IF OP-STATUS = "00"
                   STRING "=" OP-PRIME DELIMITED BY SIZE
                          INTO OUT-LINE WITH POINTER PTR
               END-IF
           END-IF.

      * The changes go through the reading handle itself, the second
      * SELECT or the CALLed program's.
       CHANGER-DO.
           EVALUATE VIA
             WHEN "S"
               IF OP-CODE NOT = "O" AND NOT = "C"
                   PERFORM DR-DO
               END-IF
             WHEN "L"
               PERFORM DL-DO
             WHEN "C"
               CALL "IDXDUPSUB" USING OP-BLOCK
           END-EVALUATE.

           COPY "dupops.cpy" REPLACING LEADING ==DX== BY ==DR==.
           COPY "dupops.cpy" REPLACING LEADING ==DX== BY ==DL==.
