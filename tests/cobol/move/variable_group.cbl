      * A group whose last table has OCCURS DEPENDING ON, with the count
      * outside the group, has the size the count gives now, as a
      * receiving item as well as a sending one: MOVE, STRING, UNSTRING,
      * INSPECT, INITIALIZE, comparisons and class tests all see that
      * many characters and leave the rest of the table alone. A record
      * that holds its own count receives at its maximum size.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. VARGROUP.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N           PIC 99 VALUE 5.
       01  PLINE VALUE SPACES.
           05  PLINE-TEXT.
               10  PCH     PIC X OCCURS 1 TO 30 DEPENDING ON N.
       01  REC.
           05  RN          PIC 99 VALUE 3.
           05  RCH         PIC X OCCURS 1 TO 10 DEPENDING ON RN.
       01  WIDE        PIC X(40).
       01  SRC         PIC X(12) VALUE "05ABCDEFGHIJ".
       01  PTR         PIC 99.
       01  CNT         PIC 99 VALUE 0.
       01  PAIR        PIC X(7) VALUE "wxyz,uv".
       PROCEDURE DIVISION.
           MOVE ALL "." TO PLINE
           MOVE 30 TO N
           DISPLAY "ALL . TO PLINE AT 5 [" PLINE "]"
           MOVE 5 TO N
           MOVE ALL "*" TO PLINE
           MOVE "the first part in" TO PLINE-TEXT
           MOVE FUNCTION LENGTH (PLINE-TEXT) TO CNT
           DISPLAY "LENGTH " CNT
           MOVE 0 TO CNT
           DISPLAY "AT 5  [" PLINE-TEXT "]"
           MOVE 30 TO N
           DISPLAY "AT 30 [" PLINE-TEXT "]"
           MOVE 5 TO N
           MOVE PLINE-TEXT TO WIDE
           DISPLAY "SENT  [" WIDE "]"
           IF PLINE-TEXT = "the f" DISPLAY "EQUAL AT 5" END-IF
           IF PLINE-TEXT ALPHABETIC DISPLAY "ALPHABETIC AT 5" END-IF
           MOVE 3 TO N
           MOVE SPACES TO PLINE-TEXT
           MOVE 7 TO N
           DISPLAY "SPACES AT 3 [" PLINE-TEXT "]"
           MOVE ZEROS TO PLINE-TEXT (4:)
           DISPLAY "ZEROS (4:)  [" PLINE-TEXT "]"
           MOVE 4 TO N
           INSPECT PLINE-TEXT REPLACING ALL " " BY "-" ALL "0" BY "o"
           MOVE 7 TO N
           DISPLAY "INSPECT AT 4 [" PLINE-TEXT "]"
           INSPECT PLINE-TEXT TALLYING CNT FOR ALL "o"
           DISPLAY "TALLY o AT 7 " CNT
           MOVE 6 TO N
           MOVE 1 TO PTR
           STRING "abc" "defgh" DELIMITED BY SIZE INTO PLINE-TEXT
               WITH POINTER PTR
               ON OVERFLOW DISPLAY "STRING OVERFLOW AT 6, POINTER " PTR
           END-STRING
           MOVE 8 TO N
           DISPLAY "STRING AT 6 [" PLINE-TEXT "]"
           MOVE 2 TO N
           UNSTRING PAIR DELIMITED BY "," INTO PLINE-TEXT WIDE
           MOVE 8 TO N
           DISPLAY "UNSTRING AT 2 [" PLINE-TEXT "] [" WIDE (1:4) "]"
           MOVE 3 TO N
           INITIALIZE PLINE-TEXT
           MOVE 8 TO N
           DISPLAY "INITIALIZE AT 3 [" PLINE-TEXT "]"
           MOVE PLINE-TEXT TO PLINE-TEXT
           MOVE 4 TO N
           MOVE FUNCTION REVERSE (PLINE-TEXT) TO WIDE
           DISPLAY "REVERSE AT 4 [" WIDE (1:8) "]"
           MOVE SRC TO REC
           DISPLAY "REC COUNT " RN
           MOVE 10 TO RN
           DISPLAY "REC [" REC "]"
           MOVE 3 TO RN
           MOVE REC TO WIDE
           DISPLAY "REC SENT [" WIDE (1:14) "]"
           MOVE 4 TO N
           MOVE REC TO PLINE-TEXT
           MOVE 12 TO N
           DISPLAY "REC TO AT 4 [" PLINE-TEXT "]"
           MOVE 6 TO RN
           INITIALIZE REC
           MOVE 10 TO RN
           DISPLAY "INITIALIZE REC [" REC "]"
           STOP RUN.
