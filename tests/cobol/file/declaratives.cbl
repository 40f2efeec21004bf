      * PENDING: USE sections as perform functions in the default layout
       IDENTIFICATION DIVISION.
       PROGRAM-ID. USEPROCS.
      * USE procedures: they run for the conditions no phrase of the
      * statement takes, and not at the end of a LINAGE page.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-FILE ASSIGN TO "decl-in.dat"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
           SELECT REL-FILE ASSIGN TO "decl-rel.dat"
               ORGANIZATION IS RELATIVE ACCESS MODE IS RANDOM
               RELATIVE KEY IS RK
               FILE STATUS IS FS.
           SELECT PRINT-FILE ASSIGN TO "decl-print.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD IN-FILE.
       01 IN-REC PIC X(8).
       FD REL-FILE.
       01 REL-REC PIC X(8).
       FD PRINT-FILE LINAGE IS 2 LINES.
       01 PRINT-REC PIC X(8).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 RK PIC 9(4).
       PROCEDURE DIVISION.
       DECLARATIVES.
       IN-ERROR SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON in-file.
       IN-ERROR-PARA.
           DISPLAY "USE IN-FILE " FS.
       REL-ERROR SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON REL-FILE.
       REL-ERROR-PARA.
           DISPLAY "USE REL-FILE " FS.
       PRINT-ERROR SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON OUTPUT.
       PRINT-ERROR-PARA.
           DISPLAY "USE OUTPUT " FS.
       END DECLARATIVES.
       MAIN SECTION.
       MAIN-PARA.
           OPEN INPUT IN-FILE.
           DISPLAY "OPEN MISSING " FS.
           OPEN OUTPUT IN-FILE.
           MOVE "ONE" TO IN-REC.
           WRITE IN-REC.
           CLOSE IN-FILE.
           OPEN INPUT IN-FILE.
           READ IN-FILE AT END DISPLAY "EARLY END".
           DISPLAY "READ " FS.
           READ IN-FILE AT END DISPLAY "AT END PHRASE".
           DISPLAY "READ AT END " FS.
           READ IN-FILE AT END DISPLAY "AT END PHRASE".
           DISPLAY "READ PAST END " FS.
           CLOSE IN-FILE.
           MOVE 1 TO RK.
           READ REL-FILE INVALID KEY DISPLAY "INVALID KEY PHRASE".
           DISPLAY "READ NOT OPEN " FS.
           OPEN OUTPUT PRINT-FILE.
           MOVE "LINE 1" TO PRINT-REC.
           WRITE PRINT-REC AT END-OF-PAGE DISPLAY "END OF PAGE 1".
           DISPLAY "WRITE " FS.
           MOVE "LINE 2" TO PRINT-REC.
           WRITE PRINT-REC AT END-OF-PAGE DISPLAY "END OF PAGE 2".
           DISPLAY "WRITE " FS.
           MOVE "LINE 3" TO PRINT-REC.
           WRITE PRINT-REC.
           DISPLAY "WRITE " FS.
           CLOSE PRINT-FILE.
           STOP RUN.
