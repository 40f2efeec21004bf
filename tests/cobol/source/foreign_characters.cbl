      * Bytes outside the COBOL character set stand in literals and
      * comments as they are: été, �t�.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. FOREIGN.
       AUTHOR. JOSÉ NÚÑEZ.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 W PIC X(7) VALUE "ñandú".
       01 L PIC X(4) VALUE "caf�".
       PROCEDURE DIVISION.
      * café
           DISPLAY "café crème" *> crème brûlée
           DISPLAY W "|" L "|"
           MOVE "��" TO L
           DISPLAY L "|"
           STOP RUN.
