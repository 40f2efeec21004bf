      * A screen section with positions, colours, attributes and
      * FROM, TO and USING fields, shown and accepted.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SCREENS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CUSTOMER-NAME    PIC X(20) VALUE SPACES.
       01 CUSTOMER-AGE     PIC 999 VALUE ZERO.
       01 TODAY-TEXT       PIC X(10) VALUE "2026-12-14".
       01 ANSWER           PIC X VALUE "N".
       SCREEN SECTION.
       01 ENTRY-SCREEN BLANK SCREEN
           FOREGROUND-COLOR 7 BACKGROUND-COLOR 1.
           05 LINE 1 COLUMN 25 VALUE "CUSTOMER ENTRY"
               FOREGROUND-COLOR 6.
           05 LINE 1 COL 60 PIC X(10) FROM TODAY-TEXT.
           05 LINE 3 COL 5 VALUE "Name:".
           05 NAME-FIELD LINE 3 COL 15 PIC X(20)
               USING CUSTOMER-NAME REVERSE-VIDEO.
           05 LINE PLUS 2 COL 5 VALUE "Age:".
           05 AGE-FIELD LINE 5 COL 15 PIC ZZ9
               TO CUSTOMER-AGE AUTO REQUIRED.
           05 NOTE-GROUP HIGHLIGHT.
               10 LINE 7 COL 5 VALUE "Press Y to save".
               10 ANSWER-FIELD LINE 7 COL 25 PIC X
                   USING ANSWER UNDERLINE BELL.
           05 LINE 9 COL 1 BLANK LINE.
           05 LINE 10 COL 1 ERASE EOL.
       PROCEDURE DIVISION.
       MAIN-PARAGRAPH.
           DISPLAY ENTRY-SCREEN
           ACCEPT ENTRY-SCREEN
           IF ANSWER = "Y"
               DISPLAY "SAVED " CUSTOMER-NAME
           END-IF
           STOP RUN.
