       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXSTARTHANDLES.
      * The position of one handle of an indexed file stays where START
      * or READ set it when another handle changes the file meanwhile,
      * as it does for the handle's own changes: at the record START
      * found, or at its key value once that record has gone, and after
      * the record read, in the order written among the duplicates of
      * its value. READER follows the alternate key with duplicates, or
      * the prime key; WRITER changes the file. Each case starts from
      * BBB002PA BBB004PC BBB007PC BBB006PE BBB008PG, written in that
      * order.
      * cobc's second handle of a file does not see the other's changes;
      * the records expected are those a single handle would read.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT READER ASSIGN TO "idxstarthandles.dat"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS R-K
               ALTERNATE RECORD KEY IS R-A WITH DUPLICATES
               FILE STATUS IS FS.
           SELECT WRITER ASSIGN TO "idxstarthandles.dat"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS W-K
               ALTERNATE RECORD KEY IS W-A WITH DUPLICATES
               FILE STATUS IS WS.
       DATA DIVISION.
       FILE SECTION.
       FD READER.
       01 R-REC.
          05 R-K PIC X(6).
          05 R-A PIC XX.
       FD WRITER.
       01 W-REC.
          05 W-K PIC X(6).
          05 W-A PIC XX.
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 WS PIC XX.
       01 CASE-NO PIC 9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM VARYING CASE-NO FROM 1 BY 1 UNTIL CASE-NO > 8
               PERFORM ONE-CASE
           END-PERFORM.
           STOP RUN.

       ONE-CASE.
           OPEN OUTPUT WRITER.
           MOVE "BBB002PA" TO W-REC.
           WRITE W-REC.
           MOVE "BBB004PC" TO W-REC.
           WRITE W-REC.
           MOVE "BBB007PC" TO W-REC.
           WRITE W-REC.
           MOVE "BBB006PE" TO W-REC.
           WRITE W-REC.
           MOVE "BBB008PG" TO W-REC.
           WRITE W-REC.
           CLOSE WRITER.
           OPEN INPUT READER.
           OPEN I-O WRITER.
           DISPLAY "CASE " CASE-NO.
           EVALUATE CASE-NO
               WHEN 1
                   MOVE "PB" TO R-A
                   START READER KEY IS NOT LESS THAN R-A
                   DISPLAY "  START NOT LESS PB " FS
                   PERFORM DELETE-BBB004
                   PERFORM WRITE-BBB001PC
                   PERFORM 3 TIMES PERFORM READ-NEXT END-PERFORM
               WHEN 2
                   MOVE "PE" TO R-A
                   START READER KEY IS LESS THAN R-A
                   DISPLAY "  START LESS PE " FS
                   PERFORM WRITE-BBB001PC
                   PERFORM 3 TIMES PERFORM READ-NEXT END-PERFORM
               WHEN 3
                   MOVE "PE" TO R-A
                   START READER KEY IS LESS THAN R-A
                   DISPLAY "  START LESS PE " FS
                   PERFORM DELETE-BBB007
                   PERFORM WRITE-BBB001PC
                   PERFORM 3 TIMES PERFORM READ-NEXT END-PERFORM
               WHEN 4
                   MOVE "PE" TO R-A
                   START READER KEY IS LESS THAN R-A
                   DISPLAY "  START LESS PE " FS
                   PERFORM DELETE-BBB007
                   PERFORM WRITE-BBB001PC
                   PERFORM 3 TIMES PERFORM READ-PREVIOUS END-PERFORM
               WHEN 5
                   MOVE "PC" TO R-A
                   START READER KEY IS EQUAL TO R-A
                   DISPLAY "  START EQUAL PC " FS
                   PERFORM READ-NEXT
                   PERFORM DELETE-BBB004
                   PERFORM 2 TIMES PERFORM READ-NEXT END-PERFORM
               WHEN 6
                   MOVE "BBB003" TO R-K
                   START READER KEY IS NOT LESS THAN R-K
                   DISPLAY "  START NOT LESS BBB003 " FS
                   PERFORM DELETE-BBB004
                   MOVE "BBB004NW" TO W-REC
                   WRITE W-REC
                   DISPLAY "  WRITE BBB004NW " WS
                   PERFORM 2 TIMES PERFORM READ-NEXT END-PERFORM
               WHEN 7
                   MOVE "BBB003" TO R-K
                   START READER KEY IS NOT LESS THAN R-K
                   DISPLAY "  START NOT LESS BBB003 " FS
                   PERFORM DELETE-BBB004
                   MOVE "BBB005PX" TO W-REC
                   WRITE W-REC
                   DISPLAY "  WRITE BBB005PX " WS
                   PERFORM 2 TIMES PERFORM READ-PREVIOUS END-PERFORM
               WHEN 8
                   MOVE "PE" TO R-A
                   START READER KEY IS LESS THAN R-A
                   DISPLAY "  START LESS PE " FS
                   PERFORM WRITE-BBB001PC
                   PERFORM 2 TIMES PERFORM READ-PREVIOUS END-PERFORM
           END-EVALUATE.
           CLOSE READER.
           CLOSE WRITER.

       DELETE-BBB004.
           MOVE "BBB004" TO W-K.
           DELETE WRITER RECORD.
           DISPLAY "  DELETE BBB004 " WS.

       DELETE-BBB007.
           MOVE "BBB007" TO W-K.
           DELETE WRITER RECORD.
           DISPLAY "  DELETE BBB007 " WS.

       WRITE-BBB001PC.
           MOVE "BBB001PC" TO W-REC.
           WRITE W-REC.
           IF WS = "02" MOVE "00" TO WS END-IF.
           DISPLAY "  WRITE BBB001PC " WS.

       READ-NEXT.
           MOVE SPACES TO R-REC.
           READ READER NEXT.
           IF FS = "02" MOVE "00" TO FS END-IF.
           DISPLAY "  READ NEXT " FS " " R-REC.

       READ-PREVIOUS.
           MOVE SPACES TO R-REC.
           READ READER PREVIOUS.
           IF FS = "02" MOVE "00" TO FS END-IF.
           DISPLAY "  READ PREVIOUS " FS " " R-REC.
