      * Numeric fields give back what they show. The first ACCEPT only
      * passes over every field (Tab, and Enter on the last one): each
      * item keeps its value, the implied point and the edited forms
      * (currency sign, check protection, B and 0 insertion, CR and DB)
      * included. The second ACCEPT types into each field: digits of an
      * item with V count from the right as the field shows them, a
      * decimal point is read as typed, numeric-edited text is read
      * free-form or, typed over the shown form, as that form; an
      * alphabetic field takes the space. An input-only (TO) field starts
      * empty: passed over, it gives zero. (cobc reads 0001250 passed
      * over as 25000.00 and drops the CR and DB.)
       IDENTIFICATION DIVISION.
       PROGRAM-ID. NUMBERS.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           COPY "result-select.cpy".
       DATA DIVISION.
       FILE SECTION.
       COPY "result-record.cpy".
       WORKING-STORAGE SECTION.
       01 WS-NAME PIC A(10) VALUE "ALICE".
       01 WS-AMOUNT PIC 9(5)V99 VALUE 12.50.
       01 WS-PRICE PIC $$,$$9.99.
       01 WS-CHECK PIC **99.99.
       01 WS-GROUPS PIC ZZ9B999.
       01 WS-ZEROS PIC ZZZ9000.
       01 WS-CREDIT PIC ZZ9.99CR.
       01 WS-DEBIT PIC ZZ9.99DB.
       01 WS-COUNT PIC 9(3)V9 VALUE 99.9.
       01 WS-RATE PIC 9V99 VALUE 0.45.
       01 WS-SHOWN PIC -(5)9.99.
       01 WS-ROUND PIC X VALUE "1".
       SCREEN SECTION.
       01 NUMBER-SCREEN.
          05 LINE 1 COLUMN 1 VALUE "Name:".
          05 LINE 1 COLUMN 10 PIC A(10) USING WS-NAME.
          05 LINE 2 COLUMN 1 VALUE "Amount:".
          05 LINE 2 COLUMN 10 PIC 9(5)V99 USING WS-AMOUNT.
          05 LINE 3 COLUMN 1 VALUE "Price:".
          05 LINE 3 COLUMN 10 PIC $$,$$9.99 USING WS-PRICE.
          05 LINE 4 COLUMN 1 VALUE "Check:".
          05 LINE 4 COLUMN 10 PIC **99.99 USING WS-CHECK.
          05 LINE 5 COLUMN 1 VALUE "Groups:".
          05 LINE 5 COLUMN 10 PIC ZZ9B999 USING WS-GROUPS.
          05 LINE 6 COLUMN 1 VALUE "Zeros:".
          05 LINE 6 COLUMN 10 PIC ZZZ9000 USING WS-ZEROS.
          05 LINE 7 COLUMN 1 VALUE "Credit:".
          05 LINE 7 COLUMN 10 PIC ZZ9.99CR USING WS-CREDIT.
          05 LINE 8 COLUMN 1 VALUE "Debit:".
          05 LINE 8 COLUMN 10 PIC ZZ9.99DB USING WS-DEBIT.
          05 LINE 9 COLUMN 1 VALUE "Count:".
          05 LINE 9 COLUMN 10 PIC 9(3)V9 TO WS-COUNT.
          05 LINE 10 COLUMN 1 VALUE "Rate:".
          05 LINE 10 COLUMN 10 PIC 9V99 USING WS-RATE.
          05 LINE 11 COLUMN 1 VALUE "Round:".
          05 LINE 11 COLUMN 10 PIC X FROM WS-ROUND.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE 7.50 TO WS-PRICE.
           MOVE 12 TO WS-CHECK.
           MOVE 1234 TO WS-GROUPS.
           MOVE 120 TO WS-ZEROS.
           MOVE -12 TO WS-CREDIT.
           MOVE -3.5 TO WS-DEBIT.
           OPEN OUTPUT RESULT-FILE.
           ACCEPT NUMBER-SCREEN.
           PERFORM WRITE-FIELDS.
           MOVE "2" TO WS-ROUND.
           ACCEPT NUMBER-SCREEN.
           PERFORM WRITE-FIELDS.
           CLOSE RESULT-FILE.
           STOP RUN.
       WRITE-FIELDS.
           MOVE "NAME" TO R-LABEL.
           MOVE WS-NAME TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "AMOUNT" TO R-LABEL.
           MOVE WS-AMOUNT TO WS-SHOWN.
           MOVE WS-SHOWN TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "PRICE" TO R-LABEL.
           MOVE WS-PRICE TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "CHECK" TO R-LABEL.
           MOVE WS-CHECK TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "GROUPS" TO R-LABEL.
           MOVE WS-GROUPS TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "ZEROS" TO R-LABEL.
           MOVE WS-ZEROS TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "CREDIT" TO R-LABEL.
           MOVE WS-CREDIT TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "DEBIT" TO R-LABEL.
           MOVE WS-DEBIT TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "COUNT" TO R-LABEL.
           MOVE WS-COUNT TO WS-SHOWN.
           MOVE WS-SHOWN TO R-VALUE.
           WRITE RESULT-LINE.
           MOVE "RATE" TO R-LABEL.
           MOVE WS-RATE TO WS-SHOWN.
           MOVE WS-SHOWN TO R-VALUE.
           WRITE RESULT-LINE.
