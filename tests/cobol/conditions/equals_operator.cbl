       IDENTIFICATION DIVISION.
       PROGRAM-ID. EQUALS-OPERATOR.
      * EQUALS, as programs written for other compilers spell EQUAL in
      * a relation, wherever a relation stands: IF, EVALUATE WHEN,
      * PERFORM UNTIL, SEARCH WHEN, SEARCH ALL WHEN, START KEY, after
      * IS and NOT, with TO, after GREATER OR and LESS OR, and in
      * abbreviated combined conditions.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT KF ASSIGN TO "equals_operator.dat"
               ORGANIZATION INDEXED ACCESS DYNAMIC
               RECORD KEY K-KEY.
       DATA DIVISION.
       FILE SECTION.
       FD KF.
       01 K-REC.
          05 K-KEY PIC X(2).
          05 K-DATA PIC X(4).
       WORKING-STORAGE SECTION.
       01 A PIC 9 VALUE 3.
       01 B PIC 9 VALUE 3.
       01 C PIC 9 VALUE 5.
       01 N PIC 9 VALUE 0.
       01 LETTERS VALUE "ABCDE".
          05 LETTER PIC X OCCURS 5 INDEXED BY LX.
       01 SORTED VALUE "ACEGI".
          05 S-LETTER PIC X OCCURS 5 ASCENDING KEY S-LETTER
                INDEXED BY SX.
       PROCEDURE DIVISION.
           IF A EQUALS B DISPLAY "A EQUALS B" END-IF
           IF A IS EQUALS B DISPLAY "A IS EQUALS B" END-IF
           IF A EQUALS TO B DISPLAY "A EQUALS TO B" END-IF
           IF A IS EQUALS TO B DISPLAY "A IS EQUALS TO B" END-IF
           IF A EQUALS C DISPLAY "WRONG: A EQUALS C" END-IF
           IF A NOT EQUALS C DISPLAY "A NOT EQUALS C" END-IF
           IF A IS NOT EQUALS TO C DISPLAY "A IS NOT EQUALS TO C"
           END-IF
           IF NOT A EQUALS C DISPLAY "NOT A EQUALS C" END-IF
           IF C GREATER THAN OR EQUALS A
               DISPLAY "C GREATER THAN OR EQUALS A"
           END-IF
           IF A LESS OR EQUALS TO B DISPLAY "A LESS OR EQUALS TO B"
           END-IF
           IF C LESS OR EQUALS A DISPLAY "WRONG: C LESS OR EQUALS A"
           END-IF
      * Abbreviated: the subject, or subject and operator, left out.
           IF C EQUALS 1 OR 2 OR 5 DISPLAY "C EQUALS 1 OR 2 OR 5"
           END-IF
           IF A EQUALS 1 OR EQUALS B DISPLAY "A EQUALS 1 OR EQUALS B"
           END-IF
           IF A = 1 OR NOT EQUALS C DISPLAY "A = 1 OR NOT EQUALS C"
           END-IF
           IF A > 4 AND EQUALS 3 DISPLAY "WRONG: A > 4 AND EQUALS 3"
           END-IF
           EVALUATE TRUE
               WHEN A EQUALS C DISPLAY "WRONG: WHEN A EQUALS C"
               WHEN A EQUALS B DISPLAY "WHEN A EQUALS B"
           END-EVALUATE
           PERFORM UNTIL N EQUALS 3
               ADD 1 TO N
           END-PERFORM
           DISPLAY "UNTIL N EQUALS 3: " N
           PERFORM VARYING N FROM 1 BY 1 UNTIL N IS EQUALS TO C
               CONTINUE
           END-PERFORM
           DISPLAY "VARYING UNTIL N IS EQUALS TO C: " N
           SET LX TO 1
           SEARCH LETTER
               AT END DISPLAY "WRONG: NOT FOUND"
               WHEN LETTER (LX) EQUALS "D"
                   SET N TO LX
                   DISPLAY "SEARCH WHEN EQUALS: D AT " N
           END-SEARCH
           SEARCH ALL S-LETTER
               AT END DISPLAY "WRONG: NOT FOUND"
               WHEN S-LETTER (SX) EQUALS "G"
                   SET N TO SX
                   DISPLAY "SEARCH ALL WHEN EQUALS: G AT " N
           END-SEARCH
           OPEN OUTPUT KF
           MOVE "K1DATA" TO K-REC
           WRITE K-REC
           MOVE "K2MORE" TO K-REC
           WRITE K-REC
           CLOSE KF
           OPEN INPUT KF
           MOVE "K2" TO K-KEY
           START KF KEY IS EQUALS TO K-KEY
               INVALID KEY DISPLAY "WRONG: INVALID KEY"
           END-START
           READ KF NEXT
           DISPLAY "START KEY IS EQUALS TO: " K-REC
           CLOSE KF
           STOP RUN.
