      * STATUS: 1
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELEASEOUTSIDE.
      * A RELEASE reached after its SORT has ended, here by falling
      * through from the SORT's paragraph into the INPUT PROCEDURE, has
      * no work file to go to. Without FILE STATUS or USE procedure the
      * run ends there (status 1) with a message on standard error,
      * whose text is this runtime's own; standard output and the exit
      * status are cobc's.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SORT-WORK ASSIGN TO "releaseoutside-work".
       DATA DIVISION.
       FILE SECTION.
       SD SORT-WORK.
       01 SORT-REC PIC X(4).
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM SORT-PARA THRU RELEASE-PARA.
           DISPLAY "NOT REACHED".
           STOP RUN.
       SORT-PARA.
           SORT SORT-WORK ON ASCENDING KEY SORT-REC
               INPUT PROCEDURE RELEASE-PARA
               OUTPUT PROCEDURE RETURN-PARA.
           DISPLAY "SORTED".
       RELEASE-PARA.
           MOVE "REC" TO SORT-REC.
           RELEASE SORT-REC.
           DISPLAY "RELEASED".
       RETURN-PARA.
           RETURN SORT-WORK AT END DISPLAY "AT END".
           DISPLAY "RETURNED " SORT-REC.
