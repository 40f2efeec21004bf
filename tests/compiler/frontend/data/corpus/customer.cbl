      * A called program: LINKAGE, GLOBAL and EXTERNAL data, USING in the
      * procedure division header, CALL, CANCEL, EXIT PROGRAM and GOBACK,
      * a screen section shown and accepted, and the ACCEPT forms.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CUSTOMER IS INITIAL.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           SWITCH-1 IS DEBUG-SWITCH ON STATUS IS DEBUG-ON
           CRT STATUS IS KEY-STATUS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  SHARED-AREA IS EXTERNAL.
           05  SHARED-COUNT    PIC 9(4).
       01  CUSTOMER-DATA IS GLOBAL.
           05  CUST-ID         PIC 9(6).
           05  CUST-NAME       PIC X(30).
       01  KEY-STATUS          PIC 9(4).
       01  TODAY               PIC 9(6).
       01  NOW                 PIC 9(8).
       01  WEEKDAY             PIC 9.
       01  JULIAN              PIC 9(5).
       01  PROGRAM-NAME        PIC X(8) VALUE 'CHECKER'.
       LINKAGE SECTION.
       01  REQUEST.
           05  REQUEST-KIND    PIC X.
               88  REQUEST-SHOW VALUE 'S'.
           05  REQUEST-ID      PIC 9(6).
       01  RESULT-CODE         PIC S9(4) COMP.
       SCREEN SECTION.
       01  CUSTOMER-SCREEN BLANK SCREEN.
           05  LINE 2 COLUMN 10 VALUE 'CUSTOMER ENTRY'
               HIGHLIGHT.
           05  LINE 4 COLUMN 10 VALUE 'ID:'.
           05  LINE 4 COLUMN 20 PIC 9(6) USING CUST-ID.
           05  LINE 5 COLUMN 10 VALUE 'NAME:'.
           05  LINE 5 COLUMN 20 PIC X(30) TO CUST-NAME
               UNDERLINE.
           05  LINE 7 COLUMN 10 PIC X(30) FROM CUST-NAME
               REVERSE-VIDEO.
       PROCEDURE DIVISION USING REQUEST RESULT-CODE.
       MAIN-LINE.
           MOVE ZERO TO RESULT-CODE
           IF NOT REQUEST-SHOW
               MOVE -1 TO RESULT-CODE
               EXIT PROGRAM
           END-IF
           MOVE REQUEST-ID TO CUST-ID
           ADD 1 TO SHARED-COUNT
           ACCEPT TODAY FROM DATE
           ACCEPT NOW FROM TIME
           ACCEPT WEEKDAY FROM DAY-OF-WEEK
           ACCEPT JULIAN FROM DAY
           DISPLAY CUSTOMER-SCREEN
           ACCEPT CUSTOMER-SCREEN
           IF DEBUG-ON
               DISPLAY 'KEY ' KEY-STATUS
           END-IF
           CALL 'CHECKER' USING BY REFERENCE CUSTOMER-DATA
                                BY CONTENT TODAY
               ON EXCEPTION DISPLAY 'NO CHECKER'
           END-CALL
           CALL PROGRAM-NAME USING CUSTOMER-DATA
               ON OVERFLOW DISPLAY 'NO ROOM'
           END-CALL
           CANCEL PROGRAM-NAME
           DISPLAY 'SHOWN ' CUST-ID WITH NO ADVANCING
           GOBACK.
