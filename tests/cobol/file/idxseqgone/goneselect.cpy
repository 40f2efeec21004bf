      * The other handle of the test's file, in dynamic access.
           SELECT GX-FILE ASSIGN TO "idxseqgone"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS G-KEY OF GX-REC
               ALTERNATE RECORD KEY IS G-ALT OF GX-REC
                   WITH DUPLICATES
               FILE STATUS IS GX-STATUS.
