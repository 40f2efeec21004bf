       IDENTIFICATION DIVISION.
       PROGRAM-ID. LINECOPY.
      * Copies a line sequential file of 100-byte lines, record by
      * record, with READ and WRITE. The benchmark script derives the
      * sequential (record) copy from this text.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-FILE ASSIGN TO "bench-in.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT OUT-FILE ASSIGN TO "bench-out.txt"
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD IN-FILE.
       01 IN-REC         PIC X(100).
       FD OUT-FILE.
       01 OUT-REC        PIC X(100).
       WORKING-STORAGE SECTION.
       01 END-OF-INPUT   PIC X VALUE "N".
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN INPUT IN-FILE
           OPEN OUTPUT OUT-FILE
           PERFORM UNTIL END-OF-INPUT = "Y"
              READ IN-FILE
                 AT END
                    MOVE "Y" TO END-OF-INPUT
                 NOT AT END
                    WRITE OUT-REC FROM IN-REC
              END-READ
           END-PERFORM
           CLOSE IN-FILE OUT-FILE
           STOP RUN.
