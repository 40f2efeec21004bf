       IDENTIFICATION DIVISION.
       PROGRAM-ID. DEBUG-LINES.
      * Without WITH DEBUGGING MODE a debugging line is a comment line
      * only once the text is replaced: COPY ... REPLACING and REPLACE
      * match its words as if the D were not there, in a member and
      * between the "==" of a left part alike, and what they did not
      * replace of it is left out. cobc leaves debugging lines out of
      * the matching (it shows AC, R, SC, SC, AC, AC, AN), so the
      * expected output is not cobc's.
       PROCEDURE DIVISION.
           COPY "debug_lines.cpy" REPLACING =="A" "B"== BY =="Q"==.
           COPY "debug_lines.cpy" REPLACING =="A" "C"== BY =="R"==.
           COPY "debug_lines_ac.cpy" REPLACING =="A"
      D    "B"
               == BY =="S"==.
           COPY "debug_lines.cpy" REPLACING =="A"
      D    "B"
               == BY =="S"==.
           COPY "debug_lines.cpy" REPLACING =="B"== BY =="T"==.
           COPY "debug_lines.cpy" REPLACING =="Z"== BY =="U"==.
       REPLACE =="A" "B"== BY =="L"==.
           DISPLAY "A"
      D        "B" "M"
               "N".
       REPLACE OFF.
           STOP RUN.
