       IDENTIFICATION DIVISION.
       PROGRAM-ID. BY-VALUE-SIZES.
      * BY VALUE passes each binary item whole, in its own size and
      * sign: 1-, 2-, 4- and 8-byte items signed and unsigned, COMP-5
      * and COMP with pictures, BINARY by digits, and a literal. The
      * same values reach a program compiled apart, called by literal
      * and by data item, and a nested program; what the called
      * programs store in their parameters stays their own.
      * Kept difference: cobc 3.1.2, whose BY VALUE it calls unfinished,
      * passes the 8-byte items as 4-byte ones and shows 494665728,
      * 3305635840 and -1376581681732911104 for them.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 C-S BINARY-CHAR VALUE -5.
       01 C-U BINARY-CHAR UNSIGNED VALUE 200.
       01 S-S BINARY-SHORT VALUE -30000.
       01 S-U BINARY-SHORT UNSIGNED VALUE 60000.
       01 L-S BINARY-LONG VALUE -2000000000.
       01 L-U BINARY-LONG UNSIGNED VALUE 4000000000.
       01 D-S BINARY-DOUBLE VALUE -9000000000000000000.
       01 D-U BINARY-DOUBLE UNSIGNED VALUE 18000000000000000000.
       01 C5 PIC S9(4) COMP-5 VALUE -1234.
       01 CP PIC S9(12) COMP VALUE -123456789012.
       01 BN PIC S99 BINARY VALUE -12.
       01 SHOWN PIC -(20)9.
       01 PROG-NAME PIC X(8) VALUE "RECEIVER".
       PROCEDURE DIVISION.
           CALL "RECEIVER" USING BY VALUE C-S C-U S-S S-U L-S L-U
               D-S D-U C5 CP BN 7
           CALL PROG-NAME USING BY VALUE C-S C-U S-S S-U L-S L-U
               D-S D-U C5 CP BN 7
           CALL "NESTED-RECEIVER" USING BY VALUE C-S C-U S-S S-U
               L-S L-U D-S D-U C5 CP BN 7
           MOVE D-U TO SHOWN
           DISPLAY "CALLER KEEPS " SHOWN
           MOVE C-S TO SHOWN
           DISPLAY "CALLER KEEPS " SHOWN
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTED-RECEIVER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SHOWN PIC -(20)9.
       LINKAGE SECTION.
       01 C-S BINARY-CHAR.
       01 C-U BINARY-CHAR UNSIGNED.
       01 S-S BINARY-SHORT.
       01 S-U BINARY-SHORT UNSIGNED.
       01 L-S BINARY-LONG.
       01 L-U BINARY-LONG UNSIGNED.
       01 D-S BINARY-DOUBLE.
       01 D-U BINARY-DOUBLE UNSIGNED.
       01 C5 PIC S9(4) COMP-5.
       01 CP PIC S9(12) COMP.
       01 BN PIC S99 BINARY.
       01 LIT BINARY-LONG.
       PROCEDURE DIVISION USING BY VALUE C-S C-U S-S S-U L-S L-U
           D-S D-U C5 CP BN LIT.
           DISPLAY "NESTED-RECEIVER"
           MOVE C-S TO SHOWN DISPLAY SHOWN
           MOVE C-U TO SHOWN DISPLAY SHOWN
           MOVE S-S TO SHOWN DISPLAY SHOWN
           MOVE S-U TO SHOWN DISPLAY SHOWN
           MOVE L-S TO SHOWN DISPLAY SHOWN
           MOVE L-U TO SHOWN DISPLAY SHOWN
           MOVE D-S TO SHOWN DISPLAY SHOWN
           MOVE D-U TO SHOWN DISPLAY SHOWN
           MOVE C5 TO SHOWN DISPLAY SHOWN
           MOVE CP TO SHOWN DISPLAY SHOWN
           MOVE BN TO SHOWN DISPLAY SHOWN
           MOVE LIT TO SHOWN DISPLAY SHOWN
           MOVE 0 TO C-S D-U
           EXIT PROGRAM.
       END PROGRAM NESTED-RECEIVER.
       END PROGRAM BY-VALUE-SIZES.
