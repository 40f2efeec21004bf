      * Data description clauses and the statements that compute and
      * move data: arithmetic, MOVE, INITIALIZE, SET, SEARCH, INSPECT,
      * STRING, UNSTRING, EVALUATE, PERFORM and GO TO with ALTER.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. PAYROLL.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           CONSOLE IS OPERATOR
           DECIMAL-POINT IS COMMA.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       77  COUNTER             PIC S9(4) COMP VALUE ZERO.
       77  RATE                PIC 9V9(4) USAGE IS COMPUTATIONAL-3
                               VALUE 0,0525.
       01  EMPLOYEE.
           05  EMP-NAME        PIC X(20) VALUE SPACES.
           05  EMP-NAME-PARTS REDEFINES EMP-NAME.
               10  EMP-FIRST   PIC X(10).
               10  EMP-LAST    PIC X(10).
           05  EMP-GROSS       PIC S9(7)V99 SIGN IS LEADING SEPARATE.
           05  EMP-NET         PIC S9(7)V99 PACKED-DECIMAL.
           05  EMP-TAX         PIC 9(7)V99 BINARY.
           05  EMP-CODE        PIC X JUSTIFIED RIGHT.
           05  EMP-HOURS       PIC 99 BLANK WHEN ZERO.
           05  EMP-FLAG        PIC 9 VALUE 0.
               88  EMP-ACTIVE  VALUE 1.
               88  EMP-RETIRED VALUES ARE 2 THRU 4, 9.
           05  FILLER          PIC X(3) VALUE ALL '*'.
           05  EMP-WORD        PIC S9(9) COMP SYNCHRONIZED.
       66  EMP-PAY RENAMES EMP-GROSS THRU EMP-NET.
       01  RATE-TABLE.
           05  RATE-ENTRY OCCURS 5 TIMES
                   ASCENDING KEY IS RATE-GRADE
                   INDEXED BY RATE-IX.
               10  RATE-GRADE  PIC 9.
               10  RATE-PCT    PIC 9V99.
       01  LINE-COUNT          PIC 99.
       01  VAR-TABLE.
           05  VAR-ENTRY PIC X OCCURS 1 TO 10 TIMES
                   DEPENDING ON LINE-COUNT.
       01  TEXT-IN             PIC X(30) VALUE 'SMITH,JOHN,SALES'.
       01  TEXT-OUT            PIC X(40).
       01  PART-1              PIC X(10).
       01  PART-2              PIC X(10).
       01  PART-3              PIC X(10).
       01  TALLIES             PIC 99.
       01  PTR                 PIC 99 VALUE 1.
       01  SUB                 USAGE INDEX.
       01  RESULT              PIC S9(5)V99.
       01  REMAINS             PIC S9(5)V99.
       01  EDITED              PIC -ZZ.ZZ9,99.
       01  SWITCH-VALUE        PIC X.
       PROCEDURE DIVISION.
       MAIN-PARA.
           INITIALIZE EMPLOYEE
           INITIALIZE EMPLOYEE REPLACING NUMERIC DATA BY ZERO
           MOVE 'JOHN SMITH' TO EMP-NAME
           MOVE 1234,5 TO EMP-GROSS
           MOVE CORRESPONDING EMPLOYEE TO EMPLOYEE
           ADD 1 TO COUNTER
           ADD EMP-GROSS TO EMP-NET GIVING RESULT ROUNDED
               ON SIZE ERROR DISPLAY 'OVERFLOW'
               NOT ON SIZE ERROR CONTINUE
           END-ADD
           ADD CORRESPONDING EMPLOYEE TO EMPLOYEE
           SUBTRACT 1 FROM COUNTER
           SUBTRACT EMP-TAX FROM EMP-GROSS GIVING EMP-NET
           MULTIPLY EMP-GROSS BY RATE GIVING EMP-TAX ROUNDED
           MULTIPLY 2 BY COUNTER
           DIVIDE 3 INTO COUNTER
           DIVIDE EMP-GROSS BY 12 GIVING RESULT REMAINDER REMAINS
           COMPUTE RESULT ROUNDED = (EMP-GROSS - EMP-TAX) * RATE ** 2
               ON SIZE ERROR MOVE ZERO TO RESULT
           END-COMPUTE
           MOVE RESULT TO EDITED
           SET RATE-IX TO 1
           SET RATE-IX UP BY 1
           SET SUB TO RATE-IX
           SET EMP-ACTIVE TO TRUE
           SEARCH RATE-ENTRY VARYING RATE-IX
               AT END DISPLAY 'NO RATE'
               WHEN RATE-GRADE (RATE-IX) = 3
                   DISPLAY RATE-PCT (RATE-IX)
           END-SEARCH
           SEARCH ALL RATE-ENTRY
               WHEN RATE-GRADE (RATE-IX) = 2
                   CONTINUE
           END-SEARCH
           INSPECT TEXT-IN TALLYING TALLIES FOR ALL ','
           INSPECT TEXT-IN REPLACING ALL ',' BY SPACE
           INSPECT TEXT-IN CONVERTING 'ABC' TO 'abc'
           UNSTRING TEXT-IN DELIMITED BY ',' OR SPACE
               INTO PART-1 PART-2 PART-3
               WITH POINTER PTR
               TALLYING IN TALLIES
               ON OVERFLOW DISPLAY 'TOO MANY'
           END-UNSTRING
           STRING PART-2 DELIMITED BY SPACE
                  ' ' DELIMITED BY SIZE
                  PART-1 DELIMITED BY SPACE
               INTO TEXT-OUT
               WITH POINTER PTR
               ON OVERFLOW DISPLAY 'TOO LONG'
           END-STRING
           EVALUATE TRUE ALSO EMP-FLAG
               WHEN EMP-GROSS > 1000 ALSO 1
                   DISPLAY 'HIGH'
               WHEN OTHER
                   DISPLAY 'OTHER'
           END-EVALUATE
           IF EMP-ACTIVE AND NOT EMP-RETIRED
               DISPLAY EMP-NAME UPON OPERATOR
           ELSE
               NEXT SENTENCE
           END-IF
           PERFORM COUNT-PARA 3 TIMES
           PERFORM COUNT-PARA THRU COUNT-EXIT
           PERFORM VARYING COUNTER FROM 1 BY 1 UNTIL COUNTER > 5
               AFTER LINE-COUNT FROM 1 BY 1 UNTIL LINE-COUNT > 2
               CONTINUE
           END-PERFORM
           PERFORM WITH TEST AFTER UNTIL COUNTER = 0
               SUBTRACT 1 FROM COUNTER
           END-PERFORM
           ALTER SWITCH-PARA TO PROCEED TO DONE-PARA
           GO TO SWITCH-PARA.
       SWITCH-PARA.
           GO TO COUNT-PARA.
       COUNT-PARA.
           ADD 1 TO TALLIES.
       COUNT-EXIT.
           EXIT.
       DONE-PARA.
           GO TO MAIN-PARA COUNT-PARA DEPENDING ON COUNTER
           STOP RUN.
