       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXSTARTBACK.
      * START LESS and NOT GREATER on an indexed file position at the
      * last record whose key satisfies the relation, so that READ
      * PREVIOUS delivers every duplicate of that key value.
      * On a leading part of the prime key, cobc 3.1.2 starts NOT
      * GREATER at the first record whose part is equal (B1) instead
      * of the last (B2); we keep to the last, as for duplicates.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IDX-FILE ASSIGN TO "idxstartback.dat"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS IDX-KEY
               ALTERNATE RECORD KEY IS IDX-GROUP WITH DUPLICATES
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD IDX-FILE.
       01 IDX-REC.
          05 IDX-KEY.
             10 IDX-KEY-HEAD PIC X.
             10 IDX-KEY-TAIL PIC 9.
          05 IDX-GROUP PIC X.
          05 IDX-NAME  PIC X(6).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 RECORDS-VALUES.
          05 FILLER PIC X(24) VALUE "A1BALPHAA2CBRAVOA3BCHARL".
          05 FILLER PIC X(24) VALUE "B1ADELTAB2BECHO C1CFOXTR".
          05 FILLER PIC X(8)  VALUE "C2AGOLF ".
       01 RECORDS-TABLE REDEFINES RECORDS-VALUES.
          05 RECORD-ENTRY PIC X(8) OCCURS 7.
       01 I PIC 9.
       01 LEFT-TO-READ PIC 9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT IDX-FILE.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 7
               MOVE RECORD-ENTRY (I) TO IDX-REC
               WRITE IDX-REC
           END-PERFORM.
           CLOSE IDX-FILE.
           OPEN INPUT IDX-FILE.
           DISPLAY "ALTERNATE KEY WITH DUPLICATES".
           MOVE "B" TO IDX-GROUP.
           START IDX-FILE KEY IS NOT GREATER THAN IDX-GROUP.
           DISPLAY "START NOT GREATER B " FS.
           PERFORM READ-BACK.
           MOVE "C" TO IDX-GROUP.
           START IDX-FILE KEY IS LESS THAN IDX-GROUP.
           DISPLAY "START LESS C " FS.
           PERFORM READ-BACK.
           MOVE "Z" TO IDX-GROUP.
           START IDX-FILE KEY IS <= IDX-GROUP.
           DISPLAY "START <= Z " FS.
           PERFORM READ-BACK.
           MOVE "A" TO IDX-GROUP.
           START IDX-FILE KEY IS < IDX-GROUP
               INVALID KEY DISPLAY "NOTHING BELOW A".
           DISPLAY "START < A " FS.
           MOVE "B" TO IDX-GROUP.
           START IDX-FILE KEY IS NOT GREATER THAN IDX-GROUP.
           READ IDX-FILE NEXT.
           DISPLAY "READ NEXT AFTER NOT GREATER B " FS " " IDX-REC.
           READ IDX-FILE NEXT.
           DISPLAY "READ NEXT " FS " " IDX-REC.
           DISPLAY "PRIME KEY".
           MOVE "B1" TO IDX-KEY.
           START IDX-FILE KEY IS NOT GREATER THAN IDX-KEY.
           DISPLAY "START NOT GREATER B1 " FS.
           PERFORM READ-BACK.
           MOVE "B1" TO IDX-KEY.
           START IDX-FILE KEY IS LESS THAN IDX-KEY.
           DISPLAY "START LESS B1 " FS.
           PERFORM READ-BACK.
           MOVE "A0" TO IDX-KEY.
           START IDX-FILE KEY IS LESS THAN IDX-KEY
               INVALID KEY DISPLAY "NOTHING BELOW A0".
           DISPLAY "START LESS A0 " FS.
           DISPLAY "LEADING PART OF THE PRIME KEY".
           MOVE "B" TO IDX-KEY-HEAD.
           START IDX-FILE KEY IS NOT GREATER THAN IDX-KEY-HEAD.
           DISPLAY "START NOT GREATER B " FS.
           PERFORM READ-BACK.
           MOVE "C" TO IDX-KEY-HEAD.
           START IDX-FILE KEY IS LESS THAN IDX-KEY-HEAD.
           DISPLAY "START LESS C " FS.
           PERFORM READ-BACK.
           MOVE "B" TO IDX-KEY-HEAD.
           START IDX-FILE KEY IS EQUAL TO IDX-KEY-HEAD.
           DISPLAY "START EQUAL B " FS.
           READ IDX-FILE NEXT.
           DISPLAY "READ NEXT " FS " " IDX-REC.
           MOVE "B" TO IDX-KEY-HEAD.
           START IDX-FILE KEY IS GREATER THAN IDX-KEY-HEAD.
           DISPLAY "START GREATER B " FS.
           READ IDX-FILE NEXT.
           DISPLAY "READ NEXT " FS " " IDX-REC.
           CLOSE IDX-FILE.
           STOP RUN.
       READ-BACK.
           MOVE 3 TO LEFT-TO-READ.
           PERFORM UNTIL LEFT-TO-READ = 0
               READ IDX-FILE PREVIOUS
                   AT END MOVE 1 TO LEFT-TO-READ
               END-READ
               IF FS = "00" OR "02"
                   DISPLAY "  " FS " " IDX-REC
               ELSE
                   DISPLAY "  " FS
               END-IF
               SUBTRACT 1 FROM LEFT-TO-READ
           END-PERFORM.
