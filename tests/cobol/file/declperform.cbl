       IDENTIFICATION DIVISION.
       PROGRAM-ID. DECLPERF.
      * USE procedures that perform paragraphs and sections of other
      * USE sections, run by statements of the main paragraph, of a
      * performed paragraph, of a performed range and of a performed
      * section.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "declperf-missing1.dat"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS1.
           SELECT F2 ASSIGN TO "declperf-missing2.dat"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS2.
           SELECT F3 ASSIGN TO "declperf-out3.dat"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS3.
       DATA DIVISION.
       FILE SECTION.
       FD F1.
       01 R1 PIC X(4).
       FD F2.
       01 R2 PIC X(4).
       FD F3.
       01 R3 PIC X(4).
       WORKING-STORAGE SECTION.
       01 FS1 PIC XX.
       01 FS2 PIC XX.
       01 FS3 PIC XX.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D1 SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON F1.
       D1-A.
           DISPLAY "D1 " FS1
           PERFORM D2-SHOW.
       D2 SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON F2.
       D2-A.
           DISPLAY "D2 " FS2.
       D2-SHOW.
           DISPLAY "D2-SHOW".
       D3 SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON OUTPUT.
       D3-A.
           DISPLAY "D3 " FS3
           PERFORM D2.
       END DECLARATIVES.
       MAIN SECTION.
       M-A.
           OPEN INPUT F1.
           DISPLAY "M " FS1.
           PERFORM P1.
           PERFORM P2 THRU P3.
           PERFORM S2.
           STOP RUN.
       P1.
           OPEN INPUT F1.
           DISPLAY "P1 " FS1.
       P2.
           OPEN INPUT F2.
           DISPLAY "P2 " FS2.
       P3.
           OPEN OUTPUT F3.
           READ F3.
           DISPLAY "P3 " FS3.
       S2 SECTION.
       S2-A.
           WRITE R2.
           DISPLAY "S2 " FS2.
           READ F3.
           CLOSE F3.
           DISPLAY "S2 " FS3.
