               KB
