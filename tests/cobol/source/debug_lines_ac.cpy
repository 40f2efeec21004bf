           DISPLAY "A" "C".
