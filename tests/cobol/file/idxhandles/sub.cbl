       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXGRIDSUB.
      * The second handle of the grid's file in a CALLed program: its
      * files stay open from one CALL to the next.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           COPY "gridselect.cpy" REPLACING LEADING ==HX== BY ==HC==.
       DATA DIVISION.
       FILE SECTION.
           COPY "gridfd.cpy" REPLACING LEADING ==HX== BY ==HC==.
       WORKING-STORAGE SECTION.
           COPY "gridws.cpy" REPLACING LEADING ==HX== BY ==HC==.
       LINKAGE SECTION.
           COPY "gridop.cpy".
       PROCEDURE DIVISION USING OP-BLOCK.
       MAIN-PARA.
           PERFORM HC-DO
           GOBACK.
           COPY "gridops.cpy" REPLACING LEADING ==HX== BY ==HC==.
