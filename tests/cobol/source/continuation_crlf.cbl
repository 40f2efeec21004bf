        IDENTIFICATION DIVISION.
        PROGRAM-ID. CONTINUATION-CRLF.
      * Lines end in CR LF; lines of TABs and an empty line stand
      * between continued lines and their continuations.
        DATA DIVISION.
        WORKING-STORAGE SECTION.
        01 W-LIT PIC X(60) VALUE "CRLF

		
      -    "-CONTINUED".
        01 W-NUM PIC 9(7) VALUE 123
	
      -    4567.
        PROCEDURE DIVISION.
            DISP
      	
      *
      -    LAY "[" W-LIT "] " W-NUM.
            STOP RUN.
