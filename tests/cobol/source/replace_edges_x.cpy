           DISPLAY 'X'
