       IDENTIFICATION DIVISION.
       PROGRAM-ID. SORTKEYS.
      * SORT USING and GIVING on keys of every kind: alphanumeric
      * ascending, zoned descending, packed ascending, binary
      * descending. Equal keys keep their input order.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-FILE ASSIGN TO "sortkeys-in.dat"
               FILE STATUS IS FS.
           SELECT OUT-FILE ASSIGN TO "sortkeys-out.dat"
               FILE STATUS IS FS.
           SELECT SORT-WORK ASSIGN TO "sortkeys-work".
       DATA DIVISION.
       FILE SECTION.
       FD IN-FILE.
       01 IN-REC PIC X(14).
       FD OUT-FILE.
       01 OUT-REC.
          05 O-NAME   PIC X(4).
          05 O-ZONED  PIC 9(3).
          05 O-PACKED PIC S9(3) COMP-3.
          05 O-BIN    PIC S9(4) COMP.
          05 O-TAG    PIC X(3).
       SD SORT-WORK.
       01 SORT-REC.
          05 S-NAME   PIC X(4).
          05 S-ZONED  PIC 9(3).
          05 S-PACKED PIC S9(3) COMP-3.
          05 S-BIN    PIC S9(4) COMP.
          05 S-TAG    PIC X(3).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 WS-REC.
          05 W-NAME   PIC X(4).
          05 W-ZONED  PIC 9(3).
          05 W-PACKED PIC S9(3) COMP-3.
          05 W-BIN    PIC S9(4) COMP.
          05 W-TAG    PIC X(3).
       01 SHOW-PACKED PIC -999.
       01 SHOW-BIN    PIC -9999.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT IN-FILE.
           MOVE "BBBB" TO W-NAME. MOVE 5 TO W-ZONED.
           MOVE -3 TO W-PACKED. MOVE 10 TO W-BIN. MOVE "R1" TO W-TAG.
           WRITE IN-REC FROM WS-REC.
           MOVE "AAAA" TO W-NAME. MOVE 7 TO W-ZONED.
           MOVE 1 TO W-PACKED. MOVE -2 TO W-BIN. MOVE "R2" TO W-TAG.
           WRITE IN-REC FROM WS-REC.
           MOVE "BBBB" TO W-NAME. MOVE 5 TO W-ZONED.
           MOVE -3 TO W-PACKED. MOVE 300 TO W-BIN. MOVE "R3" TO W-TAG.
           WRITE IN-REC FROM WS-REC.
           MOVE "BBBB" TO W-NAME. MOVE 9 TO W-ZONED.
           MOVE 4 TO W-PACKED. MOVE 1 TO W-BIN. MOVE "R4" TO W-TAG.
           WRITE IN-REC FROM WS-REC.
           MOVE "BBBB" TO W-NAME. MOVE 5 TO W-ZONED.
           MOVE -30 TO W-PACKED. MOVE 10 TO W-BIN. MOVE "R5" TO W-TAG.
           WRITE IN-REC FROM WS-REC.
           MOVE "AAAA" TO W-NAME. MOVE 7 TO W-ZONED.
           MOVE 1 TO W-PACKED. MOVE -2 TO W-BIN. MOVE "R6" TO W-TAG.
           WRITE IN-REC FROM WS-REC.
           CLOSE IN-FILE.
           SORT SORT-WORK
               ON ASCENDING KEY S-NAME
               DESCENDING KEY S-ZONED
               ASCENDING KEY S-PACKED
               DESCENDING KEY S-BIN
               USING IN-FILE GIVING OUT-FILE.
           DISPLAY "SORTED " FS.
           OPEN INPUT OUT-FILE.
           READ OUT-FILE AT END MOVE "10" TO FS.
           PERFORM UNTIL FS NOT = "00"
               MOVE O-PACKED TO SHOW-PACKED
               MOVE O-BIN TO SHOW-BIN
               DISPLAY O-NAME " " O-ZONED " " SHOW-PACKED " "
                   SHOW-BIN " " O-TAG
               READ OUT-FILE AT END MOVE "10" TO FS END-READ
           END-PERFORM.
           CLOSE OUT-FILE.
           STOP RUN.
