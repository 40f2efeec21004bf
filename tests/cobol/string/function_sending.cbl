       IDENTIFICATION DIVISION.
       PROGRAM-ID. FUNCTION-SENDING.
      * An alphanumeric function stands wherever an alphanumeric item
      * only sends: as the item INSPECT ... TALLYING counts in and as
      * the sending item of UNSTRING, with POINTER and TALLYING too.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  W           PIC X(20) VALUE "abc,def,ghi".
       01  FIRST-PART  PIC X(5).
       01  SECOND-PART PIC X(5).
       01  THIRD-PART  PIC X(5).
       01  A-COUNT     PIC 99 VALUE 0.
       01  CHAR-COUNT  PIC 99 VALUE 0.
       01  FIELDS      PIC 99 VALUE 0.
       01  START-AT    PIC 99 VALUE 5.
       PROCEDURE DIVISION.
           INSPECT FUNCTION UPPER-CASE(W) TALLYING
               A-COUNT FOR ALL "A" "B"
               CHAR-COUNT FOR CHARACTERS BEFORE INITIAL ","
           DISPLAY "COUNTS: " A-COUNT " " CHAR-COUNT
           MOVE 0 TO A-COUNT
           INSPECT FUNCTION REVERSE(W) TALLYING A-COUNT FOR LEADING " "
           DISPLAY "LEADING BLANKS OF THE REVERSE: " A-COUNT
           UNSTRING FUNCTION UPPER-CASE(W) DELIMITED BY ","
               INTO FIRST-PART SECOND-PART THIRD-PART
           DISPLAY "PARTS: " FIRST-PART "|" SECOND-PART "|" THIRD-PART
           MOVE SPACES TO FIRST-PART SECOND-PART
           UNSTRING FUNCTION UPPER-CASE(W) DELIMITED BY ","
               INTO FIRST-PART SECOND-PART
               WITH POINTER START-AT TALLYING IN FIELDS
           DISPLAY "FROM 5: " FIRST-PART "|" SECOND-PART "|" START-AT
               " " FIELDS
           STOP RUN.
