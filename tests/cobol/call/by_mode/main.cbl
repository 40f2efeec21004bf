       IDENTIFICATION DIVISION.
       PROGRAM-ID. BY-MODE.
      * BY REFERENCE lets the called program change the caller's item,
      * BY CONTENT passes a copy, BY VALUE passes the number itself.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC 9(3) VALUE 10.
       01 B PIC X(5) VALUE "HELLO".
       PROCEDURE DIVISION.
           CALL "SUB" USING A BY CONTENT B BY VALUE 5
           DISPLAY "A=" A " B=" B
           CALL "SUB" USING BY REFERENCE A B BY VALUE 7
           DISPLAY "A=" A " B=" B
           STOP RUN.
