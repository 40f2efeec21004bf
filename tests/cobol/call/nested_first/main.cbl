       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTED-FIRST.
      * A nested program's IDENTIFICATION DIVISION may follow its
      * container's PROGRAM-ID paragraph directly, or any division
      * before the procedure division: every division after the
      * identification division is optional. Such a container has no
      * procedure division, so a CALL of it returns at once, and its
      * nested programs, which only it may call, never run. cobc
      * refuses these programs ("PROCEDURE DIVISION header missing").
       PROCEDURE DIVISION.
           DISPLAY "MAIN STARTS"
           CALL "ONLY-NESTED"
           DISPLAY "ONLY-NESTED RETURNED"
           CALL "ENV-ONLY"
           DISPLAY "ENV-ONLY RETURNED"
           CALL "DATA-ONLY"
           DISPLAY "DATA-ONLY RETURNED"
           STOP RUN.
