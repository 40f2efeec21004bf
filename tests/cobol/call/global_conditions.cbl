       IDENTIFICATION DIVISION.
       PROGRAM-ID. GLOBAL-CONDITIONS.
      * The condition-names of a GLOBAL item, and of the items under a
      * GLOBAL group, are global too: the contained programs, and the
      * programs they contain, test them and SET them TO TRUE. The
      * condition-name L-ON of an item that is not GLOBAL stays the
      * outer program's own: TESTER names an item of its own L-ON.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 G-FLAG PIC X VALUE "N" GLOBAL.
          88 G-ON VALUE "Y".
          88 G-OFF VALUE "N".
       01 G-GROUP GLOBAL.
          05 G-STATE PIC 9 VALUE 0.
             88 G-READY VALUE 1.
             88 G-DONE VALUE 2 THRU 3.
       01 L-FLAG PIC X VALUE "N".
          88 L-ON VALUE "Y".
       PROCEDURE DIVISION.
           CALL "SETTER".
           IF G-ON DISPLAY "OUTER SEES G-ON" END-IF.
           IF G-READY DISPLAY "OUTER SEES G-READY" END-IF.
           CALL "TESTER".
           IF G-OFF DISPLAY "OUTER SEES G-OFF" END-IF.
           DISPLAY "OUTER STATE " G-STATE " " G-FLAG " " L-FLAG.
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. SETTER.
       PROCEDURE DIVISION.
           IF G-OFF DISPLAY "SETTER SEES G-OFF" END-IF.
           SET G-ON TO TRUE.
           SET G-READY TO TRUE.
           EXIT PROGRAM.
       END PROGRAM SETTER.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. TESTER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 L-ON PIC X VALUE "L".
       PROCEDURE DIVISION.
           IF G-ON AND G-READY DISPLAY "TESTER SEES BOTH" END-IF.
           SET G-DONE TO TRUE.
           DISPLAY "TESTER STATE " G-STATE " " L-ON.
           CALL "TESTER-INNER".
           EXIT PROGRAM.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. TESTER-INNER.
       PROCEDURE DIVISION.
           IF G-DONE DISPLAY "INNER SEES G-DONE" END-IF.
           IF NOT G-READY DISPLAY "INNER SEES NOT G-READY" END-IF.
           SET G-OFF TO TRUE.
           EXIT PROGRAM.
       END PROGRAM TESTER-INNER.
       END PROGRAM TESTER.
       END PROGRAM GLOBAL-CONDITIONS.
