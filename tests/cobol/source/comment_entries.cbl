       IDENTIFICATION DIVISION.
       PROGRAM-ID. COMMENT-ENTRIES.
      * The comment entries of the six obsolete paragraphs, written as
      * old programs write them: without the period after the
      * paragraph name, with the entry on the same line or on the lines
      * below, with the entry's period alone on the next line, with
      * words of divisions and statements, quotes and unbalanced quotes
      * inside. An entry runs up to the next line that starts in area A.
      * Outside these paragraphs AUTHOR and SECURITY are data names, and
      * the text after them is read as usual: a COPY follows one, and
      * one that ends a sentence.
       AUTHOR KRISHNA.
       INSTALLATION
           HEAD OFFICE, "SECOND FLOOR".
       DATE-WRITTEN. 12 MARCH 1987
       .
       DATE-COMPILED.
       SECURITY NONE - IT'S OPEN TO ALL
           AND "UNBALANCED.
       REMARKS. THIS PROGRAM READS THE DATA DIVISION ITEMS.
           PROCEDURE DIVISION. MOVE A TO B. STOP RUN.
           ENVIRONMENT DIVISION.
       AUTHOR
       .
       REMARKS
      * a comment line inside the entry
           STILL THE REMARKS.
       ENVIRONMENT DIVISION.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-TEXT             PIC X(10) VALUE "MAIN".
       01  AUTHOR              PIC X(7) VALUE "KRISHNA".
       01  SECURITY            PIC X(4) VALUE "NONE".
       PROCEDURE DIVISION.
       MAIN-LINE.
           DISPLAY "COMMENT-ENTRIES " WS-TEXT
           DISPLAY AUTHOR
           COPY "comment_entries.cpy".
           MOVE SECURITY
               TO AUTHOR
           DISPLAY AUTHOR
           MOVE "REMARKS" TO AUTHOR.
           COPY "comment_entries.cpy".
           DISPLAY AUTHOR
           CALL "NO-ENVIRONMENT"
           CALL "ONLY-PROCEDURE"
           CALL "NESTED-ENTRIES"
           STOP RUN.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTED-ENTRIES.
       AUTHOR. NESTED
           PROGRAM'S AUTHOR
       .
       DATE-WRITTEN TODAY
       PROCEDURE DIVISION.
           DISPLAY "NESTED-ENTRIES"
           CALL "NO-PROCEDURE"
           GOBACK.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. NO-PROCEDURE.
       REMARKS THE PROGRAM ENDS AFTER ITS IDENTIFICATION DIVISION.
       END PROGRAM NO-PROCEDURE.
       END PROGRAM NESTED-ENTRIES.
       END PROGRAM COMMENT-ENTRIES.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. NO-ENVIRONMENT.
       SECURITY
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-TEXT             PIC X(10) VALUE "DATA".
       PROCEDURE DIVISION.
           DISPLAY "NO-ENVIRONMENT " WS-TEXT
           GOBACK.
       END PROGRAM NO-ENVIRONMENT.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. ONLY-PROCEDURE.
       INSTALLATION. HERE
       PROCEDURE DIVISION.
           DISPLAY "ONLY-PROCEDURE"
           GOBACK.
       END PROGRAM ONLY-PROCEDURE.
