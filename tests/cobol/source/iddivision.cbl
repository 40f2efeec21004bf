       ID DIVISION.
       PROGRAM-ID. IDDIVISION.
      * ID DIVISION stands for IDENTIFICATION DIVISION wherever a
      * program starts: this one, the program nested in it and the
      * program after it in the source. Elsewhere ID is a user-defined
      * word: a data item is named ID.
      * Kept difference: cobc reserves ID and refuses the item; its
      * output is that of the program with the item renamed.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  KEY-RECORD.
           05  ID          PIC X(4) VALUE "K001".
           05  ID-NAME     PIC X(6) VALUE "FIRST".
       PROCEDURE DIVISION.
       MAIN.
           DISPLAY "OUTER " ID " " ID-NAME
           MOVE "K002" TO ID
           DISPLAY "OUTER " ID OF KEY-RECORD
           IF ID = "K002"
               DISPLAY "ID IS K002"
           END-IF
           CALL "IDINNER" USING ID
           CALL "IDNEXT"
           STOP RUN.
       ID DIVISION.
       PROGRAM-ID. IDINNER.
       DATA DIVISION.
       LINKAGE SECTION.
       01  ID PIC X(4).
       PROCEDURE DIVISION USING ID.
       INNER-MAIN.
           DISPLAY "INNER " ID.
       END PROGRAM IDINNER.
       END PROGRAM IDDIVISION.
       ID DIVISION.
       PROGRAM-ID. IDNEXT.
       PROCEDURE DIVISION.
       NEXT-MAIN.
           DISPLAY "NEXT PROGRAM".
       END PROGRAM IDNEXT.
