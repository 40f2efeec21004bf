       IDENTIFICATION DIVISION.
       PROGRAM-ID. LSCRLF.
      * A line sequential file with CR LF line ends, as files made on
      * other systems have them: the CR right before each line feed is
      * part of the line end, a CR elsewhere is data. cobc drops
      * every CR of a line, so its third line is [AB  ].
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           SYMBOLIC CHARACTERS CR IS 14.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT OUT-FILE ASSIGN TO "lscrlf.txt"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT IN-FILE ASSIGN TO "lscrlf.txt"
               ORGANIZATION IS LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD OUT-FILE.
       01 OUT-REC PIC X(8).
       FD IN-FILE.
       01 IN-REC PIC X(4).
       WORKING-STORAGE SECTION.
       01 EOF-FLAG PIC X VALUE "N".
       01 SHOWN PIC X(4).
       01 I PIC 99.
       PROCEDURE DIVISION.
           OPEN OUTPUT OUT-FILE.
           MOVE SPACES TO OUT-REC.
           STRING "AB" CR DELIMITED BY SIZE INTO OUT-REC.
           WRITE OUT-REC.
           MOVE SPACES TO OUT-REC.
           STRING CR DELIMITED BY SIZE INTO OUT-REC.
           WRITE OUT-REC.
           MOVE SPACES TO OUT-REC.
           STRING "A" CR "B" CR DELIMITED BY SIZE INTO OUT-REC.
           WRITE OUT-REC.
           MOVE SPACES TO OUT-REC.
           STRING "WXYZ" CR DELIMITED BY SIZE INTO OUT-REC.
           WRITE OUT-REC.
           MOVE SPACES TO OUT-REC.
           STRING "XYZ" CR DELIMITED BY SIZE INTO OUT-REC.
           WRITE OUT-REC.
           CLOSE OUT-FILE.
           OPEN INPUT IN-FILE.
           PERFORM UNTIL EOF-FLAG = "Y"
               READ IN-FILE
                   AT END MOVE "Y" TO EOF-FLAG
                   NOT AT END PERFORM SHOW-RECORD
               END-READ
           END-PERFORM.
           CLOSE IN-FILE.
           STOP RUN.
       SHOW-RECORD.
           MOVE IN-REC TO SHOWN.
           INSPECT SHOWN REPLACING ALL CR BY "^".
           DISPLAY "[" SHOWN "]".
