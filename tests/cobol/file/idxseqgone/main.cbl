       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXSEQGONE.
      * REWRITE and DELETE of an indexed file in sequential access act
      * on the record that the READ before them read, found by its
      * prime key, and only while it is there: once another handle of
      * the run (a second SELECT, L, or a CALLed program's SELECT, C)
      * has deleted it or emptied the file, they give "23" (INVALID
      * KEY) and write nothing, also where that handle has written a
      * record of the same prime key since. A record the other handle
      * rewrote is still the record read; a prime key changed since the
      * READ gives "21". F is the sequential handle, G the other one
      * (GX: OPEN OUTPUT). Each case starts from 0001 0002 0003 0004;
      * the line below it is the file at the end, each record with the
      * handle and statement that wrote it last.
      * cobc's second handle of a file does not see the other's changes:
      * the statuses expected are those of one file shared by both
      * handles.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F-FILE ASSIGN TO "idxseqgone"
               ORGANIZATION IS INDEXED ACCESS MODE IS SEQUENTIAL
               RECORD KEY IS F-KEY
               ALTERNATE RECORD KEY IS F-ALT WITH DUPLICATES
               FILE STATUS IS F-STATUS.
           COPY "goneselect.cpy" REPLACING LEADING ==GX== BY ==GL==.
       DATA DIVISION.
       FILE SECTION.
       FD F-FILE.
       01 F-REC.
          05 F-KEY PIC 9(4).
          05 F-ALT PIC X.
          05 F-DATA PIC X(3).
           COPY "gonefd.cpy" REPLACING LEADING ==GX== BY ==GL==.
       WORKING-STORAGE SECTION.
           COPY "goneop.cpy".
       01 F-STATUS PIC XX.
       01 GL-STATUS PIC XX.
       01 VIA PIC X.
       01 SC PIC 99.
       01 ST PIC 99.
       01 STEP PIC X(6).
       01 CASE-TABLE.
      *    The record read deleted.
          05 FILLER PIC X(42) VALUE "FN     FN     GD0002 FU     FN".
          05 FILLER PIC X(42) VALUE "FN     FN     GD0002 FD     FN".
      *    The file emptied, and a record of the same key written.
          05 FILLER PIC X(42) VALUE "FN     FN     GX     FU".
          05 FILLER PIC X(42) VALUE "FN     FN     GX     GW0002 FD".
      *    The record read deleted and written again.
          05 FILLER PIC X(42) VALUE "FN     FN     GD0002 GW0002 FU".
      *    The record read rewritten, another one deleted.
          05 FILLER PIC X(42) VALUE "FN     FN     GU0002 FU".
          05 FILLER PIC X(42) VALUE "FN     FN     GU0002 FD".
          05 FILLER PIC X(42) VALUE "FN     FN     GD0001 FD".
      *    The prime key changed: the program's error comes first.
          05 FILLER PIC X(42) VALUE "FN     FN     GD0002 FK".
          05 FILLER PIC X(42) VALUE "FN     FN     FK".
       01 FILLER REDEFINES CASE-TABLE.
          05 STEPS PIC X(42) OCCURS 10.
       01 OUT-LINE PIC X(120).
       01 PTR PIC 999.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM VARYING SC FROM 1 BY 1 UNTIL SC > 10
               MOVE "L" TO VIA
               PERFORM ONE-CASE
               MOVE "C" TO VIA
               PERFORM ONE-CASE
           END-PERFORM
           STOP RUN.

       ONE-CASE.
           PERFORM SET-UP
           OPEN I-O F-FILE
           MOVE "O" TO OP-CODE
           PERFORM G-DO
           MOVE SPACES TO OUT-LINE
           MOVE 1 TO PTR
           STRING VIA " " SC ":" DELIMITED BY SIZE
                  INTO OUT-LINE WITH POINTER PTR
           PERFORM VARYING ST FROM 1 BY 7
                   UNTIL ST > 36 OR STEPS(SC)(ST:1) = SPACE
               MOVE STEPS(SC)(ST:6) TO STEP
               PERFORM ONE-STEP
           END-PERFORM
           DISPLAY OUT-LINE(1:PTR - 1)
           CLOSE F-FILE
           MOVE "C" TO OP-CODE
           PERFORM G-DO
           PERFORM SHOW-FILE.

       SET-UP.
           OPEN OUTPUT GL-FILE
           PERFORM VARYING OP-KEY FROM 1 BY 1 UNTIL OP-KEY > 4
               MOVE OP-KEY TO G-KEY OF GL-REC
               MOVE "A" TO G-ALT OF GL-REC
               MOVE "SET" TO G-DATA OF GL-REC
               WRITE GL-REC
           END-PERFORM
           CLOSE GL-FILE.

       ONE-STEP.
           IF STEP(1:1) = "F"
               EVALUATE STEP(2:1)
                 WHEN "N" READ F-FILE
                 WHEN "U"
                   MOVE "FU" TO F-DATA
                   REWRITE F-REC
                 WHEN "K"
                   ADD 7 TO F-KEY
                   MOVE "FK" TO F-DATA
                   REWRITE F-REC
                 WHEN "D" DELETE F-FILE
               END-EVALUATE
               MOVE F-STATUS TO OP-STATUS
           ELSE
               IF STEP(2:1) = "X"
      *            OPEN OUTPUT empties the file.
                   MOVE "C" TO OP-CODE
                   PERFORM G-DO
                   MOVE "X" TO OP-CODE
                   PERFORM G-DO
                   MOVE "C" TO OP-CODE
                   PERFORM G-DO
                   MOVE "O" TO OP-CODE
               ELSE
                   MOVE STEP(2:1) TO OP-CODE
                   MOVE STEP(3:4) TO OP-KEY
                   MOVE SPACES TO OP-DATA
                   STRING "G" OP-CODE DELIMITED BY SIZE INTO OP-DATA
               END-IF
               PERFORM G-DO
           END-IF
           STRING " " DELIMITED BY SIZE STEP DELIMITED BY SPACE
                  ":" OP-STATUS DELIMITED BY SIZE
                  INTO OUT-LINE WITH POINTER PTR
           IF STEP(1:2) = "FN" AND OP-STATUS = "00"
               STRING "=" F-KEY DELIMITED BY SIZE
                      INTO OUT-LINE WITH POINTER PTR
           END-IF.

       G-DO.
           IF VIA = "L"
               PERFORM GL-DO
           ELSE
               CALL "IDXGONESUB" USING OP-BLOCK
           END-IF.

       SHOW-FILE.
           MOVE SPACES TO OUT-LINE
           MOVE 1 TO PTR
           STRING "   " DELIMITED BY SIZE INTO OUT-LINE WITH POINTER PTR
           OPEN INPUT F-FILE
           PERFORM UNTIL F-STATUS NOT = "00"
               READ F-FILE
               IF F-STATUS = "00"
                   STRING " " F-KEY F-DATA DELIMITED BY SIZE
                          INTO OUT-LINE WITH POINTER PTR
               END-IF
           END-PERFORM
           STRING " " F-STATUS DELIMITED BY SIZE
                  INTO OUT-LINE WITH POINTER PTR
           CLOSE F-FILE
           DISPLAY OUT-LINE(1:PTR - 1).

           COPY "goneops.cpy" REPLACING LEADING ==GX== BY ==GL==.
