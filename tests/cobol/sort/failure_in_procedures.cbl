       IDENTIFICATION DIVISION.
       PROGRAM-ID. FAILPROC.
      * A statement on another file that fails inside an INPUT or
      * OUTPUT PROCEDURE, between RELEASEs or within a RETURN's AT END
      * or NOT AT END phrase, is that file's failure alone: its FILE
      * STATUS and USE procedure report it, and the SORT or MERGE goes
      * on with its records in order. Each verb fails: OPEN (35), READ
      * (47), WRITE (48, and 44 for a length below the smallest record),
      * REWRITE (49), START (47), DELETE (49) and CLOSE (42), on files
      * with a USE procedure, with FILE STATUS alone and with both; in
      * a SORT with both procedures, a MERGE's OUTPUT PROCEDURE and a
      * second SORT after them.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SRT ASSIGN TO "srtwork".
           SELECT MRG ASSIGN TO "mrgwork".
           SELECT MSF ASSIGN TO "no-such-file.dat"
               ORGANIZATION LINE SEQUENTIAL
               FILE STATUS IS MS-STAT.
           SELECT NOF ASSIGN TO "never-opened.dat"
               FILE STATUS IS NO-STAT.
           SELECT RLF ASSIGN TO "never-opened.rel"
               ORGANIZATION RELATIVE ACCESS DYNAMIC
               RELATIVE KEY IS RL-KEY
               FILE STATUS IS RL-STAT.
           SELECT VRF ASSIGN TO "varying.dat"
               FILE STATUS IS VR-STAT.
           SELECT USF ASSIGN TO "no-such-file-either.dat".
           SELECT MI1 ASSIGN TO "merge-in-1.txt"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT MI2 ASSIGN TO "merge-in-2.txt"
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       SD SRT.
       01 SRT-REC.
          05 SRT-KEY PIC X(3).
       SD MRG.
       01 MRG-REC.
          05 MRG-KEY PIC X(3).
       FD MSF.
       01 MSF-REC PIC X(10).
       FD NOF.
       01 NOF-REC PIC X(10).
       FD RLF.
       01 RLF-REC PIC X(10).
       FD VRF RECORD IS VARYING IN SIZE FROM 5 TO 8
               DEPENDING ON VR-LEN.
       01 VRF-REC PIC X(8).
       FD USF.
       01 USF-REC PIC X(10).
       FD MI1.
       01 MI1-REC PIC X(3).
       FD MI2.
       01 MI2-REC PIC X(3).
       WORKING-STORAGE SECTION.
       01 MS-STAT PIC XX.
       01 NO-STAT PIC XX.
       01 RL-STAT PIC XX.
       01 VR-STAT PIC XX.
       01 RL-KEY PIC 9(4) VALUE 1.
       01 VR-LEN PIC 99 VALUE 3.
       01 DONE PIC X.
       01 N PIC 99.
       PROCEDURE DIVISION.
       DECLARATIVES.
       MSF-ERROR SECTION.
           USE AFTER ERROR PROCEDURE ON MSF.
       MSF-ERROR-P.
           DISPLAY "USE MSF " MS-STAT.
       USF-ERROR SECTION.
           USE AFTER ERROR PROCEDURE ON USF.
       USF-ERROR-P.
           DISPLAY "USE USF".
       END DECLARATIVES.
       MAIN SECTION.
       M-P.
           OPEN OUTPUT MI1 MI2 VRF.
           MOVE "020" TO MI1-REC. WRITE MI1-REC.
           MOVE "040" TO MI1-REC. WRITE MI1-REC.
           MOVE "010" TO MI2-REC. WRITE MI2-REC.
           MOVE "030" TO MI2-REC. WRITE MI2-REC.
           CLOSE MI1 MI2.
           DISPLAY "SORT 1".
           MOVE 0 TO N. MOVE "N" TO DONE.
           SORT SRT ON ASCENDING KEY SRT-KEY
               INPUT PROCEDURE IS FEED
               OUTPUT PROCEDURE IS DRAIN.
           DISPLAY "MERGE".
           MOVE 0 TO N. MOVE "N" TO DONE.
           MERGE MRG ON ASCENDING KEY MRG-KEY
               USING MI1 MI2
               OUTPUT PROCEDURE IS MERGE-DRAIN.
           DISPLAY "SORT 2".
           MOVE 0 TO N. MOVE "N" TO DONE.
           SORT SRT ON DESCENDING KEY SRT-KEY
               USING MI1 MI2
               OUTPUT PROCEDURE IS DRAIN.
           CLOSE VRF.
           DISPLAY "DONE".
           STOP RUN.

       FEED SECTION.
       FEED-P.
           OPEN INPUT MSF.
           DISPLAY "I OPEN " MS-STAT.
           MOVE "050" TO SRT-REC. RELEASE SRT-REC.
           READ NOF.
           DISPLAY "I READ " NO-STAT.
           MOVE "070" TO SRT-REC. RELEASE SRT-REC.
           WRITE VRF-REC.
           DISPLAY "I WRITE " VR-STAT.
           MOVE "060" TO SRT-REC. RELEASE SRT-REC.
           REWRITE RLF-REC.
           DISPLAY "I REWRITE " RL-STAT.
           MOVE "090" TO SRT-REC. RELEASE SRT-REC.
           START RLF.
           DISPLAY "I START " RL-STAT.
           MOVE "080" TO SRT-REC. RELEASE SRT-REC.
           DELETE RLF RECORD.
           DISPLAY "I DELETE " RL-STAT.
           MOVE "110" TO SRT-REC. RELEASE SRT-REC.
           OPEN INPUT USF.
           MOVE "100" TO SRT-REC. RELEASE SRT-REC.
           CLOSE NOF.
           DISPLAY "I CLOSE " NO-STAT.
           MOVE "120" TO SRT-REC. RELEASE SRT-REC.

       DRAIN SECTION.
       DRAIN-P.
           PERFORM UNTIL DONE = "Y"
               RETURN SRT
                   AT END
                       MOVE "Y" TO DONE
                       CLOSE MSF
                       DISPLAY "  AT END CLOSE " MS-STAT
                   NOT AT END
                       ADD 1 TO N
                       DISPLAY "O " SRT-KEY
                       PERFORM FAIL-ONE
               END-RETURN
           END-PERFORM.

       MERGE-DRAIN SECTION.
       MERGE-DRAIN-P.
           PERFORM UNTIL DONE = "Y"
               RETURN MRG
                   AT END MOVE "Y" TO DONE
                   NOT AT END
                       ADD 1 TO N
                       DISPLAY "M " MRG-KEY
                       EVALUATE N
                       WHEN 1
                           OPEN INPUT MSF
                           DISPLAY "  OPEN " MS-STAT
                       WHEN 2
                           READ NOF
                           DISPLAY "  READ " NO-STAT
                       WHEN 3
                           DELETE RLF RECORD
                           DISPLAY "  DELETE " RL-STAT
                       END-EVALUATE
               END-RETURN
           END-PERFORM.

       FAIL-ONE SECTION.
       FAIL-ONE-P.
           EVALUATE N
           WHEN 1
               OPEN INPUT MSF
               DISPLAY "  OPEN " MS-STAT
           WHEN 2
               READ NOF
               DISPLAY "  READ " NO-STAT
           WHEN 3
               WRITE NOF-REC
               DISPLAY "  WRITE " NO-STAT
           WHEN 4
               REWRITE RLF-REC
               DISPLAY "  REWRITE " RL-STAT
           WHEN 5
               START RLF
               DISPLAY "  START " RL-STAT
           WHEN 6
               DELETE RLF RECORD
               DISPLAY "  DELETE " RL-STAT
           WHEN 7
               WRITE VRF-REC
               DISPLAY "  WRITE " VR-STAT
           WHEN 8
               OPEN INPUT USF
           END-EVALUATE.
