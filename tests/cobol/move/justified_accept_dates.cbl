       IDENTIFICATION DIVISION.
       PROGRAM-ID. JUSTIFIED-ACCEPT-DATES.
      * ACCEPT FROM DATE, DATE YYYYMMDD, DAY, DAY YYYYDDD, TIME and
      * DAY-OF-WEEK into JUSTIFIED RIGHT items: the text goes to the
      * right end of a longer item, and a shorter item keeps its last
      * characters, as MOVE puts them. The values change from run to
      * run, so the program compares each with the text the same ACCEPT
      * gives an item of the text's own size, placed by hand. TIME
      * changes between two ACCEPTs: its shape is checked instead.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DATE-6         PIC X(6).
       01 DATE-8         PIC X(8).
       01 DAY-5          PIC X(5).
       01 DAY-7          PIC X(7).
       01 WEEK-DAY       PIC X.
       01 LONG-10        PIC X(10) JUSTIFIED RIGHT.
       01 SHORT-4        PIC X(4) JUSTIFIED RIGHT.
       01 SHORT-2        PIC X(2) JUSTIFIED RIGHT.
       01 EXPECTED-10    PIC X(10).
       01 PLAIN-TEXT     PIC X(8).
       01 PLAIN-SIZE     PIC 9.
       01 FEATURE        PIC X(13).
       01 TIME-10        PIC X(10) JUSTIFIED RIGHT.
       01 TIME-4         PIC X(4) JUSTIFIED RIGHT.
       01 SECONDS-2      PIC 99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           ACCEPT DATE-6 FROM DATE.
           ACCEPT LONG-10 FROM DATE.
           ACCEPT SHORT-4 FROM DATE.
           MOVE "DATE" TO FEATURE.
           MOVE DATE-6 TO PLAIN-TEXT.
           MOVE 6 TO PLAIN-SIZE.
           PERFORM CHECK-PLACED.
           ACCEPT DATE-8 FROM DATE YYYYMMDD.
           ACCEPT LONG-10 FROM DATE YYYYMMDD.
           ACCEPT SHORT-4 FROM DATE YYYYMMDD.
           MOVE "DATE YYYYMMDD" TO FEATURE.
           MOVE DATE-8 TO PLAIN-TEXT.
           MOVE 8 TO PLAIN-SIZE.
           PERFORM CHECK-PLACED.
           ACCEPT DAY-5 FROM DAY.
           ACCEPT LONG-10 FROM DAY.
           ACCEPT SHORT-4 FROM DAY.
           MOVE "DAY" TO FEATURE.
           MOVE DAY-5 TO PLAIN-TEXT.
           MOVE 5 TO PLAIN-SIZE.
           PERFORM CHECK-PLACED.
           ACCEPT DAY-7 FROM DAY YYYYDDD.
           ACCEPT LONG-10 FROM DAY YYYYDDD.
           ACCEPT SHORT-4 FROM DAY YYYYDDD.
           MOVE "DAY YYYYDDD" TO FEATURE.
           MOVE DAY-7 TO PLAIN-TEXT.
           MOVE 7 TO PLAIN-SIZE.
           PERFORM CHECK-PLACED.
           ACCEPT WEEK-DAY FROM DAY-OF-WEEK.
           ACCEPT SHORT-2 FROM DAY-OF-WEEK.
           IF SHORT-2 (1:1) = SPACE AND SHORT-2 (2:1) = WEEK-DAY
               DISPLAY "DAY-OF-WEEK: RIGHT END"
           ELSE
               DISPLAY "DAY-OF-WEEK: [" SHORT-2 "]"
           END-IF.
           ACCEPT TIME-10 FROM TIME.
           ACCEPT TIME-4 FROM TIME.
           MOVE TIME-4 (1:2) TO SECONDS-2.
           IF TIME-10 (1:2) = SPACES AND TIME-10 (3:8) IS NUMERIC
                   AND TIME-4 IS NUMERIC AND SECONDS-2 < 60
               DISPLAY "TIME: RIGHT END, LAST 4 (SECONDS)"
           ELSE
               DISPLAY "TIME: [" TIME-10 "] [" TIME-4 "]"
           END-IF.
           STOP RUN.
      * The text of PLAIN-SIZE characters placed by hand: at the right
      * end of ten characters, and its last four.
       CHECK-PLACED.
           MOVE SPACES TO EXPECTED-10.
           MOVE PLAIN-TEXT (1:PLAIN-SIZE)
               TO EXPECTED-10 (11 - PLAIN-SIZE:PLAIN-SIZE).
           IF LONG-10 = EXPECTED-10
                   AND SHORT-4 = PLAIN-TEXT (PLAIN-SIZE - 3:4)
               DISPLAY FEATURE ": RIGHT END, LAST 4"
           ELSE
               DISPLAY FEATURE ": [" LONG-10 "] [" SHORT-4 "]"
           END-IF.
