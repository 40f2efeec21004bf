      * The files of the line sequential CLOSE tests.
           SELECT LINE-FILE ASSIGN TO "lines.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
           SELECT EMPTY-FILE ASSIGN TO "empty.txt"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS FS.
           SELECT BYTE-FILE ASSIGN USING BYTE-NAME
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS BYTE-STATUS.
