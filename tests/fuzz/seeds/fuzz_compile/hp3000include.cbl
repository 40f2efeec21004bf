H     $INCLUDE NOFILE
      $DEFINE %A=%A X#
      $DEFINE %B=%C#
      $DEFINE %C=%B#
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INC.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 C PIC 9(4) COMP VALUE %17.
       PROCEDURE DIVISION.
           COMPUTE C = C \ 3.
           ACCEPT C FROM TIME-OF-DAY.
           %B.
           %A Y.
           %UNDEFINED.
           STOP RUN.
