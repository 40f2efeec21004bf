       IDENTIFICATION DIVISION.
       PROGRAM-ID. LSMODES.
      * The statements that each open mode allows on a line
      * sequential file. Every case starts from the lines R1 R2 R3,
      * opens the file, tries one statement, closes the file and
      * prints the statuses and the lines the file then holds: a
      * refused statement leaves the file as it was.
      * READ is allowed in INPUT, WRITE in OUTPUT and EXTEND. A line
      * sequential file cannot be opened I-O: OPEN gives "37" and the
      * file is not open for any statement. (cobc refuses OPEN I-O of
      * a line sequential file when it compiles the program; the
      * statuses of the I-O cases are this system's own.)
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT LINE-FILE ASSIGN TO "lsmodes.txt"
               ORGANIZATION IS LINE SEQUENTIAL FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD LINE-FILE.
       01 LINE-REC PIC XX.
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 MODE-NO PIC 9.
       01 STMT-NO PIC 9.
       01 MODE-NAMES PIC X(24) VALUE "INPUT OUTPUTI-O   EXTEND".
       01 FILLER REDEFINES MODE-NAMES.
          05 MODE-NAME PIC X(6) OCCURS 4.
       01 ORG-NAME PIC X(15).
       01 STMT-NAME PIC X(5).
       01 OPEN-STATUS PIC XX.
       01 RESULT PIC XX.
       01 CONTENTS PIC X(30).
       01 PTR PIC 99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "LINE SEQUENTIAL" TO ORG-NAME.
           PERFORM VARYING MODE-NO FROM 1 BY 1 UNTIL MODE-NO > 4
               PERFORM VARYING STMT-NO FROM 1 BY 1 UNTIL STMT-NO > 2
                   PERFORM LINE-CASE
               END-PERFORM
           END-PERFORM.
           STOP RUN.

       LINE-CASE.
           PERFORM RESET-LINES.
           EVALUATE MODE-NO
               WHEN 1 OPEN INPUT LINE-FILE
               WHEN 2 OPEN OUTPUT LINE-FILE
               WHEN 3 OPEN I-O LINE-FILE
               WHEN 4 OPEN EXTEND LINE-FILE
           END-EVALUATE.
           MOVE FS TO OPEN-STATUS.
           MOVE SPACES TO RESULT.
           EVALUATE STMT-NO
               WHEN 1
                   MOVE "READ" TO STMT-NAME
                   READ LINE-FILE
               WHEN 2
                   MOVE "WRITE" TO STMT-NAME
                   MOVE "W4" TO LINE-REC
                   WRITE LINE-REC
           END-EVALUATE.
           PERFORM NOTE-STATUS.
           CLOSE LINE-FILE.
           MOVE SPACES TO CONTENTS.
           MOVE 1 TO PTR.
           OPEN INPUT LINE-FILE.
           READ LINE-FILE.
           PERFORM UNTIL FS NOT = "00"
               STRING LINE-REC " " DELIMITED BY SIZE
                   INTO CONTENTS WITH POINTER PTR
               READ LINE-FILE
           END-PERFORM.
           CLOSE LINE-FILE.
           PERFORM SHOW-CASE.

       NOTE-STATUS.
           MOVE FS TO RESULT.

       RESET-LINES.
           OPEN OUTPUT LINE-FILE.
           MOVE "R1" TO LINE-REC.
           WRITE LINE-REC.
           MOVE "R2" TO LINE-REC.
           WRITE LINE-REC.
           MOVE "R3" TO LINE-REC.
           WRITE LINE-REC.
           CLOSE LINE-FILE.

       SHOW-CASE.
           DISPLAY ORG-NAME " " MODE-NAME (MODE-NO) " OPEN "
               OPEN-STATUS " " STMT-NAME " " RESULT " " CONTENTS.
