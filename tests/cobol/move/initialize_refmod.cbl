       IDENTIFICATION DIVISION.
       PROGRAM-ID. INITIALIZE-REFMOD.
      * A reference-modified item is an alphanumeric item of its own:
      * INITIALIZE gives it spaces, or the REPLACING ALPHANUMERIC value,
      * never zeros, the VALUE of the item it is part of, nor anything
      * of the items of a group it cuts across. cobc leaves a cut of a
      * group untouched by REPLACING ALPHANUMERIC; the standard's
      * [7**  C] stands on line 5.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 NUM PIC 9(6) VALUE 123456.
       01 GRP.
          05 G-NUM PIC 9(3) VALUE 789.
          05 G-TXT PIC X(3) VALUE "ABC".
       01 TXT PIC X(6) VALUE "ABCDEF".
       01 TBL.
          05 T-NUM PIC 9(4) OCCURS 3 VALUE 1111.
       01 FROM-AT PIC 9 VALUE 3.
       PROCEDURE DIVISION.
           INITIALIZE NUM (2:3).
           DISPLAY "[" NUM "]".
           MOVE 123456 TO NUM.
           INITIALIZE NUM (2:3) REPLACING ALPHANUMERIC BY "X".
           DISPLAY "[" NUM "]".
           MOVE 123456 TO NUM.
           INITIALIZE NUM (2:3) REPLACING NUMERIC BY 7.
           DISPLAY "[" NUM "]".
           INITIALIZE GRP (2:4).
           DISPLAY "[" GRP "]".
           MOVE "789ABC" TO GRP.
           INITIALIZE GRP (2:4) REPLACING ALPHANUMERIC BY "**".
           DISPLAY "[" GRP "]".
           MOVE "789ABC" TO GRP.
           INITIALIZE GRP (2:4) REPLACING NUMERIC BY 5.
           DISPLAY "[" GRP "]".
           INITIALIZE TXT (FROM-AT:2).
           DISPLAY "[" TXT "]".
           INITIALIZE T-NUM (2) (2:2) T-NUM (3) (FROM-AT:).
           DISPLAY "[" TBL "]".
           STOP RUN.
