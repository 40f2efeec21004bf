           DISPLAY 'A'.
