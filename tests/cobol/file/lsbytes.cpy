      * Shows the bytes of the file named BYTE-NAME on one line, line
      * feeds as <LF>, form feeds as <FF>, carriage returns as <CR> and
      * NUL bytes as <NUL>.
       SHOW-BYTES.
           MOVE "[" TO SHOWN
           MOVE 2 TO SHOWN-AT
           OPEN INPUT BYTE-FILE
           PERFORM UNTIL BYTE-STATUS NOT = "00"
               READ BYTE-FILE
                   NOT AT END
                       EVALUATE ONE-BYTE
                       WHEN X"0A"
                           STRING "<LF>" DELIMITED BY SIZE
                               INTO SHOWN POINTER SHOWN-AT
                       WHEN X"0C"
                           STRING "<FF>" DELIMITED BY SIZE
                               INTO SHOWN POINTER SHOWN-AT
                       WHEN X"0D"
                           STRING "<CR>" DELIMITED BY SIZE
                               INTO SHOWN POINTER SHOWN-AT
                       WHEN X"00"
                           STRING "<NUL>" DELIMITED BY SIZE
                               INTO SHOWN POINTER SHOWN-AT
                       WHEN OTHER
                           STRING ONE-BYTE DELIMITED BY SIZE
                               INTO SHOWN POINTER SHOWN-AT
                       END-EVALUATE
               END-READ
           END-PERFORM
           CLOSE BYTE-FILE
           STRING "]" DELIMITED BY SIZE INTO SHOWN POINTER SHOWN-AT
           DISPLAY BYTE-NAME SHOWN(1:SHOWN-AT - 1).
