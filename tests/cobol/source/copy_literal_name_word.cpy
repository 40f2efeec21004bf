           DISPLAY "WORD.CPY"
