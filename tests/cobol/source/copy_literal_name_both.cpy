           DISPLAY "BOTH.CPY"
