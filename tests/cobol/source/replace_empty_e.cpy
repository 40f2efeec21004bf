           DISPLAY 'E:' KC KB
