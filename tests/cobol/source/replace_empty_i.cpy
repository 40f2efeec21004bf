           DISPLAY 'I:' KB KC .
