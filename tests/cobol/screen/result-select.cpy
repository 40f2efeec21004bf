      * The file each screen program writes its results to.
           SELECT RESULT-FILE ASSIGN TO "screen.result"
               ORGANIZATION IS LINE SEQUENTIAL.
