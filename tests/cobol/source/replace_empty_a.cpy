           DISPLAY 'A:' KB .
