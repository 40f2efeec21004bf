       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEARCH-WHEN-MOVES-INDEX.
      * Once a WHEN condition holds, its statements run and the SEARCH
      * ends: AT END runs only when no WHEN condition held, whatever
      * those statements leave in the index (a PERFORM VARYING of it, a
      * SET, a nested SEARCH of the same table that finds nothing, a
      * paragraph it performs).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 T-VALUES PIC X(15) VALUE "003007007009012".
       01 T REDEFINES T-VALUES.
          05 E PIC 9(3) OCCURS 5 ASCENDING KEY IS E INDEXED BY I I2.
       01 N PIC 9 VALUE 3.
       01 V.
          05 F PIC 9(3) OCCURS 1 TO 5 DEPENDING ON N INDEXED BY J.
       01 U.
          05 G PIC X OCCURS 5 INDEXED BY K.
       01 COUNTER PIC 9(3).
       01 SHOW PIC 9(3).
       01 ROUND PIC 9.
       01 WANTED PIC 9(3).
       PROCEDURE DIVISION.
       MAIN.
           SET I TO 1
           SEARCH E AT END DISPLAY "01 AT END: WRONG"
             WHEN E(I) = 7
               DISPLAY "01 PERFORM VARYING THE INDEX"
               PERFORM VARYING I FROM 1 BY 1 UNTIL I > 5
                 CONTINUE
               END-PERFORM
           END-SEARCH
           SET SHOW TO I
           DISPLAY "01 INDEX " SHOW
           SET I TO 1
           SEARCH E AT END DISPLAY "02 OUTER AT END: WRONG"
             WHEN E(I) = 9
               SEARCH E AT END DISPLAY "02 INNER SEARCH AT END"
                 WHEN E(I) = 1 DISPLAY "02 INNER WHEN: WRONG"
               END-SEARCH
           END-SEARCH
           SET I TO 1
           SEARCH E AT END DISPLAY "03 AT END: WRONG"
             WHEN E(I) = 3 SET I UP BY 9 DISPLAY "03 SET UP BY"
             WHEN E(I) = 7 DISPLAY "03 SECOND WHEN: WRONG"
           END-SEARCH
           SET I TO 1
           SEARCH E AT END DISPLAY "04 AT END: WRONG"
             WHEN E(I) = 9 CONTINUE
             WHEN E(I) = 12 DISPLAY "04 LATER WHEN: WRONG"
           END-SEARCH
           SET SHOW TO I
           DISPLAY "04 CONTINUE, INDEX " SHOW
           SET I TO 1
           SEARCH E AT END DISPLAY "05 AT END: WRONG"
             WHEN E(I) = 12 NEXT SENTENCE
           END-SEARCH
           DISPLAY "05 AFTER END-SEARCH: WRONG".
           DISPLAY "05 NEXT SENTENCE"
           SET I TO 1
           SEARCH E AT END DISPLAY "06 AT END: WRONG"
             WHEN E(I) = 7 SET I TO 9 GO TO AFTER-GO-TO
           END-SEARCH
           DISPLAY "06 AFTER END-SEARCH: WRONG".
       AFTER-GO-TO.
           DISPLAY "06 GO TO OUT"
           SET I TO 4
           SEARCH ALL E AT END DISPLAY "07 AT END: WRONG"
             WHEN E(I) = 7
               PERFORM VARYING I FROM 1 BY 1 UNTIL I > 5
                 CONTINUE
               END-PERFORM
               DISPLAY "07 SEARCH ALL"
           END-SEARCH
           SET I TO 1
           SEARCH ALL E AT END DISPLAY "08 SEARCH ALL AT END"
             WHEN E(I) = 8 DISPLAY "08 WHEN: WRONG"
           END-SEARCH
           SET I2 TO 1
           SEARCH E VARYING I2 AT END DISPLAY "09 AT END: WRONG"
             WHEN E(I2) = 9 SET I2 TO 6 DISPLAY "09 VARYING OWN INDEX"
           END-SEARCH
           SET I TO 1
           SET K TO 1
           SEARCH E VARYING K AT END DISPLAY "10 AT END: WRONG"
             WHEN E(I) = 9 SET I TO 7 DISPLAY "10 VARYING OTHER INDEX"
           END-SEARCH
           SET SHOW TO K
           DISPLAY "10 OTHER INDEX " SHOW
           SET I TO 1
           MOVE 1 TO COUNTER
           SEARCH E VARYING COUNTER AT END DISPLAY "11 AT END: WRONG"
             WHEN E(I) = 7 SET I UP BY 5 DISPLAY "11 VARYING ITEM"
           END-SEARCH
           DISPLAY "11 COUNTER " COUNTER
           MOVE 3 TO F(1) MOVE 4 TO F(2) MOVE 5 TO F(3)
           SET J TO 1
           SEARCH F AT END DISPLAY "12 AT END: WRONG"
             WHEN F(J) = 4 SET J TO 4 DISPLAY "12 DEPENDING TABLE"
           END-SEARCH
           SET J TO 1
           SEARCH F AT END DISPLAY "13 DEPENDING TABLE AT END"
             WHEN F(J) = 9 DISPLAY "13 WHEN: WRONG"
           END-SEARCH
           PERFORM VARYING ROUND FROM 1 BY 1 UNTIL ROUND > 4
             EVALUATE ROUND
               WHEN 1 MOVE 7 TO WANTED
               WHEN 2 MOVE 8 TO WANTED
               WHEN 3 MOVE 12 TO WANTED
               WHEN 4 MOVE 1 TO WANTED
             END-EVALUATE
             PERFORM FIND-WANTED
             SET I TO 1
             SEARCH E AT END DISPLAY "15 ROUND " ROUND " AT END"
               WHEN E(I) = WANTED
                 SET I TO 8
                 DISPLAY "15 ROUND " ROUND " WHEN"
             END-SEARCH
           END-PERFORM
           SET I TO 1
           SEARCH E AT END DISPLAY "16 AT END: WRONG"
             WHEN E(I) = 9 PERFORM MOVE-PAST-THE-END
           END-SEARCH
           SET SHOW TO I
           DISPLAY "16 PERFORMED PARAGRAPH, INDEX " SHOW
           STOP RUN.
       MOVE-PAST-THE-END.
           SET I TO 6.
       FIND-WANTED.
           SET I TO 1
           SEARCH E AT END DISPLAY "14 ROUND " ROUND " AT END"
             WHEN E(I) = WANTED
               PERFORM VARYING I FROM I BY 1 UNTIL I > 5
                 CONTINUE
               END-PERFORM
               DISPLAY "14 ROUND " ROUND " WHEN"
           END-SEARCH.
