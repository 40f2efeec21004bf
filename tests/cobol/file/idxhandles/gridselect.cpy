      * One handle of the grid's file: a SELECT in dynamic access, and
      * one in sequential access for OPEN EXTEND, which writes only in
      * sequential access.
           SELECT HX-DYN ASSIGN TO "idxgrid"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS G-KEY OF HX-DREC
               ALTERNATE RECORD KEY IS G-ALT OF HX-DREC
                   WITH DUPLICATES
               FILE STATUS IS HX-STATUS.
           SELECT HX-SEQ ASSIGN TO "idxgrid"
               ORGANIZATION IS INDEXED ACCESS MODE IS SEQUENTIAL
               RECORD KEY IS G-KEY OF HX-SREC
               ALTERNATE RECORD KEY IS G-ALT OF HX-SREC
                   WITH DUPLICATES
               FILE STATUS IS HX-STATUS.
