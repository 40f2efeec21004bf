           DISPLAY "A"
      D        "B"
               "C".
