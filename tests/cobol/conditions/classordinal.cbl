       IDENTIFICATION DIVISION.
       PROGRAM-ID. CLASSORDINAL.
      * A number in a CLASS clause is an ordinal position in the
      * native character set: 1 is the first character, so 66 is "A".
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           CLASS ORDINAL-A IS 66
           CLASS ORDINAL-A-TO-D IS 66 THRU 69
           CLASS ORDINAL-D-TO-A IS 69 THROUGH 66
           CLASS MIXED IS 49 THRU 58 "X" 90.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SAMPLES.
          05 FILLER PIC X(8) VALUE "A".
          05 FILLER PIC X(8) VALUE "B".
          05 FILLER PIC X(8) VALUE "ADCBA".
          05 FILLER PIC X(8) VALUE "ADCBAE".
          05 FILLER PIC X(8) VALUE "@".
          05 FILLER PIC X(8) VALUE "0129XY".
          05 FILLER PIC X(8) VALUE "09Z".
       01 SAMPLE-TABLE REDEFINES SAMPLES.
          05 SAMPLE PIC X(8) OCCURS 7.
       01 I PIC 9.
       01 TEXT-LENGTH PIC 9.
       PROCEDURE DIVISION.
       P1.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 7
               MOVE 0 TO TEXT-LENGTH
               INSPECT SAMPLE (I) TALLYING TEXT-LENGTH
                   FOR CHARACTERS BEFORE INITIAL SPACE
               DISPLAY SAMPLE (I) WITH NO ADVANCING
               IF SAMPLE (I) (1:TEXT-LENGTH) IS ORDINAL-A
                   DISPLAY " A" WITH NO ADVANCING
               END-IF
               IF SAMPLE (I) (1:TEXT-LENGTH) IS ORDINAL-A-TO-D
                   DISPLAY " A-D" WITH NO ADVANCING
               END-IF
               IF SAMPLE (I) (1:TEXT-LENGTH) IS ORDINAL-D-TO-A
                   DISPLAY " D-A" WITH NO ADVANCING
               END-IF
               IF SAMPLE (I) (1:TEXT-LENGTH) IS MIXED
                   DISPLAY " MIXED" WITH NO ADVANCING
               END-IF
               DISPLAY "."
           END-PERFORM.
           STOP RUN.
