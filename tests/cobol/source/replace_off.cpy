           DISPLAY "MEMBER " WS-A " " WS-B " " WS-C
