       IDENTIFICATION DIVISION.
       PROGRAM-ID. OPENREFUSED.
      * An OPEN that the system refuses gives the status of what
      * happened, in every organisation, for OPEN INPUT, EXTEND, I-O and
      * OUTPUT in that order: "35" a file that is not there for INPUT,
      * EXTEND or I-O; "37" a folder where the file is written; "30"
      * any other refusal, as a folder of the path that does not exist
      * where the file is created, or a name too long. The folder is the
      * current one, "."; an indexed pair is two files beside it, so its
      * folder case is left to the runtime's own tests, as is permission
      * refused (a read-only file or folder, "37"), which a program run
      * by the superuser never meets. OPEN I-O of a line sequential file
      * is not compiled by cobc, and not tried here.
      * Kept difference: cobc opens a folder for INPUT with "00" (a READ
      * then fails); here it is no file, "35".
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SEQ-FILE ASSIGN USING FILE-NAME
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS FS.
           SELECT LS-FILE ASSIGN USING FILE-NAME
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
           SELECT REL-FILE ASSIGN USING FILE-NAME
               ORGANIZATION IS RELATIVE
               ACCESS MODE IS DYNAMIC
               RELATIVE KEY IS REL-KEY
               FILE STATUS IS FS.
           SELECT IDX-FILE ASSIGN USING FILE-NAME
               ORGANIZATION IS INDEXED
               ACCESS MODE IS DYNAMIC
               RECORD KEY IS IDX-KEY
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD SEQ-FILE.
       01 SEQ-REC PIC X(8).
       FD LS-FILE.
       01 LS-REC PIC X(8).
       FD REL-FILE.
       01 REL-REC PIC X(8).
       FD IDX-FILE.
       01 IDX-REC.
          05 IDX-KEY PIC X(4).
          05 FILLER  PIC X(4).
       WORKING-STORAGE SECTION.
       01 FS        PIC XX.
       01 REL-KEY   PIC 9(4).
       01 FILE-NAME PIC X(300).
       01 CAUSE     PIC X(10).
       01 ROW.
          05 ROW-CAUSE PIC X(10).
          05 ROW-ORG   PIC X(9).
          05 ROW-IN    PIC X(3).
          05 ROW-EXT   PIC X(3).
          05 ROW-IO    PIC X(3).
          05 ROW-OUT   PIC X(2).
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "CAUSE     FILE     IN EX IO OU"
           MOVE "NO FOLDER" TO CAUSE
           MOVE "nofolder/f.dat" TO FILE-NAME
           PERFORM ALL-ORGANISATIONS
           MOVE "FOLDER" TO CAUSE
           MOVE "." TO FILE-NAME
           PERFORM SEQ-ROW PERFORM LS-ROW PERFORM REL-ROW
           MOVE "LONG NAME" TO CAUSE
           MOVE ALL "n" TO FILE-NAME
           PERFORM ALL-ORGANISATIONS
           MOVE "ABSENT" TO CAUSE
           MOVE "absent.seq" TO FILE-NAME PERFORM SEQ-ROW
           MOVE "absent.ls" TO FILE-NAME PERFORM LS-ROW
           MOVE "absent.rel" TO FILE-NAME PERFORM REL-ROW
           MOVE "absent.idx" TO FILE-NAME PERFORM IDX-ROW
           STOP RUN.
       ALL-ORGANISATIONS.
           PERFORM SEQ-ROW
           PERFORM LS-ROW
           PERFORM REL-ROW
           PERFORM IDX-ROW.
       SEQ-ROW.
           MOVE CAUSE TO ROW-CAUSE MOVE "SEQ" TO ROW-ORG
           OPEN INPUT SEQ-FILE MOVE FS TO ROW-IN CLOSE SEQ-FILE
           OPEN EXTEND SEQ-FILE MOVE FS TO ROW-EXT CLOSE SEQ-FILE
           OPEN I-O SEQ-FILE MOVE FS TO ROW-IO CLOSE SEQ-FILE
           OPEN OUTPUT SEQ-FILE MOVE FS TO ROW-OUT CLOSE SEQ-FILE
           DISPLAY ROW.
       LS-ROW.
           MOVE CAUSE TO ROW-CAUSE MOVE "LINE SEQ" TO ROW-ORG
           OPEN INPUT LS-FILE MOVE FS TO ROW-IN CLOSE LS-FILE
           OPEN EXTEND LS-FILE MOVE FS TO ROW-EXT CLOSE LS-FILE
           MOVE "--" TO ROW-IO
           OPEN OUTPUT LS-FILE MOVE FS TO ROW-OUT CLOSE LS-FILE
           DISPLAY ROW.
       REL-ROW.
           MOVE CAUSE TO ROW-CAUSE MOVE "RELATIVE" TO ROW-ORG
           OPEN INPUT REL-FILE MOVE FS TO ROW-IN CLOSE REL-FILE
           OPEN EXTEND REL-FILE MOVE FS TO ROW-EXT CLOSE REL-FILE
           OPEN I-O REL-FILE MOVE FS TO ROW-IO CLOSE REL-FILE
           OPEN OUTPUT REL-FILE MOVE FS TO ROW-OUT CLOSE REL-FILE
           DISPLAY ROW.
       IDX-ROW.
           MOVE CAUSE TO ROW-CAUSE MOVE "INDEXED" TO ROW-ORG
           OPEN INPUT IDX-FILE MOVE FS TO ROW-IN CLOSE IDX-FILE
           OPEN EXTEND IDX-FILE MOVE FS TO ROW-EXT CLOSE IDX-FILE
           OPEN I-O IDX-FILE MOVE FS TO ROW-IO CLOSE IDX-FILE
           OPEN OUTPUT IDX-FILE MOVE FS TO ROW-OUT CLOSE IDX-FILE
           DISPLAY ROW.
