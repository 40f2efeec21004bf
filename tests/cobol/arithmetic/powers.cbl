       IDENTIFICATION DIVISION.
       PROGRAM-ID. POWERS.
      * Exponentiation with an integer exponent gives the exact result
      * when it has at most 32 digits; other powers are approximations.
      * cobc 3.1.2 computes 7 ** 30, 3 ** 67 and 11 ** 30 in 64 bits and
      * prints 1576789505350337489, 4014347941998366949 and
      * 122678579313245000 for them; these lines show the exact values.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 BASE-3    PIC 9 VALUE 3.
       01 N         PIC S99 VALUE 37.
       01 P         PIC 9(18).
       01 Q         PIC 9(31).
       01 R         PIC 9(32).
       01 F         PIC S9(8)V9(20) COMP-3.
       01 EP        PIC Z(17)9.
       01 EQ        PIC Z(30)9.
       01 ER        PIC Z(31)9.
       01 EF        PIC -(8)9.9(20).
       01 ET        PIC -9.9(12).
       PROCEDURE DIVISION.
       MAIN-PARA.
           COMPUTE P = 3 ** 37
           MOVE P TO EP DISPLAY "3 ** 37    " EP
           COMPUTE P = BASE-3 ** N
           MOVE P TO EP DISPLAY "3 ** N     " EP
           COMPUTE Q = 7 ** 30
           MOVE Q TO EQ DISPLAY "7 ** 30    " EQ
           COMPUTE R = 3 ** 67
           MOVE R TO ER DISPLAY "3 ** 67    " ER
           COMPUTE R = 11 ** 30 - 1
           MOVE R TO ER DISPLAY "11**30 - 1 " ER
           COMPUTE F = -1.5 ** 21
           MOVE F TO EF DISPLAY "-1.5 ** 21 " EF
           COMPUTE F = 2 ** -20
           MOVE F TO EF DISPLAY "2 ** -20   " EF
           COMPUTE F = 0.2 ** -11
           MOVE F TO EF DISPLAY "0.2 ** -11 " EF
           COMPUTE F = 3 ** -3
           MOVE F TO EF DISPLAY "3 ** -3    " EF
           COMPUTE F = 2 ** 0.5
           MOVE F TO ET DISPLAY "2 ** 0.5   " ET
           STOP RUN.
