       IDENTIFICATION DIVISION.
       PROGRAM-ID. BY-VALUE.
      * Two BINARY-LONG items and a literal passed BY VALUE to a program
      * whose header takes them BY VALUE: it computes with the values,
      * and what it stores into its parameters stays its own.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A BINARY-LONG VALUE 7.
       01 B BINARY-LONG VALUE 5.
       01 SHOW-A PIC 9(3).
       01 SHOW-B PIC 9(3).
       PROCEDURE DIVISION.
           CALL "ADDER" USING BY VALUE A B 100
           MOVE A TO SHOW-A
           MOVE B TO SHOW-B
           DISPLAY "A=" SHOW-A " B=" SHOW-B
           STOP RUN.
