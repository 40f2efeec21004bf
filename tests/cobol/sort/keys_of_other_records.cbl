       IDENTIFICATION DIVISION.
       PROGRAM-ID. KEYS-OF-OTHER-RECORDS.
      * SORT and MERGE keys named in a USING or GIVING file's record
      * rather than the sort file's, as programs written for other
      * compilers name them: each stands for the field at the same
      * place in the sort record, of the same size and usage, so that
      * a signed number sorts by its value. The key may be qualified,
      * and may be an item of any of the file's records, its place
      * counted from the start of its own record.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-F ASSIGN TO "keys-in.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT IN-2 ASSIGN TO "keys-in2.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT OUT-F ASSIGN TO "keys-out.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT WK ASSIGN TO "keys-work.tmp".
       DATA DIVISION.
       FILE SECTION.
       FD IN-F.
       01 IN-REC.
          05 IN-NAME  PIC X(6).
          05 IN-DEPT  PIC X(3).
          05 IN-AMT   PIC S9(3) SIGN LEADING SEPARATE.
       01 IN-CODES.
          05 FILLER   PIC X(2).
          05 IN-CODE  PIC X(2).
          05 FILLER   PIC X(9).
       FD IN-2.
       01 IN2-REC.
          05 IN-NAME  PIC X(6).
          05 IN-DEPT  PIC X(3).
          05 IN-AMT   PIC S9(3) SIGN LEADING SEPARATE.
       FD OUT-F.
       01 OUT-REC.
          05 OUT-NAME PIC X(6).
          05 OUT-DEPT PIC X(3).
          05 OUT-AMT  PIC S9(3) SIGN LEADING SEPARATE.
       SD WK.
       01 WK-REC      PIC X(13).
       WORKING-STORAGE SECTION.
       01 W-AMT       PIC -ZZ9.
       01 W-EOF       PIC X.
       PROCEDURE DIVISION.
           OPEN OUTPUT IN-F.
           MOVE "ALICE D02-100" TO IN-REC. WRITE IN-REC.
           MOVE "BOB   D01+300" TO IN-REC. WRITE IN-REC.
           MOVE "CAROL D02+050" TO IN-REC. WRITE IN-REC.
           MOVE "DAVE  D01-200" TO IN-REC. WRITE IN-REC.
           MOVE "ERIN  D02+007" TO IN-REC. WRITE IN-REC.
           CLOSE IN-F.
           OPEN OUTPUT IN-2.
           MOVE "FRANK D01+150" TO IN2-REC. WRITE IN2-REC.
           MOVE "GRACE D03-010" TO IN2-REC. WRITE IN2-REC.
           CLOSE IN-2.

           DISPLAY "USING KEYS, DEPARTMENT UP, AMOUNT DOWN".
           SORT WK ON ASCENDING KEY IN-DEPT OF IN-REC
                   DESCENDING KEY IN-AMT OF IN-REC
               USING IN-F GIVING OUT-F.
           PERFORM SHOW-OUT.

           DISPLAY "GIVING KEY, AMOUNT UP".
           SORT WK ON ASCENDING KEY OUT-AMT
               USING IN-F GIVING OUT-F.
           PERFORM SHOW-OUT.

           DISPLAY "KEY OF ANOTHER RECORD OF THE USING FILE".
           SORT WK ON DESCENDING KEY IN-CODE
                   ASCENDING KEY OUT-NAME
               USING IN-F GIVING OUT-F.
           PERFORM SHOW-OUT.

           SORT WK ON ASCENDING KEY IN-AMT OF IN-REC
               USING IN-F GIVING IN-F.
           SORT WK ON ASCENDING KEY IN-AMT OF IN2-REC
               USING IN-2 GIVING IN-2.
           DISPLAY "MERGE BY AMOUNT".
           MERGE WK ON ASCENDING KEY IN-AMT OF IN2-REC
               USING IN-F IN-2 GIVING OUT-F.
           PERFORM SHOW-OUT.
           STOP RUN.

       SHOW-OUT.
           OPEN INPUT OUT-F.
           MOVE "N" TO W-EOF.
           PERFORM UNTIL W-EOF = "Y"
               READ OUT-F
                   AT END MOVE "Y" TO W-EOF
                   NOT AT END
                       MOVE OUT-AMT TO W-AMT
                       DISPLAY "  " OUT-NAME OUT-DEPT W-AMT
               END-READ
           END-PERFORM.
           CLOSE OUT-F.
