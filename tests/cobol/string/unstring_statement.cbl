       IDENTIFICATION DIVISION.
       PROGRAM-ID. UNSTRING-STATEMENT.
      * UNSTRING: fields up to delimiters (ALL, OR, DELIMITER IN, COUNT
      * IN, POINTER, TALLYING, ON OVERFLOW) and fields of the receivers'
      * own widths, into alphanumeric, JUSTIFIED and numeric receivers.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 W-SRC         PIC X(20).
       01 W-A           PIC X(5).
       01 W-B           PIC X(5).
       01 W-C           PIC X(5).
       01 W-GUARD       PIC X(4) VALUE "SAFE".
       01 W-J           PIC X(6) JUSTIFIED RIGHT.
       01 W-N           PIC 9(4).
       01 W-S           PIC S9(4) SIGN LEADING SEPARATE.
       01 W-SHOWN-S     PIC -9999.
       01 W-D1          PIC XX.
       01 W-D2          PIC XX.
       01 W-C1          PIC 99.
       01 W-C2          PIC 99.
       01 W-PTR         PIC 99.
       01 W-TALLY       PIC 999.
       01 W-TEN         PIC X(10) VALUE "ABCDEFGHIJ".
       01 W-3           PIC X(3).
       01 W-4           PIC X(4).
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "ONE   TWO THREE" TO W-SRC.
           MOVE ALL "." TO W-A W-B W-C.
           MOVE 0 TO W-TALLY.
           UNSTRING W-SRC DELIMITED BY ALL SPACE
               INTO W-A DELIMITER IN W-D1 COUNT IN W-C1
                    W-B DELIMITER IN W-D2 COUNT IN W-C2
                    W-C
               TALLYING IN W-TALLY
               ON OVERFLOW DISPLAY "OVERFLOW"
               NOT ON OVERFLOW DISPLAY "NO OVERFLOW"
           END-UNSTRING.
           DISPLAY "[" W-A "][" W-B "][" W-C "] " W-GUARD.
           DISPLAY "[" W-D1 "] " W-C1 " [" W-D2 "] " W-C2 " " W-TALLY.
           MOVE "ONE   TWO" TO W-SRC.
           MOVE ALL "." TO W-A W-B.
           UNSTRING W-SRC DELIMITED BY SPACE INTO W-A W-B.
           DISPLAY "[" W-A "][" W-B "]".
           MOVE "A,B;;C,DEF" TO W-SRC.
           MOVE ALL "." TO W-A W-B W-C.
           MOVE 0 TO W-TALLY.
           UNSTRING W-SRC DELIMITED BY "," OR ";"
               INTO W-A W-B DELIMITER IN W-D1 W-C
               TALLYING IN W-TALLY
               ON OVERFLOW DISPLAY "OVERFLOW"
               NOT ON OVERFLOW DISPLAY "NO OVERFLOW"
           END-UNSTRING.
           DISPLAY "[" W-A "][" W-B "][" W-C "] [" W-D1 "] " W-TALLY.
           MOVE "KEY=VALUE;REST" TO W-SRC.
           MOVE 5 TO W-PTR.
           UNSTRING W-SRC DELIMITED BY ";" INTO W-A WITH POINTER W-PTR
               ON OVERFLOW DISPLAY "OVERFLOW"
           END-UNSTRING.
           DISPLAY "[" W-A "] " W-PTR.
           MOVE 0 TO W-PTR.
           MOVE ALL "." TO W-A.
           UNSTRING W-SRC DELIMITED BY ";" INTO W-A WITH POINTER W-PTR
               ON OVERFLOW DISPLAY "POINTER 0 OVERFLOWS"
           END-UNSTRING.
           DISPLAY "[" W-A "] " W-PTR.
           MOVE 21 TO W-PTR.
           UNSTRING W-SRC DELIMITED BY ";" INTO W-A WITH POINTER W-PTR
               ON OVERFLOW DISPLAY "POINTER 21 OVERFLOWS"
           END-UNSTRING.
           DISPLAY "[" W-A "] " W-PTR.
           MOVE "12 -34 7" TO W-SRC.
           UNSTRING W-SRC DELIMITED BY SPACE INTO W-N W-S W-J.
           MOVE W-S TO W-SHOWN-S.
           DISPLAY W-N " " W-SHOWN-S " [" W-J "]".
           MOVE "TOOLONGFIELD X" TO W-SRC.
           MOVE ALL "." TO W-J.
           UNSTRING W-SRC DELIMITED BY SPACE INTO W-A W-J.
           DISPLAY "[" W-A "][" W-J "] " W-GUARD.
           MOVE "ABCDEFGHIJKLMNOPQRST" TO W-SRC.
           UNSTRING W-SRC INTO W-3 W-4 W-S
               ON OVERFLOW DISPLAY "FIXED OVERFLOW"
           END-UNSTRING.
           DISPLAY "[" W-3 "][" W-4 "]".
           MOVE "12345678901234567890" TO W-SRC.
           UNSTRING W-SRC INTO W-3 W-S W-4.
           MOVE W-S TO W-SHOWN-S.
           DISPLAY "[" W-3 "] " W-SHOWN-S " [" W-4 "]".
           MOVE ALL "*" TO W-D1.
           MOVE 99 TO W-C1.
           UNSTRING W-TEN INTO W-3 DELIMITER IN W-D1 COUNT IN W-C1, W-4
               NOT ON OVERFLOW DISPLAY "NOT SHOWN"
           END-UNSTRING.
           DISPLAY "[" W-3 "][" W-4 "][" W-D1 "] " W-C1.
           MOVE ALL "." TO W-3 W-4.
           UNSTRING W-TEN(1:5) INTO W-3 W-4 W-J
               ON OVERFLOW DISPLAY "NOT SHOWN"
               NOT ON OVERFLOW DISPLAY "SCAN REACHED THE END"
           END-UNSTRING.
           DISPLAY "[" W-3 "][" W-4 "]".
           STOP RUN.
