       IDENTIFICATION DIVISION.
       PROGRAM-ID. CONSOLE-MNEMONICS.
      * The console's devices given mnemonic names in SPECIAL-NAMES, as
      * programs written for other compilers do: the names write where
      * the devices do, standard error for SYSERR. CONSOLE IS CRT names
      * the terminal, which UPON CRT and FROM CRT mean anyway.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           SYSIN IS CARD-READER
           SYSOUT IS PRINTER-OUT
           SYSERR IS ERROR-OUT
           CONSOLE IS CRT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CARD PIC X(10).
       PROCEDURE DIVISION.
           ACCEPT CARD FROM CARD-READER
           DISPLAY "PRINTER-OUT [" CARD "]" UPON PRINTER-OUT
           DISPLAY "ERROR-OUT [" CARD "]" UPON ERROR-OUT
           DISPLAY "SYSOUT STILL" UPON SYSOUT
           DISPLAY "SYSERR STILL" UPON SYSERR
           STOP RUN.
