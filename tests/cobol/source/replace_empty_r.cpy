           DISPLAY 'R:' KB KD KC .
