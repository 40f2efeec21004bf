       IDENTIFICATION DIVISION.
       PROGRAM-ID. SUFFIX-NAMES.
      * Programs whose names are those of another program with -PROGRAM,
      * -CALLABLE or -CANCEL after it, in one source file with it: each
      * keeps its own entry beside the other program's object, its table
      * of callable programs and its cancel function.
       PROCEDURE DIVISION.
           CALL "K"
           CALL "K-PROGRAM"
           CALL "K-CALLABLE"
           CALL "K-CANCEL"
           CANCEL "K"
           CALL "K"
           STOP RUN.
       END PROGRAM SUFFIX-NAMES.
