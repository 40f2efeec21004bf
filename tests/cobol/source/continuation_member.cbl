        IDENTIFICATION DIVISION.
        PROGRAM-ID. CONTINUATION-MEMBER.
        DATA DIVISION.
        WORKING-STORAGE SECTION.
            COPY "continuation_member.cpy" REPLACING ==:P:== BY ==ONE==.
            COPY "continuation_member.cpy" REPLACING ==:P:== BY ==TWO==.
        PROCEDURE DIVISION.
            DISPLAY "[" ONE-LIT "] " ONE-NUM.
            DISPLAY "[" TWO-LIT "] " TWO-NUM.
            STOP RUN.
