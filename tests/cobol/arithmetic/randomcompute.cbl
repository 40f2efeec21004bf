       IDENTIFICATION DIVISION.
       PROGRAM-ID. RANDOMCOMPUTE.
      * COMPUTE statements of random shape (fixed seed) on DISPLAY and
      * COMP-3 items and literals; each result is shown through an
      * edited item, then fed back as an operand of later statements.
      * Seven statements whose values outgrow the 32 digits of decimal
      * arithmetic stand as CONTINUE: where a value keeps more digits
      * than that, its low-order digits differ between compilers. The
      * edited item has the most digit positions a picture may have, 32.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 F1 PIC S9(7)V99 VALUE 1234.56.
       01 F2 PIC S9(13)V99 COMP-3 VALUE -987654321.09.
       01 F3 PIC 9(5) VALUE 42.
       01 F4 PIC S9(3)V9(4) COMP-3 VALUE -3.1416.
       01 F5 PIC SV9(5) VALUE -.12345.
       01 F6 PIC S9(18) COMP-3 VALUE 123456789012345678.
       01 F7 PIC S9(9)V9(9) VALUE -123456789.123456789.
       01 F8 PIC S99 VALUE -7.
       01 F9 PIC S9(25)V99 COMP-3 VALUE 1234567890123456789.99.
       01 F0 PIC S9(4) VALUE 0.
       01 ED PIC -(25)9.9(7).
       PROCEDURE DIVISION.
       MAIN-PARA.
           COMPUTE F2 = (F4 - (F1 + F4 * (F3 + 948)))
               ON SIZE ERROR DISPLAY "0 SIZE ERROR"
           END-COMPUTE
           MOVE F2 TO ED DISPLAY "0 " ED
           COMPUTE F1 = (F1 * - (60.6 * F8) - F6 - 934)
               ON SIZE ERROR DISPLAY "1 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "1 " ED
           COMPUTE F8 = (678) / (F0)
           MOVE F8 TO ED DISPLAY "2 " ED
           COMPUTE F7 = ((F2 + F2 + F9) * F2)
           MOVE F7 TO ED DISPLAY "3 " ED
           COMPUTE F9 = F7 + F7 * F8 * F3
           MOVE F9 TO ED DISPLAY "4 " ED
           COMPUTE F2 = F7 * (F3 - F0 + F2 + F6)
           MOVE F2 TO ED DISPLAY "5 " ED
           COMPUTE F2 = (0.02 - F4 - 0.09 - F9) + 52.26 - F6 - (F4 *
               F8)
           MOVE F2 TO ED DISPLAY "6 " ED
           COMPUTE F2 = (94.354 - 32 + - (9 * F5) + F3 - F7 - F6 - F9)
               ON SIZE ERROR DISPLAY "7 SIZE ERROR"
           END-COMPUTE
           MOVE F2 TO ED DISPLAY "7 " ED
           COMPUTE F1 = ((F9 * 91.085 - F0 - F8)) / (F8)
           MOVE F1 TO ED DISPLAY "8 " ED
           COMPUTE F9 = (F6 - 5 * -7.4) / ((76.77 - F1))
               ON SIZE ERROR DISPLAY "9 SIZE ERROR"
           END-COMPUTE
           MOVE F9 TO ED DISPLAY "9 " ED
           COMPUTE F6 = 980 + (F1 - F2) - - (F1 - 808) + (F8 + F5)
               ON SIZE ERROR DISPLAY "10 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "10 " ED
           COMPUTE F1 = F2
               ON SIZE ERROR DISPLAY "11 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "11 " ED
           COMPUTE F6 = (F8) / (206 - F7)
               ON SIZE ERROR DISPLAY "12 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "12 " ED
           COMPUTE F9 = 0.03
           MOVE F9 TO ED DISPLAY "13 " ED
           COMPUTE F6 = F1 + (F4 * F0 - 7)
           MOVE F6 TO ED DISPLAY "14 " ED
           COMPUTE F2 = F6
           MOVE F2 TO ED DISPLAY "15 " ED
           COMPUTE F2 = ((F5 * F5)) / ((F9 + F2))
               ON SIZE ERROR DISPLAY "16 SIZE ERROR"
           END-COMPUTE
           MOVE F2 TO ED DISPLAY "16 " ED
           COMPUTE F5 = (79.040) / (F6 * 91.61)
           MOVE F5 TO ED DISPLAY "17 " ED
           COMPUTE F5 = ((F7 - F6) - F8 * 1 - -8.2 + 5 + F5)
           MOVE F5 TO ED DISPLAY "18 " ED
           COMPUTE F0 = (0 - (- (F6 - F5) * (F6 * F5)))
           MOVE F0 TO ED DISPLAY "19 " ED
           COMPUTE F1 = ((F5 + 0.01 * F2)) / (64.7 - F8)
           MOVE F1 TO ED DISPLAY "20 " ED
           COMPUTE F2 = (F8 - F5) * F8 - (F0 - F4)
           MOVE F2 TO ED DISPLAY "21 " ED
           COMPUTE F8 = ((6 - F4) * -3.3 * F5)
           MOVE F8 TO ED DISPLAY "22 " ED
           COMPUTE F9 = ((F3 + 710 + F5) - F4)
           MOVE F9 TO ED DISPLAY "23 " ED
           COMPUTE F7 = (((3 - F0) * (-4.6 - -5.3))) / ((F0 - 0))
           MOVE F7 TO ED DISPLAY "24 " ED
           MOVE 1234.56 TO F1
           MOVE -987654321.09 TO F2
           MOVE 42 TO F3
           MOVE -3.1416 TO F4
           MOVE -.12345 TO F5
           MOVE 123456789012345678 TO F6
           MOVE -123456789.123456789 TO F7
           MOVE -7 TO F8
           MOVE 1234567890123456789.99 TO F9
           MOVE 0 TO F0
           COMPUTE F1 = F6
           MOVE F1 TO ED DISPLAY "25 " ED
           COMPUTE F5 = ((2.8 * 0.07 * F4)) / (9)
           MOVE F5 TO ED DISPLAY "26 " ED
           COMPUTE F3 = F2 * 839
           MOVE F3 TO ED DISPLAY "27 " ED
           COMPUTE F1 = ((F0 + 0.08 + F4)) / (-6.4 * F0)
           MOVE F1 TO ED DISPLAY "28 " ED
           COMPUTE F9 = (((F2 + F4) + (F8 + F9)) + (F2 + F8) + F9)
               ON SIZE ERROR DISPLAY "29 SIZE ERROR"
           END-COMPUTE
           MOVE F9 TO ED DISPLAY "29 " ED
           COMPUTE F0 = (2) / ((2 - F4))
           MOVE F0 TO ED DISPLAY "30 " ED
           COMPUTE F6 = (F6) / (- (F8 * F0))
               ON SIZE ERROR DISPLAY "31 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "31 " ED
           COMPUTE F6 = (F4 - 884 + (F0 + F3)) / (F1 + 164)
           MOVE F6 TO ED DISPLAY "32 " ED
           COMPUTE F3 = (242 + F0 - (433 + F1)) / (F3)
           MOVE F3 TO ED DISPLAY "33 " ED
           COMPUTE F3 = (-4.9) / (0.04 - F4)
           MOVE F3 TO ED DISPLAY "34 " ED
           COMPUTE F1 = ((F3 + 0.06)) / (0.03)
               ON SIZE ERROR DISPLAY "35 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "35 " ED
           COMPUTE F7 = (F1 + ((F7 - 860) + (F9 * F2)))
               ON SIZE ERROR DISPLAY "36 SIZE ERROR"
           END-COMPUTE
           MOVE F7 TO ED DISPLAY "36 " ED
           COMPUTE F8 = ((- (0.04 - F2) * (945 - 8))) / (F4)
               ON SIZE ERROR DISPLAY "37 SIZE ERROR"
           END-COMPUTE
           MOVE F8 TO ED DISPLAY "37 " ED
           COMPUTE F6 = ((F7 * F6 * 0)) / (F8 * F0)
           MOVE F6 TO ED DISPLAY "38 " ED
           COMPUTE F8 = (F1 * F3) - F5 + 7 + (F4 * 0.08)
           MOVE F8 TO ED DISPLAY "39 " ED
           COMPUTE F8 = ((F0 - F1) * (F1 - F4)) / (F4)
           MOVE F8 TO ED DISPLAY "40 " ED
           COMPUTE F0 = (9) / ((F3 + 6))
           MOVE F0 TO ED DISPLAY "41 " ED
           COMPUTE F5 = 30.688 * F2 - (-5.8 * F0) * F9
           MOVE F5 TO ED DISPLAY "42 " ED
           COMPUTE F8 = 158
               ON SIZE ERROR DISPLAY "43 SIZE ERROR"
           END-COMPUTE
           MOVE F8 TO ED DISPLAY "43 " ED
           COMPUTE F9 = ((F9 - F8 * F7) - (F8 - 832))
           MOVE F9 TO ED DISPLAY "44 " ED
           COMPUTE F5 = 7.82
           MOVE F5 TO ED DISPLAY "45 " ED
           COMPUTE F5 = (F9 * -9.9 * F0) / ((6 * F1))
           MOVE F5 TO ED DISPLAY "46 " ED
           COMPUTE F6 = 0.06 * 13.055
           MOVE F6 TO ED DISPLAY "47 " ED
           COMPUTE F5 = F3 * ((-2.4 * F5) - F1 + F2)
           MOVE F5 TO ED DISPLAY "48 " ED
           COMPUTE F8 = ((75.5 * (F5 + F3)) + F5)
           MOVE F8 TO ED DISPLAY "49 " ED
           MOVE 1234.56 TO F1
           MOVE -987654321.09 TO F2
           MOVE 42 TO F3
           MOVE -3.1416 TO F4
           MOVE -.12345 TO F5
           MOVE 123456789012345678 TO F6
           MOVE -123456789.123456789 TO F7
           MOVE -7 TO F8
           MOVE 1234567890123456789.99 TO F9
           MOVE 0 TO F0
           COMPUTE F7 = (2) / ((F1 - F6))
           MOVE F7 TO ED DISPLAY "50 " ED
           COMPUTE F6 = F5 * ((F2 * F2) * (F8 * 85.57))
           MOVE F6 TO ED DISPLAY "51 " ED
           COMPUTE F4 = (((F4 - F5) * F0)) / ((F8 * F8))
           MOVE F4 TO ED DISPLAY "52 " ED
           COMPUTE F1 = (((F9 * F8) * F8 + F7)) / (-4.7 * F6)
           MOVE F1 TO ED DISPLAY "53 " ED
           COMPUTE F4 = (-8.7 * F3 - F3 + F6 * 9 * 4)
               ON SIZE ERROR DISPLAY "54 SIZE ERROR"
           END-COMPUTE
           MOVE F4 TO ED DISPLAY "54 " ED
           COMPUTE F9 = F5 - (F9 + F6) * 48.3 + F4 * F0
           MOVE F9 TO ED DISPLAY "55 " ED
           COMPUTE F2 = (2 - F3) + (F9 * 848) * (0.03 + (-5.5 + F4))
           MOVE F2 TO ED DISPLAY "56 " ED
           COMPUTE F8 = (F5) / (7)
           MOVE F8 TO ED DISPLAY "57 " ED
           COMPUTE F1 = F4
               ON SIZE ERROR DISPLAY "58 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "58 " ED
           COMPUTE F2 = F9
           MOVE F2 TO ED DISPLAY "59 " ED
           COMPUTE F9 = (7) / (F1)
           MOVE F9 TO ED DISPLAY "60 " ED
           COMPUTE F8 = (F3 - F3 + (F5 + F7) - F7 + F4)
           MOVE F8 TO ED DISPLAY "61 " ED
           COMPUTE F5 = (7 * - (-2.7 - 0.01) + F4)
           MOVE F5 TO ED DISPLAY "62 " ED
           COMPUTE F1 = F9 - F9 - (-4.8 * F2)
           MOVE F1 TO ED DISPLAY "63 " ED
           COMPUTE F6 = F8
               ON SIZE ERROR DISPLAY "64 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "64 " ED
           COMPUTE F3 = F0 * 0.07
               ON SIZE ERROR DISPLAY "65 SIZE ERROR"
           END-COMPUTE
           MOVE F3 TO ED DISPLAY "65 " ED
           COMPUTE F4 = (((F4 + -8.6) - (F6 - -4.4))) / (F7 - F1)
           MOVE F4 TO ED DISPLAY "66 " ED
           COMPUTE F5 = (F8 - F0) - (F4 + F2) - (0.03 - F2 * (F5 - F4))
           MOVE F5 TO ED DISPLAY "67 " ED
           COMPUTE F7 = 917 + -3.2
               ON SIZE ERROR DISPLAY "68 SIZE ERROR"
           END-COMPUTE
           MOVE F7 TO ED DISPLAY "68 " ED
           COMPUTE F6 = ((F7 + (F6 - F3)) + ((F5 + -0.6) + F6))
               ON SIZE ERROR DISPLAY "69 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "69 " ED
           COMPUTE F6 = (F2) / ((1 + F7))
           MOVE F6 TO ED DISPLAY "70 " ED
           COMPUTE F6 = ((F4 * 4 * -0.1)) / (429)
               ON SIZE ERROR DISPLAY "71 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "71 " ED
           COMPUTE F1 = (F8 - F9 + F5) / (F8)
               ON SIZE ERROR DISPLAY "72 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "72 " ED
           COMPUTE F3 = -7.2
           MOVE F3 TO ED DISPLAY "73 " ED
           COMPUTE F2 = (- (F2 - F9) * F5 * ((F8 + F8) - F8))
               ON SIZE ERROR DISPLAY "74 SIZE ERROR"
           END-COMPUTE
           MOVE F2 TO ED DISPLAY "74 " ED
           MOVE 1234.56 TO F1
           MOVE -987654321.09 TO F2
           MOVE 42 TO F3
           MOVE -3.1416 TO F4
           MOVE -.12345 TO F5
           MOVE 123456789012345678 TO F6
           MOVE -123456789.123456789 TO F7
           MOVE -7 TO F8
           MOVE 1234567890123456789.99 TO F9
           MOVE 0 TO F0
           COMPUTE F7 = 3.071
           MOVE F7 TO ED DISPLAY "75 " ED
           COMPUTE F8 = (((F3 - F3) - F7) + (F1 + F9 - F5 - 95.86))
           MOVE F8 TO ED DISPLAY "76 " ED
           COMPUTE F7 = F7
           MOVE F7 TO ED DISPLAY "77 " ED
           COMPUTE F2 = F0 + ((F5 + 47.00) * F3 - F7)
           MOVE F2 TO ED DISPLAY "78 " ED
           COMPUTE F0 = (F6 - 974 * F4)
           MOVE F0 TO ED DISPLAY "79 " ED
           COMPUTE F4 = (F0) / ((-1.3 + F5))
           MOVE F4 TO ED DISPLAY "80 " ED
           COMPUTE F4 = (F0 - (F2 + F4)) * - (F7 - F5 * (F3 + F9))
           MOVE F4 TO ED DISPLAY "81 " ED
           COMPUTE F9 = F2
           MOVE F9 TO ED DISPLAY "82 " ED
           COMPUTE F9 = - (- (-1.4 * F3) + F7 * 53.6) * (F2 - -1.1 +
               -8.8)
           MOVE F9 TO ED DISPLAY "83 " ED
           COMPUTE F0 = (F4 - 37.819)
           MOVE F0 TO ED DISPLAY "84 " ED
           COMPUTE F6 = F1
           MOVE F6 TO ED DISPLAY "85 " ED
           COMPUTE F4 = (F4) / (F9)
           MOVE F4 TO ED DISPLAY "86 " ED
           COMPUTE F9 = ((9 - 2 * (F4 + F9))) / (7)
           MOVE F9 TO ED DISPLAY "87 " ED
           COMPUTE F2 = ((- (F6 + 66.472) + F7 + F2)) / (F2)
               ON SIZE ERROR DISPLAY "88 SIZE ERROR"
           END-COMPUTE
           MOVE F2 TO ED DISPLAY "88 " ED
           COMPUTE F9 = F4
           MOVE F9 TO ED DISPLAY "89 " ED
           COMPUTE F7 = F4 - F2
           MOVE F7 TO ED DISPLAY "90 " ED
           COMPUTE F6 = ((F5 * 96.3 * F8)) / ((F4 - F8))
               ON SIZE ERROR DISPLAY "91 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "91 " ED
           COMPUTE F5 = (F1 + (F3 + -5.3)) / ((2 - F5))
           MOVE F5 TO ED DISPLAY "92 " ED
           COMPUTE F7 = (- (0.05 - F0 - F7) - (F0 * (F2 * 7)))
           MOVE F7 TO ED DISPLAY "93 " ED
           COMPUTE F5 = ((F5 * F9) * F8 - -2.2 * F6)
           MOVE F5 TO ED DISPLAY "94 " ED
           COMPUTE F6 = F3
           MOVE F6 TO ED DISPLAY "95 " ED
           COMPUTE F6 = F5
           MOVE F6 TO ED DISPLAY "96 " ED
           COMPUTE F8 = F3
           MOVE F8 TO ED DISPLAY "97 " ED
           COMPUTE F8 = F4
               ON SIZE ERROR DISPLAY "98 SIZE ERROR"
           END-COMPUTE
           MOVE F8 TO ED DISPLAY "98 " ED
           COMPUTE F6 = (F5 - F6 + 0.07) / (F0 + 0.07)
           MOVE F6 TO ED DISPLAY "99 " ED
           MOVE 1234.56 TO F1
           MOVE -987654321.09 TO F2
           MOVE 42 TO F3
           MOVE -3.1416 TO F4
           MOVE -.12345 TO F5
           MOVE 123456789012345678 TO F6
           MOVE -123456789.123456789 TO F7
           MOVE -7 TO F8
           MOVE 1234567890123456789.99 TO F9
           MOVE 0 TO F0
           COMPUTE F5 = (F5 + F6) + F1 - F0
           MOVE F5 TO ED DISPLAY "100 " ED
           COMPUTE F8 = F0
           MOVE F8 TO ED DISPLAY "101 " ED
           COMPUTE F0 = F8
           MOVE F0 TO ED DISPLAY "102 " ED
           COMPUTE F4 = -8.1
               ON SIZE ERROR DISPLAY "103 SIZE ERROR"
           END-COMPUTE
           MOVE F4 TO ED DISPLAY "103 " ED
           COMPUTE F0 = (F4 * F3)
           MOVE F0 TO ED DISPLAY "104 " ED
           COMPUTE F0 = (((F8 - F1) + F3 - F6)) / (F5)
               ON SIZE ERROR DISPLAY "105 SIZE ERROR"
           END-COMPUTE
           MOVE F0 TO ED DISPLAY "105 " ED
           COMPUTE F7 = 699
           MOVE F7 TO ED DISPLAY "106 " ED
           COMPUTE F5 = (F3 - (9 * F1)) / (F6 + 7)
               ON SIZE ERROR DISPLAY "107 SIZE ERROR"
           END-COMPUTE
           MOVE F5 TO ED DISPLAY "107 " ED
           COMPUTE F3 = (F5 + 596 * (F4 + F5) + F3)
           MOVE F3 TO ED DISPLAY "108 " ED
           COMPUTE F9 = F8 * F6 * (F0 * F9) - 0.08 - 7
               ON SIZE ERROR DISPLAY "109 SIZE ERROR"
           END-COMPUTE
           MOVE F9 TO ED DISPLAY "109 " ED
           COMPUTE F0 = F9 * (F7 - F3 - F4)
           MOVE F0 TO ED DISPLAY "110 " ED
           COMPUTE F9 = (F0 + ((F7 - F6) + F4))
               ON SIZE ERROR DISPLAY "111 SIZE ERROR"
           END-COMPUTE
           MOVE F9 TO ED DISPLAY "111 " ED
           COMPUTE F3 = ((F2 * -2.8) - (F8 * F4)) / (F9 - F8)
           MOVE F3 TO ED DISPLAY "112 " ED
           COMPUTE F7 = ((F7 + F9 - F5)) / ((416 * F5))
           MOVE F7 TO ED DISPLAY "113 " ED
           COMPUTE F0 = (F7) / ((F2 - F8))
           MOVE F0 TO ED DISPLAY "114 " ED
           COMPUTE F7 = F3
           MOVE F7 TO ED DISPLAY "115 " ED
           COMPUTE F2 = ((8 + F7 - 1 + F9)) / (65.195)
           MOVE F2 TO ED DISPLAY "116 " ED
           COMPUTE F6 = (733) / (F8)
           MOVE F6 TO ED DISPLAY "117 " ED
           COMPUTE F5 = (0.03) / ((F6 - 229))
           MOVE F5 TO ED DISPLAY "118 " ED
           COMPUTE F7 = (-4.5 + F0 * - (0.08 * F4) - F6)
           MOVE F7 TO ED DISPLAY "119 " ED
           COMPUTE F4 = F0
               ON SIZE ERROR DISPLAY "120 SIZE ERROR"
           END-COMPUTE
           MOVE F4 TO ED DISPLAY "120 " ED
           COMPUTE F0 = (50.51) / (7)
           MOVE F0 TO ED DISPLAY "121 " ED
           COMPUTE F3 = ((F2 * (0.04 - 91.93))) / (- (F5 * F8))
           MOVE F3 TO ED DISPLAY "122 " ED
           COMPUTE F5 = (F0 - (F8 + F3 * F5))
           MOVE F5 TO ED DISPLAY "123 " ED
           COMPUTE F6 = ((F2 * 884 * 7)) / (0.08)
           MOVE F6 TO ED DISPLAY "124 " ED
           MOVE 1234.56 TO F1
           MOVE -987654321.09 TO F2
           MOVE 42 TO F3
           MOVE -3.1416 TO F4
           MOVE -.12345 TO F5
           MOVE 123456789012345678 TO F6
           MOVE -123456789.123456789 TO F7
           MOVE -7 TO F8
           MOVE 1234567890123456789.99 TO F9
           MOVE 0 TO F0
           COMPUTE F1 = ((-0.8 * F3 - (F0 - F2))) / (F4 - 346)
           MOVE F1 TO ED DISPLAY "125 " ED
           COMPUTE F2 = F3
           MOVE F2 TO ED DISPLAY "126 " ED
           COMPUTE F7 = ((87.3 * F8)) / (F9 + 888)
           MOVE F7 TO ED DISPLAY "127 " ED
           COMPUTE F9 = F9 + F2
               ON SIZE ERROR DISPLAY "128 SIZE ERROR"
           END-COMPUTE
           MOVE F9 TO ED DISPLAY "128 " ED
           COMPUTE F0 = (262) / (F9)
           MOVE F0 TO ED DISPLAY "129 " ED
           COMPUTE F6 = F9 + (F1 + F3 - F9)
           MOVE F6 TO ED DISPLAY "130 " ED
           COMPUTE F3 = (- (F2 + F2) + F1 - F4) / ((F6 + 0.08))
               ON SIZE ERROR DISPLAY "131 SIZE ERROR"
           END-COMPUTE
           MOVE F3 TO ED DISPLAY "131 " ED
           COMPUTE F7 = (-5.9) / (F2)
           MOVE F7 TO ED DISPLAY "132 " ED
           COMPUTE F3 = ((F1 + F4) * F1 - F9) / ((F2 + F0))
           MOVE F3 TO ED DISPLAY "133 " ED
           COMPUTE F8 = (F1) / (F3)
               ON SIZE ERROR DISPLAY "134 SIZE ERROR"
           END-COMPUTE
           MOVE F8 TO ED DISPLAY "134 " ED
           COMPUTE F8 = (F1 - (F9 - 459)) * F7 - F5 + F8 * -3.5
           MOVE F8 TO ED DISPLAY "135 " ED
           COMPUTE F8 = (F5 - F6 - F2 * ((F0 * F4) - F1 + F6))
           MOVE F8 TO ED DISPLAY "136 " ED
           COMPUTE F1 = (((F5 - F3) - F4) * F6)
               ON SIZE ERROR DISPLAY "137 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "137 " ED
           COMPUTE F5 = (831) / ((0.06 + F9))
               ON SIZE ERROR DISPLAY "138 SIZE ERROR"
           END-COMPUTE
           MOVE F5 TO ED DISPLAY "138 " ED
           COMPUTE F6 = (F8 - F8 - F8) / (F5)
               ON SIZE ERROR DISPLAY "139 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "139 " ED
           COMPUTE F1 = ((F6 - -8.3 * F3)) / (4)
               ON SIZE ERROR DISPLAY "140 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "140 " ED
           COMPUTE F8 = (((0.05 * F8) * F6 - F0)) / (F1 + F9)
               ON SIZE ERROR DISPLAY "141 SIZE ERROR"
           END-COMPUTE
           MOVE F8 TO ED DISPLAY "141 " ED
           COMPUTE F0 = - ((F8 * F5) + 3) + (0.02 * 23.4) * (F9 - F4)
           MOVE F0 TO ED DISPLAY "142 " ED
           COMPUTE F7 = (F7 - 447 + (88.84 * F7)) / ((7 + 45.1))
           MOVE F7 TO ED DISPLAY "143 " ED
           COMPUTE F4 = 3
           MOVE F4 TO ED DISPLAY "144 " ED
           COMPUTE F7 = F9
           MOVE F7 TO ED DISPLAY "145 " ED
           COMPUTE F3 = ((F9 * F6) * (F5 * F8)) * (F9 + -2.5) - (F1 *
               F2)
           MOVE F3 TO ED DISPLAY "146 " ED
           COMPUTE F0 = F4
               ON SIZE ERROR DISPLAY "147 SIZE ERROR"
           END-COMPUTE
           MOVE F0 TO ED DISPLAY "147 " ED
           COMPUTE F2 = (F2 - F5 * F1 - F1) / ((978 + -2.8))
           MOVE F2 TO ED DISPLAY "148 " ED
           COMPUTE F8 = (F9) / (F9)
           MOVE F8 TO ED DISPLAY "149 " ED
           MOVE 1234.56 TO F1
           MOVE -987654321.09 TO F2
           MOVE 42 TO F3
           MOVE -3.1416 TO F4
           MOVE -.12345 TO F5
           MOVE 123456789012345678 TO F6
           MOVE -123456789.123456789 TO F7
           MOVE -7 TO F8
           MOVE 1234567890123456789.99 TO F9
           MOVE 0 TO F0
           COMPUTE F9 = (-3.7) / (F5)
           MOVE F9 TO ED DISPLAY "150 " ED
           COMPUTE F6 = F3
           MOVE F6 TO ED DISPLAY "151 " ED
           COMPUTE F4 = ((1 + F1 * 475 + F8)) / (720 - 60.6)
           MOVE F4 TO ED DISPLAY "152 " ED
           COMPUTE F3 = (24.699 - F7 - F8 + F6) / ((F0 + 9))
               ON SIZE ERROR DISPLAY "153 SIZE ERROR"
           END-COMPUTE
           MOVE F3 TO ED DISPLAY "153 " ED
           COMPUTE F9 = F7 * F8 + F3 - F3
               ON SIZE ERROR DISPLAY "154 SIZE ERROR"
           END-COMPUTE
           MOVE F9 TO ED DISPLAY "154 " ED
           COMPUTE F9 = ((F8 + F9 + F4 - F7) - (F0 - F5))
           MOVE F9 TO ED DISPLAY "155 " ED
           COMPUTE F0 = (43) / (F3)
           MOVE F0 TO ED DISPLAY "156 " ED
           COMPUTE F0 = F0
               ON SIZE ERROR DISPLAY "157 SIZE ERROR"
           END-COMPUTE
           MOVE F0 TO ED DISPLAY "157 " ED
           COMPUTE F6 = (-7.7 - F3) / (F8 + F1)
               ON SIZE ERROR DISPLAY "158 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "158 " ED
           COMPUTE F1 = (F1) / (F1)
           MOVE F1 TO ED DISPLAY "159 " ED
           COMPUTE F6 = F8
               ON SIZE ERROR DISPLAY "160 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "160 " ED
           COMPUTE F0 = ((0.01 - F0)) / (393 - F9)
           MOVE F0 TO ED DISPLAY "161 " ED
           COMPUTE F7 = F9
           MOVE F7 TO ED DISPLAY "162 " ED
           COMPUTE F5 = (((0.01 + F1) * (F3 + 731))) / ((0.01 - F4))
           MOVE F5 TO ED DISPLAY "163 " ED
           COMPUTE F7 = (-7.5 + 0.05)
           MOVE F7 TO ED DISPLAY "164 " ED
           COMPUTE F6 = F9 - (927 * F7 - (0.06 + F6))
               ON SIZE ERROR DISPLAY "165 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "165 " ED
           COMPUTE F4 = (F1) / (F8 * F1)
           MOVE F4 TO ED DISPLAY "166 " ED
           COMPUTE F6 = ((F4 * F2) + F0)
           MOVE F6 TO ED DISPLAY "167 " ED
           COMPUTE F9 = - (F3 * (0.08 + F9 * F2 - F3))
           MOVE F9 TO ED DISPLAY "168 " ED
           COMPUTE F9 = (F0 - F3 * -8.5) * (F5 + F7 - (F7 - 216))
           MOVE F9 TO ED DISPLAY "169 " ED
           COMPUTE F8 = F6
               ON SIZE ERROR DISPLAY "170 SIZE ERROR"
           END-COMPUTE
           MOVE F8 TO ED DISPLAY "170 " ED
           COMPUTE F0 = (F6 + F7 * F5) / (F0 + F8)
           MOVE F0 TO ED DISPLAY "171 " ED
           COMPUTE F5 = (9 + F2 * F5) / (F4)
               ON SIZE ERROR DISPLAY "172 SIZE ERROR"
           END-COMPUTE
           MOVE F5 TO ED DISPLAY "172 " ED
           COMPUTE F7 = 478 - 59.18 + F8 - 0.03 - F6
           MOVE F7 TO ED DISPLAY "173 " ED
           COMPUTE F7 = F0 + 6
           MOVE F7 TO ED DISPLAY "174 " ED
           MOVE 1234.56 TO F1
           MOVE -987654321.09 TO F2
           MOVE 42 TO F3
           MOVE -3.1416 TO F4
           MOVE -.12345 TO F5
           MOVE 123456789012345678 TO F6
           MOVE -123456789.123456789 TO F7
           MOVE -7 TO F8
           MOVE 1234567890123456789.99 TO F9
           MOVE 0 TO F0
           COMPUTE F3 = 0.01
               ON SIZE ERROR DISPLAY "175 SIZE ERROR"
           END-COMPUTE
           MOVE F3 TO ED DISPLAY "175 " ED
           COMPUTE F6 = (1) / ((F0 + -2.2))
           MOVE F6 TO ED DISPLAY "176 " ED
           COMPUTE F6 = 0.09 * (F8 - F1) - ((F3 - 6.92) * 0)
           MOVE F6 TO ED DISPLAY "177 " ED
           COMPUTE F5 = ((F7 * -2.2 * F9)) / (11.731 - F9)
           MOVE F5 TO ED DISPLAY "178 " ED
           COMPUTE F9 = (F3 - F9 - F2) / (- (F2 + F0))
           MOVE F9 TO ED DISPLAY "179 " ED
           COMPUTE F2 = F4 + (F0 * -7.4)
           MOVE F2 TO ED DISPLAY "180 " ED
           COMPUTE F1 = 0.09 * (F2 * F0 + 0.02 - F6)
           MOVE F1 TO ED DISPLAY "181 " ED
           COMPUTE F0 = (F6 * F0)
           MOVE F0 TO ED DISPLAY "182 " ED
           COMPUTE F4 = 7
               ON SIZE ERROR DISPLAY "183 SIZE ERROR"
           END-COMPUTE
           MOVE F4 TO ED DISPLAY "183 " ED
           COMPUTE F9 = (0.03 + 29.87) / (F9)
           MOVE F9 TO ED DISPLAY "184 " ED
           COMPUTE F8 = ((F9 * F0) * F4 * F1) / ((F8 + F3))
           MOVE F8 TO ED DISPLAY "185 " ED
           COMPUTE F3 = (853) / (F7)
           MOVE F3 TO ED DISPLAY "186 " ED
           COMPUTE F6 = F0
           MOVE F6 TO ED DISPLAY "187 " ED
           COMPUTE F4 = F4
               ON SIZE ERROR DISPLAY "188 SIZE ERROR"
           END-COMPUTE
           MOVE F4 TO ED DISPLAY "188 " ED
           COMPUTE F6 = (F0 - F9 * F8 * F6) * F5
               ON SIZE ERROR DISPLAY "189 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "189 " ED
           COMPUTE F0 = 7
               ON SIZE ERROR DISPLAY "190 SIZE ERROR"
           END-COMPUTE
           MOVE F0 TO ED DISPLAY "190 " ED
           COMPUTE F1 = F4
               ON SIZE ERROR DISPLAY "191 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "191 " ED
           COMPUTE F1 = 0.01
           MOVE F1 TO ED DISPLAY "192 " ED
           COMPUTE F6 = (F8) / ((F3 - 0.04))
           MOVE F6 TO ED DISPLAY "193 " ED
           COMPUTE F6 = F5
           MOVE F6 TO ED DISPLAY "194 " ED
           COMPUTE F6 = ((F0 + F2) + (-9.5 * -1.8)) / ((36.093 - F9))
           MOVE F6 TO ED DISPLAY "195 " ED
           COMPUTE F2 = (((F5 + F1) - (F1 * F1)) * (9 * 0.02 + 36.0))
           MOVE F2 TO ED DISPLAY "196 " ED
           COMPUTE F0 = (- (F8 - F4) - (F2 * F7) * F5 + 1 + (F8 +
               -8.9))
           MOVE F0 TO ED DISPLAY "197 " ED
           COMPUTE F6 = ((F7 + F7 + (F8 - F9))) / ((F3 - 719))
               ON SIZE ERROR DISPLAY "198 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "198 " ED
           COMPUTE F2 = (F6) / (F4 + F4)
           MOVE F2 TO ED DISPLAY "199 " ED
           MOVE 1234.56 TO F1
           MOVE -987654321.09 TO F2
           MOVE 42 TO F3
           MOVE -3.1416 TO F4
           MOVE -.12345 TO F5
           MOVE 123456789012345678 TO F6
           MOVE -123456789.123456789 TO F7
           MOVE -7 TO F8
           MOVE 1234567890123456789.99 TO F9
           MOVE 0 TO F0
           COMPUTE F2 = F0 - - (132 * F2)
           MOVE F2 TO ED DISPLAY "200 " ED
           COMPUTE F1 = (0.01) / (F9)
               ON SIZE ERROR DISPLAY "201 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "201 " ED
           COMPUTE F8 = ((F6 + F6 * 0) - - (294 - F4 + 3.43 * -3.9))
           MOVE F8 TO ED DISPLAY "202 " ED
           COMPUTE F6 = ((80.526 + F6 - (F2 - F2)) + 0.01 + 126 + F5)
               ON SIZE ERROR DISPLAY "203 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "203 " ED
           COMPUTE F9 = (296) / (F6)
           MOVE F9 TO ED DISPLAY "204 " ED
           COMPUTE F7 = F2
               ON SIZE ERROR DISPLAY "205 SIZE ERROR"
           END-COMPUTE
           MOVE F7 TO ED DISPLAY "205 " ED
           COMPUTE F6 = F9 + F9 - 0.04 + F8
               ON SIZE ERROR DISPLAY "206 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "206 " ED
           COMPUTE F6 = (F7) / ((0.02 * -4.6))
           MOVE F6 TO ED DISPLAY "207 " ED
           COMPUTE F1 = (F3) / (55.711)
           MOVE F1 TO ED DISPLAY "208 " ED
           COMPUTE F4 = F1
           MOVE F4 TO ED DISPLAY "209 " ED
           COMPUTE F0 = (974) / (F8)
           MOVE F0 TO ED DISPLAY "210 " ED
           COMPUTE F3 = F9
               ON SIZE ERROR DISPLAY "211 SIZE ERROR"
           END-COMPUTE
           MOVE F3 TO ED DISPLAY "211 " ED
           COMPUTE F7 = F2 - F4 - (F3 + F5) * (F9 + F6) + F2 - F5
               ON SIZE ERROR DISPLAY "212 SIZE ERROR"
           END-COMPUTE
           MOVE F7 TO ED DISPLAY "212 " ED
           COMPUTE F4 = (F5) / (F5)
           MOVE F4 TO ED DISPLAY "213 " ED
           COMPUTE F1 = F5
           MOVE F1 TO ED DISPLAY "214 " ED
           COMPUTE F1 = 72.4
               ON SIZE ERROR DISPLAY "215 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "215 " ED
           COMPUTE F5 = (F7 + F4 + F8) / (0 * F5)
               ON SIZE ERROR DISPLAY "216 SIZE ERROR"
           END-COMPUTE
           MOVE F5 TO ED DISPLAY "216 " ED
           COMPUTE F4 = (F8 + (F2 - F4 + (0.06 - F4)))
           MOVE F4 TO ED DISPLAY "217 " ED
           COMPUTE F5 = ((F0 * (F0 + 88.919))) / ((801 - F4))
           MOVE F5 TO ED DISPLAY "218 " ED
           COMPUTE F6 = ((F6 + F2 + (F3 - F5))) / (0.08)
           MOVE F6 TO ED DISPLAY "219 " ED
           COMPUTE F2 = - (7 - F9 + (F7 - F3)) + (F2 + F4) - (F6 * F0)
           MOVE F2 TO ED DISPLAY "220 " ED
           COMPUTE F2 = (F5 * 684 + F8) * F0
           MOVE F2 TO ED DISPLAY "221 " ED
           COMPUTE F1 = (F8) / (F5)
           MOVE F1 TO ED DISPLAY "222 " ED
           COMPUTE F7 = (F1 - F3 * F9 * -9.9) + F6
               ON SIZE ERROR DISPLAY "223 SIZE ERROR"
           END-COMPUTE
           MOVE F7 TO ED DISPLAY "223 " ED
           COMPUTE F0 = (((F6 + F1) * (0.04 - F1))) / ((F7 - 0.03))
               ON SIZE ERROR DISPLAY "224 SIZE ERROR"
           END-COMPUTE
           MOVE F0 TO ED DISPLAY "224 " ED
           MOVE 1234.56 TO F1
           MOVE -987654321.09 TO F2
           MOVE 42 TO F3
           MOVE -3.1416 TO F4
           MOVE -.12345 TO F5
           MOVE 123456789012345678 TO F6
           MOVE -123456789.123456789 TO F7
           MOVE -7 TO F8
           MOVE 1234567890123456789.99 TO F9
           MOVE 0 TO F0
           COMPUTE F9 = (F3 + F5 + F8) / (F1)
           MOVE F9 TO ED DISPLAY "225 " ED
           COMPUTE F9 = ((F3 + F7 - F5)) / ((F0 * 0.04))
               ON SIZE ERROR DISPLAY "226 SIZE ERROR"
           END-COMPUTE
           MOVE F9 TO ED DISPLAY "226 " ED
           COMPUTE F6 = (551 * F4 + 886 + F8 - (F2 - (F2 + F4)))
           MOVE F6 TO ED DISPLAY "227 " ED
           COMPUTE F5 = ((F8 - (F0 + F6)) - (6 + F3))
           MOVE F5 TO ED DISPLAY "228 " ED
           COMPUTE F1 = 332
           MOVE F1 TO ED DISPLAY "229 " ED
           COMPUTE F0 = ((F4 * (0.02 * F5))) / ((F7 - F1))
           MOVE F0 TO ED DISPLAY "230 " ED
           COMPUTE F3 = (8 + F6)
               ON SIZE ERROR DISPLAY "231 SIZE ERROR"
           END-COMPUTE
           MOVE F3 TO ED DISPLAY "231 " ED
           COMPUTE F6 = F2 * ((118 + F5) - 7 + F1)
               ON SIZE ERROR DISPLAY "232 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "232 " ED
           COMPUTE F5 = (F1) / (F7 - F1)
           MOVE F5 TO ED DISPLAY "233 " ED
           COMPUTE F8 = - (100 * (F2 + F4) - (F0 * F9))
           MOVE F8 TO ED DISPLAY "234 " ED
           COMPUTE F1 = (F5 - -9.6 - F0) / (0.02)
           MOVE F1 TO ED DISPLAY "235 " ED
           COMPUTE F1 = F2
           MOVE F1 TO ED DISPLAY "236 " ED
           COMPUTE F4 = F0
               ON SIZE ERROR DISPLAY "237 SIZE ERROR"
           END-COMPUTE
           MOVE F4 TO ED DISPLAY "237 " ED
           COMPUTE F1 = (((F8 - 47.6) + F5 * F4)) / (F7 - 96.627)
           MOVE F1 TO ED DISPLAY "238 " ED
           COMPUTE F3 = ((F7 * F2 + F1)) / (F8 * 0.05)
           MOVE F3 TO ED DISPLAY "239 " ED
           COMPUTE F1 = (F5 + 9) + -2.7 * (F8 - F9 - 6)
           MOVE F1 TO ED DISPLAY "240 " ED
           COMPUTE F6 = F0
           MOVE F6 TO ED DISPLAY "241 " ED
           COMPUTE F4 = (F0 * 0.07 * F4 - F8) / (F6 - -2.4)
               ON SIZE ERROR DISPLAY "242 SIZE ERROR"
           END-COMPUTE
           MOVE F4 TO ED DISPLAY "242 " ED
           COMPUTE F1 = (F1 - 540) - 56.18 + F5 * ((F0 * 79.323) + (F2
               * F4))
           MOVE F1 TO ED DISPLAY "243 " ED
           COMPUTE F0 = (F9) / (F0)
           MOVE F0 TO ED DISPLAY "244 " ED
           COMPUTE F6 = (((F4 - F2) + F1)) / ((637 * F8))
           MOVE F6 TO ED DISPLAY "245 " ED
           COMPUTE F5 = ((F0 * 9 * - (F6 - F5)) - (153 - (F1 + F7)))
               ON SIZE ERROR DISPLAY "246 SIZE ERROR"
           END-COMPUTE
           MOVE F5 TO ED DISPLAY "246 " ED
           COMPUTE F4 = (F1 * F5 * 0.97 - F3)
               ON SIZE ERROR DISPLAY "247 SIZE ERROR"
           END-COMPUTE
           MOVE F4 TO ED DISPLAY "247 " ED
           COMPUTE F3 = 1
           MOVE F3 TO ED DISPLAY "248 " ED
           COMPUTE F8 = 0.01
           MOVE F8 TO ED DISPLAY "249 " ED
           MOVE 1234.56 TO F1
           MOVE -987654321.09 TO F2
           MOVE 42 TO F3
           MOVE -3.1416 TO F4
           MOVE -.12345 TO F5
           MOVE 123456789012345678 TO F6
           MOVE -123456789.123456789 TO F7
           MOVE -7 TO F8
           MOVE 1234567890123456789.99 TO F9
           MOVE 0 TO F0
           COMPUTE F2 = F6
           MOVE F2 TO ED DISPLAY "250 " ED
           COMPUTE F0 = F7 - F0 - F3 + F4
               ON SIZE ERROR DISPLAY "251 SIZE ERROR"
           END-COMPUTE
           MOVE F0 TO ED DISPLAY "251 " ED
           COMPUTE F5 = F8 * F1 * (-5.7 - -1.3) - F9 * 0.06 - F2
           MOVE F5 TO ED DISPLAY "252 " ED
           COMPUTE F1 = (618) / (F8)
           MOVE F1 TO ED DISPLAY "253 " ED
           COMPUTE F1 = (F0 + -2.3 * 0.06 * F2 + F1)
               ON SIZE ERROR DISPLAY "254 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "254 " ED
           COMPUTE F7 = (1 + F7 + (F0 * F9)) / (F2)
           MOVE F7 TO ED DISPLAY "255 " ED
           COMPUTE F5 = F9
           MOVE F5 TO ED DISPLAY "256 " ED
           COMPUTE F8 = F7
           MOVE F8 TO ED DISPLAY "257 " ED
           COMPUTE F1 = F4
           MOVE F1 TO ED DISPLAY "258 " ED
           COMPUTE F1 = ((0.08 + F6 * F5)) / (F6)
               ON SIZE ERROR DISPLAY "259 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "259 " ED
           COMPUTE F0 = (F4 - 94.353) / (F4)
           MOVE F0 TO ED DISPLAY "260 " ED
           COMPUTE F5 = - (6 - F3 * F8 * 327)
           MOVE F5 TO ED DISPLAY "261 " ED
           COMPUTE F0 = (F5) / (F3)
               ON SIZE ERROR DISPLAY "262 SIZE ERROR"
           END-COMPUTE
           MOVE F0 TO ED DISPLAY "262 " ED
           COMPUTE F4 = (88.65) / (6)
           MOVE F4 TO ED DISPLAY "263 " ED
           COMPUTE F4 = (F2) / ((F9 + F4))
               ON SIZE ERROR DISPLAY "264 SIZE ERROR"
           END-COMPUTE
           MOVE F4 TO ED DISPLAY "264 " ED
           COMPUTE F9 = ((759 + F8)) / ((F8 + F9))
           MOVE F9 TO ED DISPLAY "265 " ED
           COMPUTE F7 = ((0 * 63.989 * F5)) / (F3)
               ON SIZE ERROR DISPLAY "266 SIZE ERROR"
           END-COMPUTE
           MOVE F7 TO ED DISPLAY "266 " ED
           COMPUTE F4 = (((F0 * F4) * (F0 - F6)) - F0)
           MOVE F4 TO ED DISPLAY "267 " ED
           COMPUTE F1 = (F5) / ((F6 - F2))
               ON SIZE ERROR DISPLAY "268 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "268 " ED
           COMPUTE F1 = F1 + 523 + (F8 + 1) - (481 - 669 * - (F6 + F7))
           MOVE F1 TO ED DISPLAY "269 " ED
           COMPUTE F1 = F0
               ON SIZE ERROR DISPLAY "270 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "270 " ED
           COMPUTE F5 = 9
           MOVE F5 TO ED DISPLAY "271 " ED
           COMPUTE F1 = F3
               ON SIZE ERROR DISPLAY "272 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "272 " ED
           COMPUTE F7 = F9
           MOVE F7 TO ED DISPLAY "273 " ED
           COMPUTE F1 = F7 + F3 + F2 + 15.648
               ON SIZE ERROR DISPLAY "274 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "274 " ED
           MOVE 1234.56 TO F1
           MOVE -987654321.09 TO F2
           MOVE 42 TO F3
           MOVE -3.1416 TO F4
           MOVE -.12345 TO F5
           MOVE 123456789012345678 TO F6
           MOVE -123456789.123456789 TO F7
           MOVE -7 TO F8
           MOVE 1234567890123456789.99 TO F9
           MOVE 0 TO F0
           COMPUTE F1 = F4
           MOVE F1 TO ED DISPLAY "275 " ED
           COMPUTE F0 = (F7 * (F8 * 51.258) + F4)
           MOVE F0 TO ED DISPLAY "276 " ED
           COMPUTE F8 = (- (F5 * F7 + F3)) / ((F5 - 441))
           MOVE F8 TO ED DISPLAY "277 " ED
           COMPUTE F8 = (- (795 * 31.00 * F3)) / (F0)
               ON SIZE ERROR DISPLAY "278 SIZE ERROR"
           END-COMPUTE
           MOVE F8 TO ED DISPLAY "278 " ED
           COMPUTE F6 = F5
               ON SIZE ERROR DISPLAY "279 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "279 " ED
           COMPUTE F1 = ((F9 - F5 - F8)) / (41.2 * -8.2)
               ON SIZE ERROR DISPLAY "280 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "280 " ED
           COMPUTE F8 = ((F3 * 29.940) - (F9 - F1) + 607)
           MOVE F8 TO ED DISPLAY "281 " ED
           COMPUTE F7 = (F1 + F0) + F4 * F1 - F2 + F6
           MOVE F7 TO ED DISPLAY "282 " ED
           COMPUTE F8 = (- (F7 - F5) + F1) / (F7)
           MOVE F8 TO ED DISPLAY "283 " ED
           CONTINUE
           MOVE F5 TO ED DISPLAY "284 " ED
           COMPUTE F9 = (F9 - 0.05 * (F6 - F9) * (- (F1 + F6) + F2 *
               F1))
               ON SIZE ERROR DISPLAY "285 SIZE ERROR"
           END-COMPUTE
           MOVE F9 TO ED DISPLAY "285 " ED
           COMPUTE F7 = ((404 - F2 + F2)) / (F0)
           MOVE F7 TO ED DISPLAY "286 " ED
           COMPUTE F8 = (((F0 + F7) * (F0 + F2))) / (F9)
               ON SIZE ERROR DISPLAY "287 SIZE ERROR"
           END-COMPUTE
           MOVE F8 TO ED DISPLAY "287 " ED
           COMPUTE F8 = (0.09 * F3 - (76.8 + -2.7)) / (-6.5)
               ON SIZE ERROR DISPLAY "288 SIZE ERROR"
           END-COMPUTE
           MOVE F8 TO ED DISPLAY "288 " ED
           COMPUTE F7 = (- ((F1 - F6) * F4) * F1)
           MOVE F7 TO ED DISPLAY "289 " ED
           COMPUTE F4 = 4
           MOVE F4 TO ED DISPLAY "290 " ED
           COMPUTE F6 = - ((F9 - - (2 * F2)) + F7)
           MOVE F6 TO ED DISPLAY "291 " ED
           COMPUTE F6 = F2
               ON SIZE ERROR DISPLAY "292 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "292 " ED
           COMPUTE F8 = 495 + 196
           MOVE F8 TO ED DISPLAY "293 " ED
           COMPUTE F6 = (0.07) / (F2)
           MOVE F6 TO ED DISPLAY "294 " ED
           CONTINUE
           MOVE F5 TO ED DISPLAY "295 " ED
           COMPUTE F9 = (((F1 * F2) * F9)) / ((F8 - F7))
               ON SIZE ERROR DISPLAY "296 SIZE ERROR"
           END-COMPUTE
           MOVE F9 TO ED DISPLAY "296 " ED
           COMPUTE F3 = F8
           MOVE F3 TO ED DISPLAY "297 " ED
           COMPUTE F0 = (7) / (F4)
           MOVE F0 TO ED DISPLAY "298 " ED
           CONTINUE
           MOVE F8 TO ED DISPLAY "299 " ED
           MOVE 1234.56 TO F1
           MOVE -987654321.09 TO F2
           MOVE 42 TO F3
           MOVE -3.1416 TO F4
           MOVE -.12345 TO F5
           MOVE 123456789012345678 TO F6
           MOVE -123456789.123456789 TO F7
           MOVE -7 TO F8
           MOVE 1234567890123456789.99 TO F9
           MOVE 0 TO F0
           COMPUTE F6 = (7 + (F9 - 76.8) + 354 - 0)
               ON SIZE ERROR DISPLAY "300 SIZE ERROR"
           END-COMPUTE
           MOVE F6 TO ED DISPLAY "300 " ED
           COMPUTE F6 = (F9 + F2) - F6
           MOVE F6 TO ED DISPLAY "301 " ED
           COMPUTE F2 = (37.55 * 88.8) * F1 - F6 - F3
               ON SIZE ERROR DISPLAY "302 SIZE ERROR"
           END-COMPUTE
           MOVE F2 TO ED DISPLAY "302 " ED
           COMPUTE F5 = (F1 * 24.950 - F6 + F2) / ((993 - F8))
           MOVE F5 TO ED DISPLAY "303 " ED
           COMPUTE F1 = (((F2 * F2) * F5)) / ((F8 + F3))
           MOVE F1 TO ED DISPLAY "304 " ED
           COMPUTE F0 = (F1 + (F0 - F7)) - - (26.1 - F9)
           MOVE F0 TO ED DISPLAY "305 " ED
           COMPUTE F0 = ((F9 - F2) * F4) - F2
               ON SIZE ERROR DISPLAY "306 SIZE ERROR"
           END-COMPUTE
           MOVE F0 TO ED DISPLAY "306 " ED
           COMPUTE F0 = (F7 - F3) * F6 - 0.04 - (F2 + (F4 * 0.01))
           MOVE F0 TO ED DISPLAY "307 " ED
           COMPUTE F1 = (F9) / ((F3 + F2))
           MOVE F1 TO ED DISPLAY "308 " ED
           COMPUTE F2 = ((F5 - F3) * F3 * F1) + F2
               ON SIZE ERROR DISPLAY "309 SIZE ERROR"
           END-COMPUTE
           MOVE F2 TO ED DISPLAY "309 " ED
           COMPUTE F2 = (F8 * 1) / (F8 - F0)
           MOVE F2 TO ED DISPLAY "310 " ED
           COMPUTE F9 = F2
           MOVE F9 TO ED DISPLAY "311 " ED
           COMPUTE F5 = F7
           MOVE F5 TO ED DISPLAY "312 " ED
           COMPUTE F2 = 0 - F6
               ON SIZE ERROR DISPLAY "313 SIZE ERROR"
           END-COMPUTE
           MOVE F2 TO ED DISPLAY "313 " ED
           COMPUTE F2 = ((F4 + (F0 - -4.6))) / (F9)
           MOVE F2 TO ED DISPLAY "314 " ED
           COMPUTE F3 = F3 - F2 * F8 * F3
           MOVE F3 TO ED DISPLAY "315 " ED
           COMPUTE F2 = F7
           MOVE F2 TO ED DISPLAY "316 " ED
           COMPUTE F8 = 0.01
           MOVE F8 TO ED DISPLAY "317 " ED
           COMPUTE F4 = (F7 + F8)
           MOVE F4 TO ED DISPLAY "318 " ED
           COMPUTE F9 = F2 + 0.07 - 0.01
           MOVE F9 TO ED DISPLAY "319 " ED
           COMPUTE F8 = (F9 * F0)
               ON SIZE ERROR DISPLAY "320 SIZE ERROR"
           END-COMPUTE
           MOVE F8 TO ED DISPLAY "320 " ED
           COMPUTE F8 = F9
               ON SIZE ERROR DISPLAY "321 SIZE ERROR"
           END-COMPUTE
           MOVE F8 TO ED DISPLAY "321 " ED
           COMPUTE F2 = ((0 * F2 - (F0 - F4))) / (F8)
           MOVE F2 TO ED DISPLAY "322 " ED
           COMPUTE F4 = (F8) / (F1)
           MOVE F4 TO ED DISPLAY "323 " ED
           COMPUTE F2 = F0 + (27.517 - 276) + F1
           MOVE F2 TO ED DISPLAY "324 " ED
           MOVE 1234.56 TO F1
           MOVE -987654321.09 TO F2
           MOVE 42 TO F3
           MOVE -3.1416 TO F4
           MOVE -.12345 TO F5
           MOVE 123456789012345678 TO F6
           MOVE -123456789.123456789 TO F7
           MOVE -7 TO F8
           MOVE 1234567890123456789.99 TO F9
           MOVE 0 TO F0
           COMPUTE F5 = (F9 + F8 - (F6 + F3) * (F0 - F5 + F8 * F1))
               ON SIZE ERROR DISPLAY "325 SIZE ERROR"
           END-COMPUTE
           MOVE F5 TO ED DISPLAY "325 " ED
           COMPUTE F0 = (((F2 - F2) * (F1 + F4))) / ((F7 + F0))
               ON SIZE ERROR DISPLAY "326 SIZE ERROR"
           END-COMPUTE
           MOVE F0 TO ED DISPLAY "326 " ED
           COMPUTE F5 = F9
           MOVE F5 TO ED DISPLAY "327 " ED
           COMPUTE F6 = (F6) / (0.07)
           MOVE F6 TO ED DISPLAY "328 " ED
           COMPUTE F5 = F5 * 645 * (F8 * F5) - ((F9 + F0) + F6 * F2)
           MOVE F5 TO ED DISPLAY "329 " ED
           COMPUTE F9 = 70.35 * (F0 + 900 - - (F8 - F0))
               ON SIZE ERROR DISPLAY "330 SIZE ERROR"
           END-COMPUTE
           MOVE F9 TO ED DISPLAY "330 " ED
           COMPUTE F5 = ((F0 - F2 - -8.4)) / ((2 - 226))
               ON SIZE ERROR DISPLAY "331 SIZE ERROR"
           END-COMPUTE
           MOVE F5 TO ED DISPLAY "331 " ED
           COMPUTE F6 = (F6 + F0) / (64.3)
           MOVE F6 TO ED DISPLAY "332 " ED
           COMPUTE F7 = (F4) / (F6 - 613)
           MOVE F7 TO ED DISPLAY "333 " ED
           COMPUTE F1 = 136
               ON SIZE ERROR DISPLAY "334 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "334 " ED
           COMPUTE F9 = ((543 + (F0 + F8))) / (F5 * F5)
               ON SIZE ERROR DISPLAY "335 SIZE ERROR"
           END-COMPUTE
           MOVE F9 TO ED DISPLAY "335 " ED
           COMPUTE F4 = F5
           MOVE F4 TO ED DISPLAY "336 " ED
           COMPUTE F4 = (0.08 + F6 + F8 - F2)
               ON SIZE ERROR DISPLAY "337 SIZE ERROR"
           END-COMPUTE
           MOVE F4 TO ED DISPLAY "337 " ED
           COMPUTE F6 = (F0 * 0.07 + F7) / (F6 - F1)
           MOVE F6 TO ED DISPLAY "338 " ED
           COMPUTE F7 = (F5 * (892 - F6) - F0 + F2 * (F2 * F4))
           MOVE F7 TO ED DISPLAY "339 " ED
           COMPUTE F8 = (6 + 0.03 * F1 + 225) + ((F6 - F5) - (F1 + F3))
               ON SIZE ERROR DISPLAY "340 SIZE ERROR"
           END-COMPUTE
           MOVE F8 TO ED DISPLAY "340 " ED
           COMPUTE F2 = F3 * (F9 + F0) * F0
           MOVE F2 TO ED DISPLAY "341 " ED
           COMPUTE F0 = F6
               ON SIZE ERROR DISPLAY "342 SIZE ERROR"
           END-COMPUTE
           MOVE F0 TO ED DISPLAY "342 " ED
           COMPUTE F8 = (F7 - ((F2 * -2.7) + F8))
           MOVE F8 TO ED DISPLAY "343 " ED
           COMPUTE F2 = (F5 * F9 + F7 * -4.3) / (F2 - 1)
           MOVE F2 TO ED DISPLAY "344 " ED
           COMPUTE F9 = ((F3 - (0.05 - -5.1)) * F2 - F9 * (-0.7 * F9))
           MOVE F9 TO ED DISPLAY "345 " ED
           COMPUTE F2 = (F3 + F2 - F8 + F4) / (F0 - F4)
           MOVE F2 TO ED DISPLAY "346 " ED
           COMPUTE F5 = ((98.4 * (F0 + F5)) - ((F5 * F5) - F2))
           MOVE F5 TO ED DISPLAY "347 " ED
           COMPUTE F6 = (- (- (F5 - F9) + (F8 + F4))) / (153)
           MOVE F6 TO ED DISPLAY "348 " ED
           COMPUTE F2 = F8
               ON SIZE ERROR DISPLAY "349 SIZE ERROR"
           END-COMPUTE
           MOVE F2 TO ED DISPLAY "349 " ED
           MOVE 1234.56 TO F1
           MOVE -987654321.09 TO F2
           MOVE 42 TO F3
           MOVE -3.1416 TO F4
           MOVE -.12345 TO F5
           MOVE 123456789012345678 TO F6
           MOVE -123456789.123456789 TO F7
           MOVE -7 TO F8
           MOVE 1234567890123456789.99 TO F9
           MOVE 0 TO F0
           COMPUTE F7 = (F3 * F6 * F3 * -5.2) / (84.53)
           MOVE F7 TO ED DISPLAY "350 " ED
           COMPUTE F1 = (((19.756 - F2) - (F0 - F7))) / (F5)
           MOVE F1 TO ED DISPLAY "351 " ED
           COMPUTE F9 = F5 + (564 + F3) * F4 * -7.7 * F9 - F1
           MOVE F9 TO ED DISPLAY "352 " ED
           COMPUTE F5 = (F4) / ((F9 - 12.188))
           MOVE F5 TO ED DISPLAY "353 " ED
           COMPUTE F8 = (21) / (F3)
           MOVE F8 TO ED DISPLAY "354 " ED
           COMPUTE F3 = ((-4.4 - F7) * 0.03 + F6 - 570 - F7 * 685 - F4)
               ON SIZE ERROR DISPLAY "355 SIZE ERROR"
           END-COMPUTE
           MOVE F3 TO ED DISPLAY "355 " ED
           COMPUTE F8 = F1 + F6 * F0
           MOVE F8 TO ED DISPLAY "356 " ED
           COMPUTE F0 = 684
               ON SIZE ERROR DISPLAY "357 SIZE ERROR"
           END-COMPUTE
           MOVE F0 TO ED DISPLAY "357 " ED
           COMPUTE F7 = (F9 - 3) + F0 + 498 + F9
               ON SIZE ERROR DISPLAY "358 SIZE ERROR"
           END-COMPUTE
           MOVE F7 TO ED DISPLAY "358 " ED
           COMPUTE F2 = F2
           MOVE F2 TO ED DISPLAY "359 " ED
           COMPUTE F7 = (F7 + F6 - 98.981) / ((F2 - F6))
               ON SIZE ERROR DISPLAY "360 SIZE ERROR"
           END-COMPUTE
           MOVE F7 TO ED DISPLAY "360 " ED
           COMPUTE F1 = F8
           MOVE F1 TO ED DISPLAY "361 " ED
           COMPUTE F6 = ((0.01 - F0) + F2 * F0) - F9 * F3 + F7
           MOVE F6 TO ED DISPLAY "362 " ED
           COMPUTE F9 = F6 + F2
           MOVE F9 TO ED DISPLAY "363 " ED
           COMPUTE F5 = (36.2 + (F7 + F8)) / (F4)
           MOVE F5 TO ED DISPLAY "364 " ED
           COMPUTE F1 = F7 - F1 - F6 + F3
               ON SIZE ERROR DISPLAY "365 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "365 " ED
           COMPUTE F0 = -4.3 - 0.07
               ON SIZE ERROR DISPLAY "366 SIZE ERROR"
           END-COMPUTE
           MOVE F0 TO ED DISPLAY "366 " ED
           COMPUTE F7 = F4
           MOVE F7 TO ED DISPLAY "367 " ED
           COMPUTE F9 = F3
           MOVE F9 TO ED DISPLAY "368 " ED
           COMPUTE F0 = F2
           MOVE F0 TO ED DISPLAY "369 " ED
           COMPUTE F9 = F4 * (F7 - F3) + (0.02 * 9) * F0
           MOVE F9 TO ED DISPLAY "370 " ED
           COMPUTE F9 = (F9 * F5 * F1) / (64.10 * F8)
           MOVE F9 TO ED DISPLAY "371 " ED
           COMPUTE F9 = (F4 + F4 - (F2 + F3)) - 13.553 * - (F2 - F0)
           MOVE F9 TO ED DISPLAY "372 " ED
           COMPUTE F4 = (F8 * 299 - - (-9.2 + 3.8)) / (513 - F5)
               ON SIZE ERROR DISPLAY "373 SIZE ERROR"
           END-COMPUTE
           MOVE F4 TO ED DISPLAY "373 " ED
           COMPUTE F8 = F7
           MOVE F8 TO ED DISPLAY "374 " ED
           MOVE 1234.56 TO F1
           MOVE -987654321.09 TO F2
           MOVE 42 TO F3
           MOVE -3.1416 TO F4
           MOVE -.12345 TO F5
           MOVE 123456789012345678 TO F6
           MOVE -123456789.123456789 TO F7
           MOVE -7 TO F8
           MOVE 1234567890123456789.99 TO F9
           MOVE 0 TO F0
           COMPUTE F0 = ((93.331 - F5)) / ((1 - F5))
               ON SIZE ERROR DISPLAY "375 SIZE ERROR"
           END-COMPUTE
           MOVE F0 TO ED DISPLAY "375 " ED
           COMPUTE F8 = ((98.292 + (F4 - -8.3)) * (F2 * (F4 - F1)))
               ON SIZE ERROR DISPLAY "376 SIZE ERROR"
           END-COMPUTE
           MOVE F8 TO ED DISPLAY "376 " ED
           COMPUTE F4 = F8
           MOVE F4 TO ED DISPLAY "377 " ED
           COMPUTE F1 = (F5 * F8 + - (0.09 * F5)) / (F3)
               ON SIZE ERROR DISPLAY "378 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "378 " ED
           COMPUTE F4 = F2
           MOVE F4 TO ED DISPLAY "379 " ED
           COMPUTE F7 = F3 - 0.01
           MOVE F7 TO ED DISPLAY "380 " ED
           COMPUTE F4 = ((F6 * (25.6 * 7))) / (F9 * F1)
               ON SIZE ERROR DISPLAY "381 SIZE ERROR"
           END-COMPUTE
           MOVE F4 TO ED DISPLAY "381 " ED
           COMPUTE F7 = ((F3 - 2)) / (F0)
           MOVE F7 TO ED DISPLAY "382 " ED
           COMPUTE F1 = (F4) / ((F2 * 856))
           MOVE F1 TO ED DISPLAY "383 " ED
           CONTINUE
           MOVE F1 TO ED DISPLAY "384 " ED
           COMPUTE F6 = ((F0 + F0) + ((F4 * F6) * F7 + F5))
           MOVE F6 TO ED DISPLAY "385 " ED
           CONTINUE
           MOVE F9 TO ED DISPLAY "386 " ED
           COMPUTE F9 = F2 * F3
           MOVE F9 TO ED DISPLAY "387 " ED
           CONTINUE
           MOVE F5 TO ED DISPLAY "388 " ED
           CONTINUE
           MOVE F3 TO ED DISPLAY "389 " ED
           COMPUTE F2 = (F5) / (F3 + 45.859)
           MOVE F2 TO ED DISPLAY "390 " ED
           COMPUTE F3 = (F1) / (F6)
               ON SIZE ERROR DISPLAY "391 SIZE ERROR"
           END-COMPUTE
           MOVE F3 TO ED DISPLAY "391 " ED
           COMPUTE F1 = (8 * F4)
               ON SIZE ERROR DISPLAY "392 SIZE ERROR"
           END-COMPUTE
           MOVE F1 TO ED DISPLAY "392 " ED
           COMPUTE F0 = F3
           MOVE F0 TO ED DISPLAY "393 " ED
           COMPUTE F5 = F3 - F4 * F2
           MOVE F5 TO ED DISPLAY "394 " ED
           COMPUTE F5 = (8) / (67.5)
           MOVE F5 TO ED DISPLAY "395 " ED
           COMPUTE F0 = ((F8 - (F1 * 7))) / (F8)
           MOVE F0 TO ED DISPLAY "396 " ED
           COMPUTE F0 = (F5) / (743)
           MOVE F0 TO ED DISPLAY "397 " ED
           COMPUTE F8 = ((F2 - F0) * - (18 - F3)) / (F4 + -1.8)
           MOVE F8 TO ED DISPLAY "398 " ED
           COMPUTE F4 = 7 * - ((82.856 * F8) * F8 - F6)
           MOVE F4 TO ED DISPLAY "399 " ED
           MOVE 1234.56 TO F1
           MOVE -987654321.09 TO F2
           MOVE 42 TO F3
           MOVE -3.1416 TO F4
           MOVE -.12345 TO F5
           MOVE 123456789012345678 TO F6
           MOVE -123456789.123456789 TO F7
           MOVE -7 TO F8
           MOVE 1234567890123456789.99 TO F9
           MOVE 0 TO F0
           STOP RUN.
