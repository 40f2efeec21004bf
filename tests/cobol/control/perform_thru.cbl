       IDENTIFICATION DIVISION.
       PROGRAM-ID. PERFORM-THRU.
      * PERFORM of paragraphs, ranges and sections; control that falls
      * into a performed paragraph runs it again; a GO TO to the end of
      * a range leaves the range.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 FLAG-ITEM PIC X VALUE "N".
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       START-HERE.
           DISPLAY "START".
           PERFORM STEP-A THRU STEP-C.
           PERFORM STEP-B.
           PERFORM WORK-SECTION.
           PERFORM STEP-A THRU STEP-A.
           MOVE "Y" TO FLAG-ITEM.
           PERFORM STEP-A THRU STEP-C.
           PERFORM NESTED-OUTER.
           DISPLAY "FALL INTO STEP-A".
       STEP-A.
           DISPLAY "STEP-A".
       STEP-B.
           DISPLAY "STEP-B".
           IF FLAG-ITEM = "Y"
               GO TO STEP-C
           END-IF.
           DISPLAY "STEP-B END".
       STEP-C.
           EXIT.
       NESTED-OUTER.
           DISPLAY "OUTER IN".
           PERFORM NESTED-INNER.
           DISPLAY "OUTER OUT".
       NESTED-INNER.
           DISPLAY "INNER".
       LAST-PARA.
           DISPLAY "LAST".
           STOP RUN.
       WORK-SECTION SECTION.
       WORK-1.
           DISPLAY "WORK-1".
       WORK-2.
           DISPLAY "WORK-2".
