       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXDUPSUB.
      * The second handle of the test's file in a CALLed program: its
      * file stays open from one CALL to the next.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           COPY "dupselect.cpy" REPLACING LEADING ==DX== BY ==DC==.
       DATA DIVISION.
       FILE SECTION.
           COPY "dupfd.cpy" REPLACING LEADING ==DX== BY ==DC==.
       WORKING-STORAGE SECTION.
           COPY "dupws.cpy" REPLACING LEADING ==DX== BY ==DC==.
       LINKAGE SECTION.
           COPY "dupop.cpy".
       PROCEDURE DIVISION USING OP-BLOCK.
       MAIN-PARA.
           PERFORM DC-DO
           GOBACK.
           COPY "dupops.cpy" REPLACING LEADING ==DX== BY ==DC==.
