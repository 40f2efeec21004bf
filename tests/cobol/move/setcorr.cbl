       IDENTIFICATION DIVISION.
       PROGRAM-ID. SET-AND-CORR.
      * MOVE CORRESPONDING, SET TO, UP BY and DOWN BY, SET condition
      * TO TRUE, JUSTIFIED and binary truncation.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SRC.
          05 ID-NO      PIC 9(4) VALUE 42.
          05 NAME       PIC X(6) VALUE 'SMITH'.
          05 CITY       PIC X(5) VALUE 'BONN'.
          05 INNER.
             10 CODE-A  PIC XX VALUE 'AB'.
             10 CODE-B  PIC XX VALUE 'CD'.
       01 DST.
          05 NAME       PIC X(4).
          05 FILLER     PIC X VALUE '/'.
          05 ID-NO      PIC 9(6).
          05 FILLER     PIC X VALUE '/'.
          05 INNER.
             10 CODE-B  PIC XXX.
             10 CODE-C  PIC X VALUE '-'.
       01 TABLE-REC.
          05 T-ENTRY    PIC X OCCURS 9 INDEXED BY T-IX.
       01 COUNTERS.
          05 C-NUM      PIC 9(3) VALUE 10.
          05 C-IDX      PIC 99.
          05 C-STATE    PIC X VALUE 'N'.
             88 STATE-YES VALUE 'Y'.
             88 STATE-NO  VALUE 'N'.
          05 C-LEVEL    PIC 9.
             88 LEVEL-MID VALUES 3 THRU 6.
          05 C-JUST     PIC X(6) JUSTIFIED RIGHT.
          05 C-SHORT    PIC 99.
       01 BIG           PIC 9(6) COMP VALUE 123456.
       01 SMALL         PIC 9(3) COMP.
       PROCEDURE DIVISION.
           MOVE ALL '.' TO TABLE-REC.
           MOVE CORRESPONDING SRC TO DST.
           DISPLAY '[' DST ']'.
           SET T-IX TO 3.
           SET T-IX UP BY 2.
           MOVE 'X' TO T-ENTRY (T-IX).
           SET T-IX DOWN BY 4.
           MOVE 'Y' TO T-ENTRY (T-IX).
           SET C-IDX TO T-IX.
           SET C-NUM UP BY 5.
           SET C-NUM DOWN BY C-IDX.
           DISPLAY '[' TABLE-REC ']'.
           SET STATE-YES TO TRUE.
           SET LEVEL-MID TO TRUE.
           MOVE 'ABC' TO C-JUST.
           MOVE BIG TO SMALL.
           MOVE SMALL TO C-SHORT.
           DISPLAY '[' COUNTERS ']'.
           STOP RUN.
