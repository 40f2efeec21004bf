       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXGONESUB.
      * The other handle of the test's file in a CALLed program: its
      * file stays open from one CALL to the next.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           COPY "goneselect.cpy" REPLACING LEADING ==GX== BY ==GC==.
       DATA DIVISION.
       FILE SECTION.
           COPY "gonefd.cpy" REPLACING LEADING ==GX== BY ==GC==.
       WORKING-STORAGE SECTION.
       01 GC-STATUS PIC XX.
       LINKAGE SECTION.
           COPY "goneop.cpy".
       PROCEDURE DIVISION USING OP-BLOCK.
       MAIN-PARA.
           PERFORM GC-DO
           GOBACK.
           COPY "goneops.cpy" REPLACING LEADING ==GX== BY ==GC==.
