       IDENTIFICATION DIVISION.
       PROGRAM-ID. NAME-CHARACTERS.
      * Three programs built apart whose names differ only in the
      * character between A and B, a hyphen, an underscore and a hash,
      * each with an ENTRY named likewise: every CALL and CANCEL, by
      * literal and by data item, reaches its own program.
      * Each program counts its calls; CANCEL starts the count again.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 PROG-NAME PIC X(10).
       PROCEDURE DIVISION.
           CALL "A-B"
           CALL "A_B"
           CALL "A#B"
           MOVE "A-B" TO PROG-NAME
           CALL PROG-NAME
           MOVE "A_B" TO PROG-NAME
           CALL PROG-NAME
           MOVE "A#B" TO PROG-NAME
           CALL PROG-NAME
           CALL "E-1"
           CALL "E_1"
           CALL "E#1"
           MOVE "E-1" TO PROG-NAME
           CALL PROG-NAME
           MOVE "E_1" TO PROG-NAME
           CALL PROG-NAME
           MOVE "E#1" TO PROG-NAME
           CALL PROG-NAME
           CANCEL "A_B"
           MOVE "A#B" TO PROG-NAME
           CANCEL PROG-NAME
           CALL "A-B"
           CALL "A_B"
           CALL "A#B"
           STOP RUN.
       END PROGRAM NAME-CHARACTERS.
