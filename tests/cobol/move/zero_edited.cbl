       IDENTIFICATION DIVISION.
       PROGRAM-ID. ZERO-EDITED.
      * Zero edited into items whose digit positions are all Z, or all
      * one floating insertion character: the whole item is spaces,
      * whatever sign, currency, point or insertion characters the
      * picture has. All '*': '*' in every position but the decimal
      * point. One 9 among the digit positions ends the rule.
      * Zero is tested before the value is cut to the picture, so
      * 0.001 still shows the signs, points and insertions (cobc blanks
      * it too; its last two lines differ from this output).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 ZERO-VALUE  PIC S9(3)V99 VALUE 0.
       01 CUT-VALUE   PIC S9V999 VALUE 0.001.
       01 EDITED.
          05 E1  PIC ZZZ+.
          05 E2  PIC +ZZZ.
          05 E3  PIC $ZZZ.
          05 E4  PIC ZZZ.00.
          05 E5  PIC ***+.
          05 E6  PIC ZZZ.ZZ.
          05 E7  PIC ZZZ.99.
          05 E8  PIC ***.**.
          05 E9  PIC $***.
          05 E10 PIC +++.
          05 E11 PIC $$$.
          05 E12 PIC ---.--.
          05 E13 PIC +$$$.
          05 E14 PIC ZZZCR.
          05 E15 PIC ZZBZZ/Z0.
          05 E16 PIC ZZ9.99.
          05 E17 PIC **,***.**.
          05 E18 PIC ***CR.
          05 E19 PIC -ZZ.ZZ.
          05 E20 PIC $$9.
          05 E21 PIC **9.
          05 E22 PIC ZZ,ZZZ.
          05 E23 PIC ***.**-.
          05 E24 PIC 0ZZ.
          05 E25 PIC **0**.
       PROCEDURE DIVISION.
           MOVE ZERO-VALUE TO E1 E2 E3 E4 E5 E6 E7 E8 E9 E10 E11 E12
               E13 E14 E15 E16 E17 E18 E19 E20 E21 E22 E23 E24 E25.
           PERFORM SHOW.
           COMPUTE E1 E2 E5 E14 E18 E19 E23 = -0.
           PERFORM SHOW.
           MOVE CUT-VALUE TO E1 E2 E3 E4 E5 E6 E7 E8 E9 E10 E11 E12
               E13 E14 E15 E16 E17 E18 E19 E20 E21 E22 E23 E24 E25.
           PERFORM SHOW.
           STOP RUN.
       SHOW.
           DISPLAY "[" E1 "][" E2 "][" E3 "][" E4 "][" E5 "]["
               E6 "][" E7 "][" E8 "][" E9 "][" E10 "][" E11 "]["
               E12 "][" E13 "]".
           DISPLAY "[" E14 "][" E15 "][" E16 "][" E17 "][" E18 "]["
               E19 "][" E20 "][" E21 "][" E22 "][" E23 "][" E24 "]["
               E25 "]".
