       IDENTIFICATION DIVISION.
       PROGRAM-ID. LINAGEADV.
      * LINAGE-COUNTER follows the lines that WRITE ADVANCING moves,
      * with END-OF-PAGE at the footing and beyond the page body, in
      * a record sequential file (which holds only its records) and
      * in a line sequential file alike.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT REC-FILE ASSIGN TO "records.dat"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS FS.
           SELECT LINE-FILE ASSIGN TO "lines.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD REC-FILE
           LINAGE IS 6 LINES WITH FOOTING AT 5
               LINES AT TOP 1 LINES AT BOTTOM 2.
       01 REC-LINE PIC X(2).
       FD LINE-FILE
           LINAGE IS 6 LINES WITH FOOTING AT 5
               LINES AT TOP 1 LINES AT BOTTOM 2.
       01 LINE-LINE PIC X(2).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 STEP PIC 99.
       01 LINE-COUNT PIC 99 VALUE 20.
       01 REC-EOP PIC X.
       01 LINE-EOP PIC X.
       01 REC-LC PIC 99.
       01 LINE-LC PIC 99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT REC-FILE LINE-FILE.
           MOVE LINAGE-COUNTER OF REC-FILE TO REC-LC.
           MOVE LINAGE-COUNTER OF LINE-FILE TO LINE-LC.
           DISPLAY "OPEN " REC-LC " " LINE-LC.
           PERFORM VARYING STEP FROM 1 BY 1 UNTIL STEP > 12
               MOVE STEP TO REC-LINE LINE-LINE
               MOVE "-" TO REC-EOP LINE-EOP
               EVALUATE STEP
               WHEN 1 THRU 4
                   WRITE REC-LINE AFTER ADVANCING 2 LINES
                       AT END-OF-PAGE MOVE "E" TO REC-EOP
                   END-WRITE
                   WRITE LINE-LINE AFTER ADVANCING 2 LINES
                       AT END-OF-PAGE MOVE "E" TO LINE-EOP
                   END-WRITE
               WHEN 5
                   WRITE REC-LINE BEFORE ADVANCING 0 LINES
                       AT END-OF-PAGE MOVE "E" TO REC-EOP
                   END-WRITE
                   WRITE LINE-LINE BEFORE ADVANCING 0 LINES
                       AT END-OF-PAGE MOVE "E" TO LINE-EOP
                   END-WRITE
               WHEN 6
                   WRITE REC-LINE
                       AT END-OF-PAGE MOVE "E" TO REC-EOP
                   END-WRITE
                   WRITE LINE-LINE
                       AT END-OF-PAGE MOVE "E" TO LINE-EOP
                   END-WRITE
               WHEN 7
                   WRITE REC-LINE BEFORE ADVANCING 3 LINES
                       AT END-OF-PAGE MOVE "E" TO REC-EOP
                   END-WRITE
                   WRITE LINE-LINE BEFORE ADVANCING 3 LINES
                       AT END-OF-PAGE MOVE "E" TO LINE-EOP
                   END-WRITE
               WHEN 8
                   WRITE REC-LINE AFTER ADVANCING LINE-COUNT LINES
                       AT END-OF-PAGE MOVE "E" TO REC-EOP
                   END-WRITE
                   WRITE LINE-LINE AFTER ADVANCING LINE-COUNT LINES
                       AT END-OF-PAGE MOVE "E" TO LINE-EOP
                   END-WRITE
               WHEN 9
               WHEN 11
                   WRITE REC-LINE AFTER ADVANCING 1 LINE
                       NOT AT END-OF-PAGE MOVE "N" TO REC-EOP
                   END-WRITE
                   WRITE LINE-LINE AFTER ADVANCING 1 LINE
                       NOT AT END-OF-PAGE MOVE "N" TO LINE-EOP
                   END-WRITE
               WHEN 10
                   WRITE REC-LINE AFTER ADVANCING PAGE
                       AT END-OF-PAGE MOVE "E" TO REC-EOP
                   END-WRITE
                   WRITE LINE-LINE AFTER ADVANCING PAGE
                       AT END-OF-PAGE MOVE "E" TO LINE-EOP
                   END-WRITE
               WHEN 12
                   WRITE REC-LINE BEFORE ADVANCING PAGE
                       AT END-OF-PAGE MOVE "E" TO REC-EOP
                   END-WRITE
                   WRITE LINE-LINE BEFORE ADVANCING PAGE
                       AT END-OF-PAGE MOVE "E" TO LINE-EOP
                   END-WRITE
               END-EVALUATE
               MOVE LINAGE-COUNTER OF REC-FILE TO REC-LC
               MOVE LINAGE-COUNTER OF LINE-FILE TO LINE-LC
               DISPLAY "STEP " STEP " RECORD " REC-LC " " REC-EOP
                   " LINE " LINE-LC " " LINE-EOP
           END-PERFORM.
           CLOSE REC-FILE LINE-FILE.
           STOP RUN.
