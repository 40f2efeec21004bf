      * INSPECT, STRING and UNSTRING on names and addresses.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. STRINGS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 FULL-NAME        PIC X(40) VALUE "ADA,,LOVELACE BYRON".
       01 FIRST-NAME       PIC X(15).
       01 LAST-NAME        PIC X(15).
       01 MIDDLE-NAME      PIC X(15).
       01 DELIM-1          PIC X.
       01 COUNT-1          PIC 99.
       01 COUNT-2          PIC 99.
       01 FIELDS-FOUND     PIC 99 VALUE ZERO.
       01 PTR              PIC 99 VALUE 1.
       01 COMMAS           PIC 99 VALUE ZERO.
       01 SPACE-COUNT      PIC 99 VALUE ZERO.
       01 LETTERS          PIC 99 VALUE ZERO.
       01 RESULT           PIC X(60) VALUE SPACES.
       01 SEPARATOR        PIC X VALUE "/".
       PROCEDURE DIVISION.
       MAIN-PARAGRAPH.
           INSPECT FULL-NAME TALLYING COMMAS FOR ALL ","
                                       SPACE-COUNT FOR LEADING SPACE
           INSPECT FULL-NAME TALLYING LETTERS FOR CHARACTERS
               BEFORE INITIAL SPACE
           INSPECT FULL-NAME REPLACING ALL ",," BY ", "
                                       FIRST "A" BY "a"
           INSPECT FULL-NAME REPLACING CHARACTERS BY "*"
               AFTER INITIAL "BYRON"
           INSPECT FULL-NAME CONVERTING "abcdefghijklmnopqrstuvwxyz"
                                     TO "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
           UNSTRING FULL-NAME DELIMITED BY ALL "," OR ALL SPACE
               INTO FIRST-NAME DELIMITER IN DELIM-1 COUNT IN COUNT-1
                    LAST-NAME COUNT IN COUNT-2
                    MIDDLE-NAME
               WITH POINTER PTR
               TALLYING IN FIELDS-FOUND
               ON OVERFLOW DISPLAY "TOO MANY PARTS"
           END-UNSTRING
           MOVE 1 TO PTR
           STRING LAST-NAME DELIMITED BY SPACE
                  SEPARATOR FIRST-NAME DELIMITED BY SIZE
                  " (" MIDDLE-NAME ")" DELIMITED BY "  "
               INTO RESULT
               WITH POINTER PTR
               ON OVERFLOW DISPLAY "RESULT TOO SHORT"
               NOT ON OVERFLOW DISPLAY RESULT
           END-STRING
           STOP RUN.
