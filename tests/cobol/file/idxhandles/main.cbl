       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXHANDLES.
      * Two handles of one indexed file in one program see one file,
      * whichever of them closes first and in every order of OPEN
      * modes, CLOSE and reopen: what one writes, rewrites or deletes
      * the other finds, a WRITE of a key that the other wrote gives
      * "22", and no record whose WRITE returned is lost. Each line is
      * one cell of the grid: the second handle is a SELECT of this
      * program (L) or of a CALLed program (C); the open modes of
      * handles A and B (IN INPUT, IO I-O, OU OUTPUT, EX EXTEND); the
      * sequence of statements, each with its status and, after a
      * READ, the key and the handle of the record read. Every cell
      * starts from records 1 3 5 (written by S); the line below it is
      * what a fresh reader then finds along the prime key (key, handle,
      * statement) and along the alternate key, and the file error
      * report stays empty: no OPEN finds the pair in need of a
      * rebuild.
      * cobc's two handles of one file do not see each other's changes
      * (in the first sequence with both handles I-O, A's WRITE of key 4
      * takes the place of B's record 4 and B's record 6 is lost): the
      * statuses expected are those of one file shared by both handles;
      * "00" stands for cobc's "02" (a duplicate alternate key).
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           COPY "gridselect.cpy" REPLACING LEADING ==HX== BY ==HA==.
           COPY "gridselect.cpy" REPLACING LEADING ==HX== BY ==HB==.
           COPY "gridselect.cpy" REPLACING LEADING ==HX== BY ==HR==.
       DATA DIVISION.
       FILE SECTION.
           COPY "gridfd.cpy" REPLACING LEADING ==HX== BY ==HA==.
           COPY "gridfd.cpy" REPLACING LEADING ==HX== BY ==HB==.
           COPY "gridfd.cpy" REPLACING LEADING ==HX== BY ==HR==.
       WORKING-STORAGE SECTION.
           COPY "gridop.cpy".
           COPY "gridws.cpy" REPLACING LEADING ==HX== BY ==HA==.
           COPY "gridws.cpy" REPLACING LEADING ==HX== BY ==HB==.
           COPY "gridws.cpy" REPLACING LEADING ==HX== BY ==HR==.
       01 VIA PIC X.
       01 MODE-CODES PIC X(4) VALUE "IUOE".
       01 MODE-NAMES PIC X(8) VALUE "INIOOUEX".
       01 MA PIC 9.
       01 MB PIC 9.
       01 SC PIC 9.
       01 ST PIC 99.
       01 STEP-NO PIC 99.
       01 STEP PIC X(3).
       01 KEY-DIGIT PIC 9.
       01 SHOWN PIC 9.
       01 SCENARIO-TABLE.
      *    The issue's case: A alone after B wrote and closed.
          05 FILLER PIC X(45) VALUE
             "AO AW2BO BW4BW6BC AW4AW7AR6AU6AD5AC ".
      *    The same without A's first statement.
          05 FILLER PIC X(45) VALUE
             "AO BO BW4BW6BC AR4AW6AU4AD6AS3AN AN AC ".
      *    A closes first; B goes on alone.
          05 FILLER PIC X(45) VALUE
             "AO BO AW2BW4AR4AC BR2BW6BD2BN BC ".
      *    B closes and opens again while A stays open.
          05 FILLER PIC X(45) VALUE
             "AO BO BW2BC BO AW4BR4BU2AR2BC AD4AC ".
      *    A closes and opens again while B stays open.
          05 FILLER PIC X(45) VALUE
             "AO AW2BO AC BW4AO AR4AW6BR6BC AU6AC ".
      *    A reads on in key order while B changes the file.
          05 FILLER PIC X(45) VALUE
             "AO AS2AN BO BW2BD3BW4BC AN AN AN AC ".
      *    Each handle alone in turn.
          05 FILLER PIC X(45) VALUE
             "AO BO AC BW2AO BC AW2AW4AN AC ".
      *    Both close and open again, one after the other.
          05 FILLER PIC X(45) VALUE
             "AO BO AW2BC BO BW4AC AO AW6BR6BC AR4AD4AC ".
       01 FILLER REDEFINES SCENARIO-TABLE.
          05 SCENARIO PIC X(45) OCCURS 8.
       01 OUT-LINE PIC X(200).
       01 PTR PIC 999.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "L" TO VIA
           PERFORM ALL-CELLS
           MOVE "C" TO VIA
           PERFORM ALL-CELLS
           STOP RUN.

       ALL-CELLS.
           PERFORM VARYING MA FROM 1 BY 1 UNTIL MA > 4
             AFTER MB FROM 1 BY 1 UNTIL MB > 4
             AFTER SC FROM 1 BY 1 UNTIL SC > 8
               PERFORM ONE-CELL
           END-PERFORM.

       ONE-CELL.
           PERFORM SET-UP
           MOVE SPACES TO OUT-LINE
           MOVE 1 TO PTR
           STRING VIA " " MODE-NAMES(MA * 2 - 1:2) " "
                  MODE-NAMES(MB * 2 - 1:2) " " SC ":"
                  DELIMITED BY SIZE INTO OUT-LINE WITH POINTER PTR
           PERFORM VARYING ST FROM 1 BY 3
                   UNTIL ST > 43 OR SCENARIO(SC)(ST:1) = SPACE
               MOVE SCENARIO(SC)(ST:3) TO STEP
               COMPUTE STEP-NO = (ST + 2) / 3
               PERFORM ONE-STEP
           END-PERFORM
           DISPLAY OUT-LINE(1:PTR - 1)
           PERFORM CHECK-FILE.

       SET-UP.
           MOVE "O" TO OP-CODE
           MOVE "O" TO OP-MODE
           PERFORM HA-DO
           MOVE "W" TO OP-CODE
           MOVE "S" TO OP-ALT
           MOVE "W00" TO OP-DATA
           PERFORM VARYING OP-KEY FROM 1 BY 2 UNTIL OP-KEY > 5
               PERFORM HA-DO
           END-PERFORM
           MOVE "C" TO OP-CODE
           PERFORM HA-DO.

       ONE-STEP.
           MOVE STEP(2:1) TO OP-CODE
           MOVE 0 TO OP-KEY
           IF STEP(3:1) NOT = SPACE
               MOVE STEP(3:1) TO KEY-DIGIT
               MOVE KEY-DIGIT TO OP-KEY
           END-IF
           MOVE STEP(1:1) TO OP-ALT
           STRING OP-CODE STEP-NO DELIMITED BY SIZE INTO OP-DATA
           MOVE SPACES TO OP-RECORD
           IF STEP(1:1) = "A"
               MOVE MODE-CODES(MA:1) TO OP-MODE
               PERFORM HA-DO
           ELSE
               MOVE MODE-CODES(MB:1) TO OP-MODE
               IF VIA = "L"
                   PERFORM HB-DO
               ELSE
                   CALL "IDXGRIDSUB" USING OP-BLOCK
               END-IF
           END-IF
           STRING " " DELIMITED BY SIZE STEP DELIMITED BY SPACE
                  ":" OP-STATUS DELIMITED BY SIZE
                  INTO OUT-LINE WITH POINTER PTR
           IF (OP-CODE = "R" OR "N") AND OP-STATUS = "00"
               STRING "=" OP-RECORD(4:2) DELIMITED BY SIZE
                      INTO OUT-LINE WITH POINTER PTR
           END-IF.

       CHECK-FILE.
           MOVE SPACES TO OUT-LINE
           MOVE 1 TO PTR
           STRING "   " DELIMITED BY SIZE INTO OUT-LINE WITH POINTER PTR
           OPEN INPUT HR-DYN
           IF HR-STATUS NOT = "00"
               STRING " OPEN " HR-STATUS DELIMITED BY SIZE
                      INTO OUT-LINE WITH POINTER PTR
           END-IF
           MOVE 5 TO SHOWN
           PERFORM READ-ALONG
           STRING " /" DELIMITED BY SIZE INTO OUT-LINE WITH POINTER PTR
           MOVE LOW-VALUE TO G-ALT OF HR-DREC
           START HR-DYN KEY IS NOT LESS THAN G-ALT OF HR-DREC
           MOVE 1 TO SHOWN
           PERFORM READ-ALONG
           CLOSE HR-DYN
           DISPLAY OUT-LINE(1:PTR - 1).

      * Reads on to the end: the last digit of each key and SHOWN - 1
      * more bytes of the record, then the status that ended it.
       READ-ALONG.
           PERFORM UNTIL HR-STATUS NOT = "00"
               READ HR-DYN NEXT
               IF HR-STATUS = "00"
                   STRING " " HR-DREC(4:SHOWN) DELIMITED BY SIZE
                          INTO OUT-LINE WITH POINTER PTR
               END-IF
           END-PERFORM
           STRING " " HR-STATUS DELIMITED BY SIZE
                  INTO OUT-LINE WITH POINTER PTR.

           COPY "gridops.cpy" REPLACING LEADING ==HX== BY ==HA==.
           COPY "gridops.cpy" REPLACING LEADING ==HX== BY ==HB==.
