      * A figurative constant or ALL literal moved into a reference-
      * modified item fills every selected character, not only the first.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. REFMODFIG.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  X           PIC X(8) VALUE "ABCDEFGH".
       01  L           PIC 9 VALUE 3.
       PROCEDURE DIVISION.
           MOVE ZEROS TO X (2:5)
           DISPLAY X
           MOVE ALL "xy" TO X (1:L)
           DISPLAY X
           MOVE QUOTES TO X (6:)
           DISPLAY X
           MOVE SPACES TO X (L:2)
           DISPLAY X
           STOP RUN.
