       IDENTIFICATION DIVISION.
       PROGRAM-ID. DISPLAY-PIECES.
      * DISPLAY lines of several operands, each run several times with
      * other values. The characters of literals and of working-storage
      * and file record items named without varying subscripts lie at
      * the same place on every run; those of a subscript or a
      * reference modification that varies, of a table whose count
      * varies, of a LINKAGE item and of a function do not, and each
      * run must show what is there then.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT OUT-FILE ASSIGN TO "pieces.tmp"
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD OUT-FILE.
       01 OUT-REC.
          05 OUT-KEY  PIC X(4).
          05 OUT-REST PIC X(4).
       WORKING-STORAGE SECTION.
       01 W-NAME    PIC X(5) VALUE "Abc".
       01 W-COUNT   PIC 9(3) VALUE 7.
       01 W-EDITED  PIC ZZ9.99.
       01 W-TABLE.
          05 W-ENTRY PIC X(3) OCCURS 4 TIMES.
       01 W-I       PIC 9.
       01 W-N       PIC 9.
       01 W-VARYING.
          05 W-CELL PIC X OCCURS 1 TO 5 DEPENDING ON W-N.
       01 W-TEXT    PIC X(10) GLOBAL VALUE "0123456789".
       01 W-GROUP.
          05 W-FIRST  PIC X(2) VALUE "AB".
          05 W-SECOND PIC X(2) VALUE "CD".
       66 W-BOTH RENAMES W-FIRST THRU W-SECOND.
       01 W-ONE     PIC X VALUE "*".
       01 W-ARG     PIC X(6).
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "T1 " TO W-ENTRY (1).
           MOVE "T2 " TO W-ENTRY (2).
           MOVE "T3 " TO W-ENTRY (3).
           MOVE "T4 " TO W-ENTRY (4).
           MOVE 12.5 TO W-EDITED.
           DISPLAY "[" W-NAME "]".
           DISPLAY "name=" W-NAME " count=" W-COUNT " edited=" W-EDITED
               " one=" W-ONE.
           DISPLAY W-ENTRY (2) "/" W-TEXT (3:4) "/" W-TEXT (8:) "/"
               W-BOTH "/" W-GROUP.
           DISPLAY "<" SPACE ">" ALL "ab" QUOTE "." HIGH-VALUE "|".
           DISPLAY "n=" 42 " m=" W-NAME " k=" -1.5 " " 3 " " W-ONE.
           DISPLAY "up=" FUNCTION UPPER-CASE (W-TEXT) " " W-NAME
               " low=" FUNCTION LOWER-CASE (W-NAME).
           DISPLAY W-NAME W-COUNT.
           DISPLAY "a" W-NAME WITH NO ADVANCING.
           DISPLAY "b" W-ONE WITH NO ADVANCING.
           DISPLAY W-COUNT WITH NO ADVANCING.
           DISPLAY "|".
           DISPLAY "to error " W-NAME "!" UPON SYSERR.
           DISPLAY "after error " W-NAME.
           PERFORM SHOW-ENTRY VARYING W-I FROM 1 BY 1 UNTIL W-I > 4.
           PERFORM SHOW-VARYING VARYING W-N FROM 1 BY 2 UNTIL W-N > 5.
           PERFORM SHOW-CHANGED 3 TIMES.
           OPEN OUTPUT OUT-FILE.
           MOVE "KEY1REST" TO OUT-REC.
           DISPLAY "record " OUT-REC " key " OUT-KEY " rest " OUT-REST.
           MOVE "KEY2more" TO OUT-REC.
           DISPLAY "record " OUT-REC " key " OUT-KEY " rest " OUT-REST.
           WRITE OUT-REC.
           CLOSE OUT-FILE.
           MOVE "first" TO W-ARG.
           CALL "SHOW-LINKED" USING W-ARG W-NAME.
           CALL "SHOW-LINKED" USING W-TEXT W-EDITED.
           CALL "SHOW-LINKED" USING BY CONTENT "third " W-GROUP.
           STOP RUN.
       SHOW-ENTRY.
           MOVE W-I TO W-COUNT.
           DISPLAY "entry " W-I " " W-ENTRY (W-I) " " W-TEXT (W-I:2)
               " " W-TEXT (2:W-I) " " W-COUNT "|".
       SHOW-VARYING.
           MOVE "VWXYZ" TO W-VARYING.
           DISPLAY "count " W-N " [" W-VARYING "]".
       SHOW-CHANGED.
           ADD 5 TO W-COUNT.
           MOVE W-COUNT TO W-EDITED.
           DISPLAY "changed " W-COUNT " " W-EDITED.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. SHOW-LINKED.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 S-CALLS   PIC 9 VALUE 0.
       LINKAGE SECTION.
       01 L-TEXT    PIC X(6).
       01 L-ITEM.
          05 L-HEAD PIC X(2).
          05 L-TAIL PIC X(2).
       PROCEDURE DIVISION USING L-TEXT L-ITEM.
           ADD 1 TO S-CALLS.
           DISPLAY "call " S-CALLS " [" L-TEXT "] [" L-HEAD "] ["
               L-TAIL "]".
           DISPLAY "part " L-TEXT (2:3) " " W-TEXT (S-CALLS:1).
           DISPLAY "global " W-TEXT (4:2) " " W-TEXT " own " S-CALLS.
           GOBACK.
       END PROGRAM SHOW-LINKED.
       END PROGRAM DISPLAY-PIECES.
