      * ARGS: arg1 last
      * ENV: JUSTTEST=env
       IDENTIFICATION DIVISION.
       PROGRAM-ID. JUSTIFIED-EVERY-STATEMENT.
      * Every statement that moves a text into a JUSTIFIED RIGHT item
      * puts it at the item's right end, as MOVE does, or keeps its
      * last characters: the DELIMITER IN of UNSTRING, a group whose
      * size the run tells (OCCURS DEPENDING ON), a reference
      * modification or a function of a length the run tells, READ
      * INTO, WRITE FROM into a JUSTIFIED record, RETURN INTO, ACCEPT
      * of a line as typed (trailing blanks kept), ACCEPT FROM
      * ENVIRONMENT-VALUE, ARGUMENT-VALUE and COMMAND-LINE.
      * cobc shows "rg1 " for the command line "arg1 last" into X(4)
      * JUST, as if it cut the line to the item before justifying it;
      * here MOVE's rule keeps the last four characters, "last" (the
      * line starts with the program's own path here, which the item
      * does not reach).
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PLAIN-FILE ASSIGN TO "justplain.dat"
               ORGANIZATION SEQUENTIAL.
           SELECT JUST-FILE ASSIGN TO "justrec.dat"
               ORGANIZATION SEQUENTIAL.
           SELECT SORT-FILE ASSIGN TO "justsort.tmp".
       DATA DIVISION.
       FILE SECTION.
       FD PLAIN-FILE.
       01 PLAIN-RECORD PIC X(4).
       FD JUST-FILE.
       01 JUST-RECORD PIC X(6) JUSTIFIED RIGHT.
       SD SORT-FILE.
       01 SORT-RECORD PIC X(4).
       WORKING-STORAGE SECTION.
       01 SENT-TEXT PIC X(5).
       01 SENT-2 PIC X(2).
       01 SOURCE-TEXT PIC X(10).
       01 FIELD-1 PIC X(3).
       01 FIELD-2 PIC X(3).
       01 J1 PIC X JUSTIFIED RIGHT.
       01 J3 PIC X(3) JUSTIFIED RIGHT.
       01 J4 PIC X(4) JUST.
       01 J5 PIC X(5) JUST.
       01 J6 PIC X(6) JUST.
       01 A5 PIC A(5) JUST.
       01 ODO-COUNT PIC 9 VALUE 3.
       01 ODO-GROUP.
          05 ODO-ENTRY PIC X OCCURS 1 TO 5 DEPENDING ON ODO-COUNT.
       01 PART-LENGTH PIC 9.
       PROCEDURE DIVISION.
           MOVE "AB,CD" TO SOURCE-TEXT.
           UNSTRING SOURCE-TEXT DELIMITED BY "," INTO FIELD-1
               DELIMITER IN J3.
           DISPLAY "UNSTRING ',' INTO X(3)       [" J3 "]".
           MOVE "AB,;CD" TO SOURCE-TEXT.
           UNSTRING SOURCE-TEXT DELIMITED BY ",;" INTO FIELD-1
               DELIMITER IN J1.
           DISPLAY "UNSTRING ',;' INTO X         [" J1 "]".
           UNSTRING SOURCE-TEXT DELIMITED BY ",;" INTO FIELD-1
               DELIMITER IN J5 FIELD-2 DELIMITER IN J4.
           DISPLAY "UNSTRING ',;' INTO X(5)      [" J5 "]".
           DISPLAY "UNSTRING END INTO X(4)       [" J4 "]".
           UNSTRING SOURCE-TEXT DELIMITED BY ",;" OR SPACE INTO J6 J4.
           DISPLAY "UNSTRING INTO X(6) X(4)      [" J6 "] [" J4 "]".
           MOVE "PQRST" TO ODO-GROUP.
           MOVE 3 TO ODO-COUNT.
           MOVE ODO-GROUP TO J1.
           DISPLAY "ODO 'PQR' INTO X             [" J1 "]".
           MOVE ODO-GROUP TO J5.
           DISPLAY "ODO 'PQR' INTO X(5)          [" J5 "]".
           MOVE ODO-GROUP TO A5.
           DISPLAY "ODO 'PQR' INTO A(5)          [" A5 "]".
           MOVE 5 TO ODO-COUNT.
           MOVE "PQRST" TO ODO-GROUP.
           MOVE ODO-GROUP TO J3.
           DISPLAY "ODO 'PQRST' INTO X(3)        [" J3 "]".
           MOVE "ABCDEFGHIJ" TO SOURCE-TEXT.
           MOVE 2 TO PART-LENGTH.
           MOVE SOURCE-TEXT (3:PART-LENGTH) TO J5.
           DISPLAY "(3:2) INTO X(5)              [" J5 "]".
           MOVE FUNCTION UPPER-CASE (SOURCE-TEXT (2:PART-LENGTH))
               TO J5.
           DISPLAY "UPPER-CASE (2:2) INTO X(5)   [" J5 "]".
           MOVE 6 TO PART-LENGTH.
           MOVE FUNCTION REVERSE (SOURCE-TEXT (1:PART-LENGTH)) TO J4.
           DISPLAY "REVERSE (1:6) INTO X(4)      [" J4 "]".
           OPEN OUTPUT PLAIN-FILE.
           MOVE "ABC" TO PLAIN-RECORD.
           WRITE PLAIN-RECORD.
           CLOSE PLAIN-FILE.
           OPEN INPUT PLAIN-FILE.
           READ PLAIN-FILE INTO J6.
           CLOSE PLAIN-FILE.
           DISPLAY "READ 'ABC ' INTO X(6)        [" J6 "]".
           OPEN OUTPUT JUST-FILE.
           MOVE "XY" TO SENT-2.
           WRITE JUST-RECORD FROM SENT-2.
           CLOSE JUST-FILE.
           OPEN INPUT JUST-FILE.
           READ JUST-FILE.
           CLOSE JUST-FILE.
           DISPLAY "WRITE FROM 'XY' INTO X(6)    [" JUST-RECORD "]".
           SORT SORT-FILE ON ASCENDING KEY SORT-RECORD
               INPUT PROCEDURE RELEASE-TWO
               OUTPUT PROCEDURE RETURN-ONE.
           ACCEPT J6.
           DISPLAY "ACCEPT 'hello'               [" J6 "]".
           ACCEPT J4.
           DISPLAY "ACCEPT 'abcdefg'             [" J4 "]".
           ACCEPT J6.
           DISPLAY "ACCEPT 'ab  '                [" J6 "]".
           ACCEPT J4.
           DISPLAY "ACCEPT ''                    [" J4 "]".
           DISPLAY "JUSTTEST" UPON ENVIRONMENT-NAME.
           ACCEPT J6 FROM ENVIRONMENT-VALUE.
           DISPLAY "ENVIRONMENT-VALUE 'env'      [" J6 "]".
           DISPLAY 1 UPON ARGUMENT-NUMBER.
           ACCEPT J6 FROM ARGUMENT-VALUE.
           DISPLAY "ARGUMENT-VALUE 'arg1'        [" J6 "]".
           ACCEPT J4 FROM COMMAND-LINE.
           DISPLAY "COMMAND-LINE INTO X(4)       [" J4 "]".
           STOP RUN.
       RELEASE-TWO.
           MOVE "KL" TO SENT-TEXT.
           RELEASE SORT-RECORD FROM SENT-TEXT.
           MOVE "MNOPQ" TO SENT-TEXT.
           RELEASE SORT-RECORD FROM SENT-TEXT.
       RETURN-ONE.
           RETURN SORT-FILE INTO J6 AT END CONTINUE END-RETURN.
           DISPLAY "RETURN 'KL  ' INTO X(6)      [" J6 "]".
           RETURN SORT-FILE INTO J3 AT END CONTINUE END-RETURN.
           DISPLAY "RETURN 'MNOP' INTO X(3)      [" J3 "]".
