           DISPLAY 'M:' KB KC .
