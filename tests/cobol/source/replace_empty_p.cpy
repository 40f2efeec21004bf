           DISPLAY 'P:' KB KC .
