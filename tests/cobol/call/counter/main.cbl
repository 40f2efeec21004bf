       IDENTIFICATION DIVISION.
       PROGRAM-ID. COUNTER.
      * A called program keeps its storage from call to call until it is
      * cancelled; an INITIAL program starts afresh on every call. The
      * name may come from a data item, in any case and with blanks.
      * Kept difference: the runtime finds a program by its name in
      * lower case, so "sub" finds SUB; cobc's output was recorded with
      * "SUB" in WS-NAME, since it looks names up exactly as written.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 WS-NAME PIC X(10) VALUE "sub".
       01 WS-AS-NAME PIC X(10) VALUE "MyProg".
       PROCEDURE DIVISION.
           CALL "SUB"
           CALL "SUB"
           CANCEL "SUB"
           CALL "SUB"
           CALL "ISUB"
           CALL "ISUB"
           CALL WS-NAME
           CANCEL WS-NAME
           CALL WS-NAME
           CALL "MyProg"
           CALL WS-AS-NAME
           CANCEL WS-AS-NAME
           CALL WS-AS-NAME
           STOP RUN.
