           COPY "replace_empty_i.cpy" REPLACING == KB == BY == ==
                == KC == BY == 'I' ==.
           COPY "replace_empty_i.cpy" REPLACING == KB == BY == ==.
