      * A level-88 VALUE a THRU b holds at both bounds and fails just
      * outside them, for display, packed, binary and alphanumeric
      * conditional variables, signed and with decimals.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. THRUBOUNDS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  DN          PIC 99.
           88  DN-TEEN VALUE 10 THRU 20.
       01  PK          PIC S9V99 COMP-3.
           88  PK-MID  VALUE -1.5 THRU 2.25.
       01  BN          PIC S9(4) COMP.
           88  BN-IN   VALUE -100 THRU -10 10 THRU 100.
       01  AN          PIC X(2).
           88  AN-BD   VALUE "B" THRU "D ".
       01  TESTS.
           05  DN-VALUE    PIC 99 OCCURS 4.
       01  I           PIC 9.
       01  ED          PIC -ZZ9.99.
       PROCEDURE DIVISION.
           MOVE 09102021 TO TESTS
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 4
               MOVE DN-VALUE (I) TO DN
               IF DN-TEEN
                   DISPLAY "DN " DN " IN"
               ELSE
                   DISPLAY "DN " DN " OUT"
               END-IF
           END-PERFORM
           MOVE -1.51 TO PK PERFORM SHOW-PK
           MOVE -1.5 TO PK PERFORM SHOW-PK
           MOVE 2.25 TO PK PERFORM SHOW-PK
           MOVE 2.26 TO PK PERFORM SHOW-PK
           MOVE -101 TO BN PERFORM SHOW-BN
           MOVE -100 TO BN PERFORM SHOW-BN
           MOVE -10 TO BN PERFORM SHOW-BN
           MOVE -9 TO BN PERFORM SHOW-BN
           MOVE 9 TO BN PERFORM SHOW-BN
           MOVE 10 TO BN PERFORM SHOW-BN
           MOVE 100 TO BN PERFORM SHOW-BN
           MOVE 101 TO BN PERFORM SHOW-BN
           MOVE "AZ" TO AN PERFORM SHOW-AN
           MOVE "B" TO AN PERFORM SHOW-AN
           MOVE "D" TO AN PERFORM SHOW-AN
           MOVE "D!" TO AN PERFORM SHOW-AN
           STOP RUN.
       SHOW-PK.
           MOVE PK TO ED
           IF PK-MID DISPLAY "PK " ED " IN"
           ELSE DISPLAY "PK " ED " OUT".
       SHOW-BN.
           MOVE BN TO ED
           IF BN-IN DISPLAY "BN " ED " IN"
           ELSE DISPLAY "BN " ED " OUT".
       SHOW-AN.
           IF AN-BD DISPLAY "AN [" AN "] IN"
           ELSE DISPLAY "AN [" AN "] OUT".
