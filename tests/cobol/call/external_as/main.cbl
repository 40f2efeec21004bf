       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTERNAL-AS.
      * EXTERNAL AS "name" shares the item under that name, not under
      * the data name: A here and B in SHOW-SHARED are one item, and so
      * are shared-item here and the item named AS "SHARED-ITEM" there.
      * The name is matched without regard to case. LOCAL-A, EXTERNAL
      * under its own name, stays apart from the block named A.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A           PIC X(10) EXTERNAL AS "SHARED".
       01  shared-item PIC X(10) EXTERNAL.
       01  LOCAL-A     PIC X(10) EXTERNAL.
       PROCEDURE DIVISION.
           MOVE "FROM MAIN" TO A
           MOVE "LOWER" TO shared-item
           MOVE "LOCAL" TO LOCAL-A
           CALL "SHOW-SHARED"
           DISPLAY "MAIN A: " A
           DISPLAY "MAIN SHARED-ITEM: " shared-item
           DISPLAY "MAIN LOCAL-A: " LOCAL-A
           STOP RUN.
