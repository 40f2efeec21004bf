       IDENTIFICATION DIVISION.
       PROGRAM-ID. EVALUATE-TEST.
      * EVALUATE with subjects joined by ALSO, ranges with THRU, ANY,
      * NOT, WHEN phrases that share statements, and WHEN OTHER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A      PIC 99 VALUE 0.
       01 B      PIC X VALUE "X".
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM CLASSIFY VARYING A FROM 0 BY 3 UNTIL A > 12.
           MOVE "Y" TO B.
           PERFORM CLASSIFY VARYING A FROM 4 BY 5 UNTIL A > 10.
           PERFORM BY-TRUTH VARYING A FROM 1 BY 4 UNTIL A > 9.
           EVALUATE A
               WHEN 1
               WHEN 13
                   DISPLAY "ONE OR THIRTEEN"
               WHEN OTHER
                   DISPLAY "OTHER"
           END-EVALUATE.
           EVALUATE A ALSO B
               WHEN ANY ALSO ANY
                   DISPLAY "ANYTHING"
           END-EVALUATE.
           STOP RUN.
       CLASSIFY.
           EVALUATE A ALSO B
               WHEN 0 ALSO "X"
                   DISPLAY A " ZERO WITH X"
               WHEN 1 THRU 5 ALSO "X"
                   DISPLAY A " LOW WITH X"
               WHEN NOT 1 THRU 9 ALSO "Y"
                   DISPLAY A " OUTSIDE WITH Y"
               WHEN 6 THRU 9 ALSO ANY
                   DISPLAY A " MIDDLE"
               WHEN OTHER
                   DISPLAY A " OTHER"
           END-EVALUATE.
       BY-TRUTH.
           EVALUATE TRUE ALSO FALSE
               WHEN A < 3 ALSO A > 3
                   DISPLAY A " SMALL"
               WHEN A < 7 ALSO NOT A > 3
                   DISPLAY A " MEDIUM"
               WHEN OTHER
                   DISPLAY A " LARGE"
           END-EVALUATE.
