       IDENTIFICATION DIVISION.
       PROGRAM-ID. PHRFAIL.
      * A statement in an AT END, INVALID KEY or END-OF-PAGE phrase (or
      * its NOT form) that fails on another file: that file's status
      * and USE procedure report it, and the USE procedure of the file
      * the phrase belongs to stays out, whatever the other file's
      * status class (42, 47, 35 and the invalid key 23).
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SEQ ASSIGN TO "phrase-seq.dat"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT REL ASSIGN TO "phrase-rel.dat"
               ORGANIZATION RELATIVE ACCESS DYNAMIC
               RELATIVE KEY IS REL-KEY
               FILE STATUS IS REL-STAT.
           SELECT PRT ASSIGN TO "phrase-prt.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT MSF ASSIGN TO "no-such-file.dat"
               FILE STATUS IS MSF-STAT.
           SELECT NOF ASSIGN TO "never-opened.dat"
               FILE STATUS IS NOF-STAT.
       DATA DIVISION.
       FILE SECTION.
       FD SEQ.
       01 SEQ-REC PIC X(4).
       FD REL.
       01 REL-REC PIC X(4).
       FD PRT LINAGE IS 2 LINES.
       01 PRT-REC PIC X(4).
       FD MSF.
       01 MSF-REC PIC X(4).
       FD NOF.
       01 NOF-REC PIC X(4).
       WORKING-STORAGE SECTION.
       01 REL-STAT PIC XX.
       01 MSF-STAT PIC XX.
       01 NOF-STAT PIC XX.
       01 REL-KEY PIC 9(4).
       01 I PIC 9.
       PROCEDURE DIVISION.
       DECLARATIVES.
       SEQ-ERROR SECTION.
           USE AFTER ERROR PROCEDURE ON SEQ.
       SEQ-ERROR-P.
           DISPLAY "USE SEQ".
       REL-ERROR SECTION.
           USE AFTER ERROR PROCEDURE ON REL.
       REL-ERROR-P.
           DISPLAY "USE REL " REL-STAT.
       PRT-ERROR SECTION.
           USE AFTER ERROR PROCEDURE ON PRT.
       PRT-ERROR-P.
           DISPLAY "USE PRT".
       MSF-ERROR SECTION.
           USE AFTER ERROR PROCEDURE ON MSF.
       MSF-ERROR-P.
           DISPLAY "USE MSF " MSF-STAT.
       END DECLARATIVES.
       MAIN SECTION.
       M-P.
           OPEN OUTPUT SEQ REL PRT.
           CLOSE REL.
           OPEN I-O REL.
           MOVE "AAAA" TO SEQ-REC. WRITE SEQ-REC.
           MOVE "BBBB" TO SEQ-REC. WRITE SEQ-REC.
           CLOSE SEQ.
           OPEN INPUT SEQ.
           READ SEQ
               AT END DISPLAY "NO RECORD"
               NOT AT END
                   DISPLAY "READ " SEQ-REC
                   READ NOF
                   DISPLAY "  NOF " NOF-STAT
           END-READ.
           READ SEQ
               NOT AT END
                   DISPLAY "READ " SEQ-REC
                   MOVE 7 TO REL-KEY
                   READ REL
                       INVALID KEY DISPLAY "  REL 7 " REL-STAT
                   END-READ
           END-READ.
           READ SEQ
               AT END
                   DISPLAY "AT END"
                   CLOSE NOF
                   DISPLAY "  NOF " NOF-STAT
           END-READ.
           CLOSE SEQ.
           MOVE 1 TO REL-KEY.
           MOVE "R001" TO REL-REC.
           WRITE REL-REC
               INVALID KEY DISPLAY "DUPLICATE"
               NOT INVALID KEY
                   DISPLAY "WROTE " REL-KEY
                   OPEN INPUT MSF
           END-WRITE.
           WRITE REL-REC
               INVALID KEY
                   DISPLAY "DUPLICATE " REL-STAT
                   OPEN INPUT MSF
           END-WRITE.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 3
               MOVE "PPPP" TO PRT-REC
               WRITE PRT-REC
                   AT END-OF-PAGE
                       DISPLAY "PAGE END " I
                       WRITE NOF-REC
                       DISPLAY "  NOF " NOF-STAT
               END-WRITE
           END-PERFORM.
           CLOSE REL PRT.
           DISPLAY "DONE".
           STOP RUN.
