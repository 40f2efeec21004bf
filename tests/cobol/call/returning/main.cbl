       IDENTIFICATION DIVISION.
       PROGRAM-ID. RETURNING-VALUES.
      * CALL ... RETURNING stores the called program's result, by a
      * literal name and through a data item, into a binary item and a
      * numeric display item. Kept difference: the called program gives
      * its result through PROCEDURE DIVISION RETURNING, which cobc does
      * not implement; cobc's output was recorded with the result placed
      * in RETURN-CODE instead.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC 9(3) VALUE 20.
       01 R PIC S9(9) COMP.
       01 R5 PIC 9(5).
       01 SHOW PIC -(9)9.
       01 WS-NAME PIC X(8) VALUE "RSUB".
       PROCEDURE DIVISION.
           CALL "RSUB" USING A RETURNING R
           MOVE R TO SHOW
           DISPLAY "LITERAL, BINARY: " SHOW
           CALL "RSUB" USING A RETURNING R5
           DISPLAY "LITERAL, DISPLAY: " R5
           CALL WS-NAME USING A RETURNING R
           MOVE R TO SHOW
           DISPLAY "DATA ITEM, BINARY: " SHOW
           CALL WS-NAME USING A RETURNING R5
           DISPLAY "DATA ITEM, DISPLAY: " R5
           STOP RUN.
