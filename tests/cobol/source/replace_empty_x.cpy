       REPLACE == KB == BY == ==.
           DISPLAY 'X:' KB KC .
