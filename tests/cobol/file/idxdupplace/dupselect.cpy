      * One handle of the test's file, in dynamic access.
           SELECT DX-FILE ASSIGN TO "idxdupplace"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS D-KEY OF DX-REC
               ALTERNATE RECORD KEY IS D-ALT OF DX-REC
                   WITH DUPLICATES
               FILE STATUS IS DX-STATUS.
