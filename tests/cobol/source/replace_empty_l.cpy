           DISPLAY 'L:' KBX XKB KB KC .
