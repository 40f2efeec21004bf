           DISPLAY 'J:' KB.
