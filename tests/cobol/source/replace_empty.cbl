       IDENTIFICATION DIVISION.
       PROGRAM-ID. REPLACE-EMPTY.
      * Text that COPY ... REPLACING or REPLACE takes away with nothing
      * in its place leaves the text after it to every list in force,
      * the COPY operands first and REPLACE after them: KB removed
      * before the member's period, the period replaced by 'A' . and
      * then by REPLACE's 'B' . reads 'A' 'B' . (not the REPLACE's
      * 'B' . alone); the KC after a removed word is the COPY's 'C', not
      * the REPLACE's 'R'. At the start, in the middle and at the end of
      * a member, several in a row, over a line end, with LEADING and
      * TRAILING, in a member copied by a member and by REPLACE in a
      * member. cobc does not apply REPLACE to text that COPY ...
      * REPLACING made (it prints A:A, A:kbA, J:A and P:C where COBOL 85
      * asks for the REPLACE after the COPY) and refuses an empty
      * LEADING or TRAILING replacement; elsewhere this is its output.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 KB PIC XX VALUE "kb".
       01 KC PIC XX VALUE "kc".
       01 KD PIC XX VALUE "kd".
       01 KZ PIC XX VALUE "kz".
       01 KBX PIC XX VALUE "bx".
       01 XKB PIC XX VALUE "xb".
       01 X PIC XX VALUE "x ".
       PROCEDURE DIVISION.
       REPLACE == . == BY == 'B' . ==.
           COPY "replace_empty_a.cpy" REPLACING == KB == BY == ==
                == . == BY == 'A' . ==.
           COPY "replace_empty_a.cpy" REPLACING == . == BY == 'A' . ==.
           COPY "replace_empty_j.cpy" REPLACING == KB == BY == ==
                == . == BY == 'A' . ==.
       REPLACE == . == BY == 'B' . == == KC == BY == 'R' ==.
           COPY "replace_empty_p.cpy" REPLACING == KB == BY == ==
                == KC == BY == 'C' . DISPLAY 'D' ==.
       REPLACE == KC == BY == 'R' ==.
           COPY "replace_empty_s.cpy" REPLACING == KZ == BY == ==
                == KC == BY == 'C' ==.
           COPY "replace_empty_m.cpy" REPLACING == KB == BY == ==
                == KC == BY == 'C' ==.
           COPY "replace_empty_e.cpy" REPLACING == KB == BY == ==
                == KC == BY == 'C' ==.
           COPY "replace_empty_r.cpy" REPLACING == KB == BY == ==
                == KD == BY == == == KC == BY == 'C' ==.
           COPY "replace_empty_r.cpy" REPLACING == KB
                KD == BY ==
                == == KC == BY == 'C' ==.
           COPY "replace_empty_l.cpy" REPLACING LEADING == KB == BY
                == == == KC == BY == 'C' ==.
           COPY "replace_empty_l.cpy" REPLACING TRAILING == KB == BY
                == == == KC == BY == 'C' ==.
           COPY "replace_empty_o.cpy" REPLACING == KC == BY == 'O' ==.
           COPY "replace_empty_x.cpy" REPLACING == KC == BY == 'C' ==.
       REPLACE == KD == BY == ==.
           COPY "replace_empty_r.cpy" REPLACING == KB == BY == ==.
       REPLACE OFF.
           COPY "replace_empty_m.cpy" REPLACING == KB == BY == ==
                == KC == BY == 'C' ==.
           STOP RUN.
