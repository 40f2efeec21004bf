      * STATUS: 1
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RETURNOUTSIDE.
      * A RETURN reached after its MERGE has ended, here by falling
      * through into the OUTPUT PROCEDURE, has no work file to read.
      * Without FILE STATUS or USE procedure the run ends there (status
      * 1) with a message on standard error, whose text is this
      * runtime's own; standard output and the exit status are cobc's.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT MERGE-WORK ASSIGN TO "returnoutside-work".
           SELECT IN-FILE ASSIGN TO "returnoutside-in.txt"
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       SD MERGE-WORK.
       01 MERGE-REC PIC X(4).
       FD IN-FILE.
       01 IN-REC PIC X(4).
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT IN-FILE.
           MOVE "ABCD" TO IN-REC.
           WRITE IN-REC.
           CLOSE IN-FILE.
           PERFORM MERGE-PARA THRU RETURN-PARA.
           DISPLAY "NOT REACHED".
           STOP RUN.
       MERGE-PARA.
           MERGE MERGE-WORK ON ASCENDING KEY MERGE-REC
               USING IN-FILE OUTPUT PROCEDURE RETURN-PARA.
           DISPLAY "MERGED".
       RETURN-PARA.
           RETURN MERGE-WORK AT END DISPLAY "AT END".
           DISPLAY "RETURNED " MERGE-REC.
