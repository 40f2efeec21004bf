      * OPTIONS: -f split-working-storage
      * RENAMES, with and without THRU, over a record in its own storage:
      * the range is the characters from its first item to the end of
      * its last, sent and received as one alphanumeric item.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RENSPLIT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  REC.
           05  A.
               10  A1  PIC X(2) VALUE "AB".
               10  A2  PIC X VALUE "C".
           05  B       PIC 9(2) VALUE 12.
           05  C       PIC X(4) VALUE "WXYZ".
           05  D       PIC X VALUE "!".
       66  R-BC RENAMES B THRU C.
       66  R-B  RENAMES B.
       66  R-AD RENAMES A THROUGH D.
       66  R-A2 RENAMES A2 THRU B.
       01  OTHER-REC   PIC X(10) VALUE "0123456789".
       PROCEDURE DIVISION.
           DISPLAY "R-BC [" R-BC "]"
           DISPLAY "R-B  [" R-B "]"
           DISPLAY "R-AD [" R-AD "]"
           DISPLAY "R-A2 [" R-A2 "]"
           MOVE "12345678" TO R-BC
           DISPLAY "REC  [" REC "]"
           MOVE 7 TO R-B
           DISPLAY "REC  [" REC "]"
           IF R-BC = "073456" DISPLAY "R-BC = 073456" END-IF
           MOVE R-AD TO OTHER-REC
           DISPLAY "SENT [" OTHER-REC "]"
           MOVE SPACES TO R-A2
           DISPLAY "REC  [" REC "]"
           MOVE "xyz" TO R-AD (4:3)
           DISPLAY "REC  [" REC "]"
           STOP RUN.
