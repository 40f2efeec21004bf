       IDENTIFICATION DIVISION.
       PROGRAM-ID. RETFAIL.
      * An OPEN of a missing file in the NOT AT END phrase of a RETURN:
      * the file's USE procedure runs, control comes back after the
      * OPEN, and the RETURNs go on giving the sorted records. The same
      * OPEN in the INPUT PROCEDURE leaves the RELEASEs after it alone.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SRT ASSIGN TO "srtwork".
           SELECT MSF ASSIGN TO "no-such-file.dat"
               ORGANIZATION LINE SEQUENTIAL
               FILE STATUS IS MSF-STAT.
       DATA DIVISION.
       FILE SECTION.
       SD SRT.
       01 SRT-REC.
          05 SRT-KEY PIC X(3).
       FD MSF.
       01 MSF-REC PIC X(10).
       WORKING-STORAGE SECTION.
       01 MSF-STAT PIC XX.
       01 DONE PIC X VALUE "N".
       PROCEDURE DIVISION.
       DECLARATIVES.
       D1 SECTION.
           USE AFTER ERROR PROCEDURE ON MSF.
       D1-P.
           DISPLAY "D1 " MSF-STAT.
       END DECLARATIVES.
       MAIN SECTION.
       M-P.
           SORT SRT ON ASCENDING KEY SRT-KEY
               INPUT PROCEDURE IS FEED
               OUTPUT PROCEDURE IS DRAIN.
           DISPLAY "SORTED".
           STOP RUN.
       FEED SECTION.
       F-P.
           OPEN INPUT MSF.
           DISPLAY "I " MSF-STAT.
           MOVE "030" TO SRT-REC. RELEASE SRT-REC.
           MOVE "010" TO SRT-REC. RELEASE SRT-REC.
           MOVE "020" TO SRT-REC. RELEASE SRT-REC.
       DRAIN SECTION.
       D-P.
           PERFORM UNTIL DONE = "Y"
               RETURN SRT
                   AT END MOVE "Y" TO DONE
                   NOT AT END
                       DISPLAY "O " SRT-KEY
                       IF SRT-KEY = "010"
                           OPEN INPUT MSF
                           DISPLAY "W " MSF-STAT
                       END-IF
               END-RETURN
           END-PERFORM.
