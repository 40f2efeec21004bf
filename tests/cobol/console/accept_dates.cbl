       IDENTIFICATION DIVISION.
       PROGRAM-ID. ACCEPT-DATES.
      * ACCEPT FROM DATE, DATE YYYYMMDD, DAY, DAY YYYYDDD, TIME and
      * DAY-OF-WEEK: the values change from run to run, so the program
      * checks their shape (all digits, in range) and shows that.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DATE-6     PIC X(6).
       01 DATE-8     PIC X(8).
       01 DAY-5      PIC X(5).
       01 DAY-7      PIC X(7).
       01 TIME-8     PIC X(8).
       01 WEEK-DAY   PIC 9.
       01 DATE-NUM.
          05 YEAR-4  PIC 9(4).
          05 MONTH-2 PIC 99.
          05 DAY-2   PIC 99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           ACCEPT DATE-6 FROM DATE.
           ACCEPT DATE-8 FROM DATE YYYYMMDD.
           ACCEPT DAY-5 FROM DAY.
           ACCEPT DAY-7 FROM DAY YYYYDDD.
           ACCEPT TIME-8 FROM TIME.
           ACCEPT WEEK-DAY FROM DAY-OF-WEEK.
           ACCEPT DATE-NUM FROM DATE YYYYMMDD.
           IF DATE-6 IS NUMERIC DISPLAY "DATE: 6 DIGITS".
           IF DATE-8 IS NUMERIC DISPLAY "DATE YYYYMMDD: 8 DIGITS".
           IF DAY-5 IS NUMERIC DISPLAY "DAY: 5 DIGITS".
           IF DAY-7 IS NUMERIC DISPLAY "DAY YYYYDDD: 7 DIGITS".
           IF TIME-8 IS NUMERIC DISPLAY "TIME: 8 DIGITS".
           IF WEEK-DAY >= 1 AND WEEK-DAY <= 7
               DISPLAY "DAY-OF-WEEK: 1 TO 7"
           END-IF.
           IF YEAR-4 > 2000 AND MONTH-2 >= 1 AND MONTH-2 <= 12
                   AND DAY-2 >= 1 AND DAY-2 <= 31
               DISPLAY "YEAR, MONTH AND DAY IN RANGE"
           END-IF.
           STOP RUN.
