      * Without -i storage without VALUE holds NUL bytes, those of a
      * record that redefines a shorter one too; a VALUE it shares
      * stays. cobc fills the redefined record with spaces and leaves
      * the rest NUL bytes.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INIT-REDEFINES-LONGER-WITHOUT-I.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A PIC X(3).
       01  B REDEFINES A PIC X(6).
       01  G PIC X(2) VALUE "GG".
       01  H REDEFINES G PIC X(5).
       77  K PIC X(2).
       77  L REDEFINES K PIC X(5).
       PROCEDURE DIVISION.
           IF B = LOW-VALUES DISPLAY "B NUL" ELSE DISPLAY "B [" B "]".
           IF H(1:2) = "GG" AND H(3:) = LOW-VALUES
               DISPLAY "H GG NUL"
           ELSE
               DISPLAY "H [" H "]".
           IF L = LOW-VALUES DISPLAY "L NUL" ELSE DISPLAY "L [" L "]".
           STOP RUN.
