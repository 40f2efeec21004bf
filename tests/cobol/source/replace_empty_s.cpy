           KZ DISPLAY 'S:' KC .
