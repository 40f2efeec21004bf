           DISPLAY KX.
