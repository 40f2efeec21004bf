// What a programmer reads after a mistake: each case plants one mistake
// in a small program, and zarvoc must report it at the line and column
// of its word, once, and go on reading the program as written, so that
// the rest of it draws no message. A refused program leaves no .cc or
// .h behind, not even those of an earlier translation.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filestatement_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// A program with a sequential file IN-FILE, an indexed file IX-FILE and
// the items A, B, T and EOF in working storage, around its statements,
// which start on line 24, each in column 12.
const Lines head = {"IDENTIFICATION DIVISION.",
                    "PROGRAM-ID. PROG.",
                    "ENVIRONMENT DIVISION.",
                    "INPUT-OUTPUT SECTION.",
                    "FILE-CONTROL.",
                    "    SELECT IN-FILE ASSIGN TO \"in.dat\".",
                    "    SELECT IX-FILE ASSIGN TO \"ix.dat\" ORGANIZATION INDEXED",
                    "        ACCESS DYNAMIC RECORD KEY IX-KEY.",
                    "DATA DIVISION.",
                    "FILE SECTION.",
                    "FD IN-FILE.",
                    "01 IN-REC PIC X(10).",
                    "FD IX-FILE.",
                    "01 IX-REC.",
                    "   05 IX-KEY PIC X(4).",
                    "   05 IX-DATA PIC X(6).",
                    "WORKING-STORAGE SECTION.",
                    "01 A PIC 9(4) VALUE 3.",
                    "01 B PIC 9(4) VALUE 2.",
                    "01 T PIC X(20).",
                    "01 EOF PIC X VALUE \"N\".",
                    "PROCEDURE DIVISION.",
                    "MAIN-P."};

std::string statements(const Lines& lines) {
  Lines all = head;
  for (const std::string& l : lines) all.push_back("    " + l);
  return fixedFormat(all);
}

// The head, then lines as written: paragraph headers in area A,
// statements indented.
std::string paragraphs(const Lines& lines) {
  Lines all = head;
  all.insert(all.end(), lines.begin(), lines.end());
  return fixedFormat(all);
}

// The head without the lines given, then the statements.
std::string without(const Lines& dropped, const Lines& lines) {
  Lines all;
  for (const std::string& l : head) {
    bool drop = false;
    for (const std::string& d : dropped) drop = drop || l == d;
    if (!drop) all.push_back(l);
  }
  for (const std::string& l : lines) all.push_back("    " + l);
  return fixedFormat(all);
}

// A program with the working-storage lines given (from line 5) and the
// statements after them.
std::string withStorage(const Lines& storage, const Lines& lines) {
  Lines all = {"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "DATA DIVISION.", "WORKING-STORAGE SECTION."};
  all.insert(all.end(), storage.begin(), storage.end());
  all.push_back("PROCEDURE DIVISION.");
  for (const std::string& l : lines) all.push_back("    " + l);
  return fixedFormat(all);
}

// The program OUTER around the program INNER, whose lines after its
// PROGRAM-ID (line 7) are innerHead, followed by its procedure division
// (two lines) and the lines ends.
std::string nestedPrograms(const Lines& innerHead, const Lines& ends) {
  Lines all = {"IDENTIFICATION DIVISION.", "PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "    CALL \"INNER\"",
               "    STOP RUN.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. INNER."};
  all.insert(all.end(), innerHead.begin(), innerHead.end());
  all.insert(all.end(), {"PROCEDURE DIVISION.", "    EXIT PROGRAM."});
  all.insert(all.end(), ends.begin(), ends.end());
  return fixedFormat(all);
}

struct MessageCase {
  const char* name;
  std::string source;
  Lines messages;  // every error, "L(C):text", in the order printed
};

const MessageCase cases[] = {
    // ---- Each message at its own word
    // An undefined procedure name at each reference, not at the end of
    // the file.
    {"UndefinedProcedureAtEachReference",
     statements({"PERFORM SHOW-TOTLA", "ADD 1 TO A", "PERFORM SHOW-TOTLA THRU SHOW-END", "STOP RUN.",
                 "SHOW-TOTAL.", "    DISPLAY A.", "SHOW-END.", "    EXIT."}),
     {"24(20):Procedure SHOW-TOTLA is not defined", "26(20):Procedure SHOW-TOTLA is not defined"}},
    {"UndefinedSectionOfAProcedure",
     statements({"PERFORM MAIN-P IN NO-SECTION", "STOP RUN."}),
     {"24(20):Procedure MAIN-P in NO-SECTION is not defined"}},
    {"ProcedureDefinedTwice",
     statements({"GO TO TWICE.", "TWICE.", "    STOP RUN.", "TWICE.", "    STOP RUN."}),
     {"24(18):Procedure TWICE not uniquely defined"}},
    // A name that ends its line, at its line.
    {"UndefinedNameAtTheEndOfItsLine", statements({"MOVE 5 TO TOTL", "DISPLAY A", "STOP RUN."}),
     {"24(22):Item 'TOTL' is not defined"}},
    {"AmbiguousNameAtTheEndOfItsLine",
     withStorage({"01 G1.", "   05 W-FLAG PIC X.", "01 G2.", "   05 W-FLAG PIC X."},
                 {"MOVE \"A\" TO W-FLAG", "STOP RUN."}),
     {"10(24):Item 'W-FLAG' is not uniquely defined"}},
    {"KeyOfAnotherFileAtTheEndOfItsLine",
     statements({"READ IX-FILE KEY IS IN-REC", "  INVALID KEY CONTINUE END-READ", "STOP RUN."}),
     {"24(32):data-name must be within the file record"}},
    {"TableWithoutSubscriptAtTheEndOfItsLine",
     withStorage({"01 TB.", "   05 TE PIC X OCCURS 3."}, {"MOVE \"A\" TO TE", "STOP RUN."}),
     {"8(24):Missing subscript"}},
    // An item resolved once the program is read, at its reference.
    {"UndefinedForwardReference",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
             "FILE-CONTROL.", "    SELECT F ASSIGN TO \"f.dat\" FILE STATUS IS NO-STATUS.", "DATA DIVISION.",
             "FILE SECTION.", "FD F.", "01 R PIC X.", "PROCEDURE DIVISION.", "    STOP RUN."}),
     {"6(54):Data record (NO-STATUS) is not defined"}},
    {"SelectWithoutDescription",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
             "FILE-CONTROL.", "    SELECT F ASSIGN TO \"f.dat\".", "PROCEDURE DIVISION.", "    STOP RUN."}),
     {"6(12):Missing file description for 'F'"}},
    // Checked when the section is complete: at the entry.
    {"UsageAgainstPictureAtItsEntry", withStorage({"01 D PIC X COMP.", "01 E PIC X."}, {"STOP RUN."}),
     {"5(8):Invalid picture/usage combination for 'D'"}},
    {"RedefinedItemNotFound", withStorage({"01 D PIC X.", "01 E REDEFINES NONE PIC X."}, {"STOP RUN."}),
     {"6(8):Redefined item not found"}},

    // ---- Level numbers
    {"LevelNumberOfNoEarlierItem",
     withStorage({"01 REC.", "   05 A-NAME PIC X(4).", "   04 A-CODE PIC 9(2).", "01 NEXT-REC PIC X."},
                 {"DISPLAY REC", "STOP RUN."}),
     {"7(11):no earlier item of level 04 in this record"}},
    {"LevelNumberBetweenTwoEarlierOnes",
     withStorage({"01 REC.", "   03 A.", "      07 B PIC X.", "   05 C PIC X."}, {"STOP RUN."}),
     {"8(11):no earlier item of level 05 in this record"}},
    {"LevelNumberInAFileRecord",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
             "FILE-CONTROL.", "    SELECT F ASSIGN TO \"f.dat\".", "DATA DIVISION.", "FILE SECTION.", "FD F.",
             "01 R.", "   05 K.", "      10 K1 PIC X(4).", "     07 K2 PIC X.", "PROCEDURE DIVISION.",
             "    STOP RUN."}),
     {"13(13):no earlier item of level 07 in this record"}},

    // ---- One mistake, one message: what the mistake leaves behind is
    // passed over with it
    // The entry without its period ends where the next one starts, which
    // is read as written: its name is defined.
    {"MissingPeriodOfADataEntry",
     withStorage({"01 C PIC X(3)", "01 D PIC 9(3).", "01 E PIC 9(3)."},
                 {"MOVE 1 TO D", "ADD D TO E", "DISPLAY C D E", "STOP RUN."}),
     {"6(8):Expected '.', found '01'"}},
    {"MissingPeriodBeforeAConditionName",
     withStorage({"01 F PIC X VALUE \"Y\"", "   88 F-ON VALUE \"Y\"."}, {"IF F-ON DISPLAY F END-IF", "STOP RUN."}),
     {"6(11):Expected '.', found '88'"}},
    {"MissingPeriodBeforeASubordinateEntry",
     withStorage({"01 G.", "   05 G1 PIC X", "   05 G2 PIC X."}, {"MOVE G1 TO G2", "STOP RUN."}),
     {"7(11):Expected '.', found '05'"}},
    {"MissingPeriodOfAFileDescription",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
                  "FILE-CONTROL.", "    SELECT F ASSIGN TO \"f.dat\".", "DATA DIVISION.", "FILE SECTION.", "FD F",
                  "01 R PIC X(4).", "PROCEDURE DIVISION.", "    OPEN INPUT F", "    READ F", "    DISPLAY R",
                  "    CLOSE F", "    STOP RUN."}),
     {"10(8):Expected '.', found '01'"}},
    // Not a level number where it stands: a word of the entry.
    {"NumberInsideADataEntry",
     withStorage({"01 C PIC X 2 VALUE \"A\".", "01 D PIC X."}, {"DISPLAY C D", "STOP RUN."}),
     {"5(19):Expected data record clause, found '2'"}},
    {"MissingPeriodAfterAnOccursClause",
     withStorage({"01 G.", "   05 G1 PIC X OCCURS 3", "   05 G2 PIC X."}, {"MOVE G1 (1) TO G2", "STOP RUN."}),
     {"7(11):Expected '.', found '05'"}},
    // Reported at the first reference; the others find the same items.
    {"RecordNameDefinedThrice",
     withStorage({"01 D PIC X(3).", "01 E PIC 9(3).", "01 D PIC 9(3).", "01 D PIC 9."},
                 {"MOVE 1 TO D", "ADD D TO E", "DISPLAY D E", "STOP RUN."}),
     {"10(22):Item 'D' is not uniquely defined"}},
    // NEXT without SENTENCE, and AT END, are the misspelt statement's.
    {"MisspeltReadNextWithItsPhrases",
     statements({"OPEN INPUT IN-FILE", "RAED IN-FILE NEXT AT END MOVE \"Y\" TO EOF",
                 "NOT AT END DISPLAY IN-REC", "END-READ", "DISPLAY EOF", "STOP RUN."}),
     {"25(12):unknown statement 'RAED'"}},
    {"MisspeltVerbWithAVerbOfNoStatement",
     statements({"OPEN INPUT IN-FILE", "CLSE IN-FILE WITH LOCK", "DISPLAY EOF", "STOP RUN."}),
     {"25(12):unknown statement 'CLSE'"}},
    // The branch words are passed over with the misspelt statement; the
    // statements of its branches are read.
    {"MisspeltIf",
     statements({"IFF A > 1", "    DISPLAY A", "ELSE", "    DISPLAY B", "END-IF", "DISPLAY T", "STOP RUN."}),
     {"24(12):unknown statement 'IFF'"}},
    {"MisspeltEvaluate",
     statements({"EVALUTE A", "  WHEN 1 DISPLAY A", "  WHEN 2 DISPLAY B", "  WHEN OTHER DISPLAY T",
                 "END-EVALUATE", "DISPLAY EOF", "STOP RUN."}),
     {"24(12):unknown statement 'EVALUTE'"}},
    {"MisspeltIfInsideAnIf",
     statements({"IF B > 1", "    IFF A > 1 DISPLAY A ELSE DISPLAY B END-IF", "ELSE", "    DISPLAY T", "END-IF",
                 "STOP RUN."}),
     {"25(16):unknown statement 'IFF'"}},
    // Only within the misspelt statement's sentence.
    {"StrayTerminatorInTheSentenceAfterAMisspeltVerb",
     statements({"DISPLY A.", "DISPLAY B", "END-IF", "STOP RUN."}),
     {"24(12):unknown statement 'DISPLY'", "26(12):Expected a statement, found 'END-IF'"}},
    {"MisspeltEvaluateInsideAnInlinePerform",
     statements({"PERFORM 3 TIMES", "    EVALUTE A WHEN 1 DISPLAY A", "      WHEN OTHER DISPLAY B",
                 "    END-EVALUATE", "END-PERFORM", "STOP RUN."}),
     {"25(16):unknown statement 'EVALUTE'"}},
    // The second contained program is read as one, and the rest of the
    // source with it: the later mistake has its own message.
    {"MisspeltIdentificationOfASecondContainedProgram",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "    CALL \"IN1\"",
                  "    STOP RUN.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. IN1.", "PROCEDURE DIVISION.",
                  "    EXIT PROGRAM.", "END PROGRAM IN1.", "IDENTIFICATON DIVISION.", "PROGRAM-ID. IN2.",
                  "PROCEDURE DIVISION.", "    DISPLY \"IN2\"", "    EXIT PROGRAM.", "END PROGRAM IN2.",
                  "END PROGRAM OUTER."}),
     {"11(8):Expected program definition, found 'IDENTIFICATON'", "14(12):unknown statement 'DISPLY'"}},
    {"MisspeltDivisionOfTheFirstHeader",
     fixedFormat({"IDENTIFICATION DIVSION.", "PROGRAM-ID. PROG.", "DATA DIVISION.", "WORKING-STORAGE SECTION.",
                  "01 A PIC 9.", "PROCEDURE DIVISION.", "    DISPLY A", "    STOP RUN."}),
     {"1(23):Missing 'DIVISION'", "7(12):unknown statement 'DISPLY'"}},
    {"MissingPeriodOfTheFirstHeader",
     fixedFormat({"IDENTIFICATION DIVISION", "PROGRAM-ID. PROG.", "PROCEDURE DIVISION.", "    DISPLY \"A\"",
                  "    STOP RUN."}),
     {"2(8):Expected '.', found 'PROGRAM-ID'", "4(12):unknown statement 'DISPLY'"}},
    {"MisspeltDivisionOfASecondContainedProgramsHeader",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "    CALL \"IN1\"",
                  "    STOP RUN.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. IN1.", "PROCEDURE DIVISION.",
                  "    EXIT PROGRAM.", "END PROGRAM IN1.", "IDENTIFICATION DIVSION.", "PROGRAM-ID. IN2.",
                  "PROCEDURE DIVISION.", "    DISPLY \"IN2\"", "    EXIT PROGRAM.", "END PROGRAM IN2.",
                  "END PROGRAM OUTER."}),
     {"11(23):Missing 'DIVISION'", "14(12):unknown statement 'DISPLY'"}},
    // Once at the description; the statements that name the file are
    // read as they would be with it.
    {"FileDescriptionWithoutSelect",
     without({"    SELECT IN-FILE ASSIGN TO \"in.dat\"."}, {"DISPLAY A", "STOP RUN."}),
     {"10(11):Expected file identifier, found 'IN-FILE'"}},
    // The end of the file named, at its last word, once.
    {"EndOfTheFileForAPeriod", statements({"DISPLAY A", "STOP RUN"}),
     {"25(17):Expected '.', found the end of the file"}},
    {"EndOfTheFileForAnOperand", statements({"DISPLAY A", "MOVE A TO"}),
     {"25(19):Expected data identifier, found the end of the file"}},
    {"EndOfTheFileForAWord", statements({"PERFORM 3 TIMES", "    DISPLAY A"}),
     {"25(24):Missing 'END-PERFORM'"}},

    // ---- Missing headers: one message, and the rest read as written
    {"MissingEnvironmentDivisionHeader",
     without({"ENVIRONMENT DIVISION."}, {"OPEN INPUT IN-FILE", "ADD A TO B", "STOP RUN."}),
     {"3(8):ENVIRONMENT DIVISION header missing"}},
    {"MissingInputOutputSectionHeader",
     without({"INPUT-OUTPUT SECTION."}, {"OPEN INPUT IN-FILE", "ADD A TO B", "STOP RUN."}),
     {"4(8):INPUT-OUTPUT SECTION header missing"}},
    {"MissingFileControlHeader", without({"FILE-CONTROL."}, {"OPEN INPUT IN-FILE", "ADD A TO B", "STOP RUN."}),
     {"5(12):FILE-CONTROL header missing"}},
    {"MissingConfigurationSectionHeader",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "SOURCE-COMPUTER. X86.",
             "SPECIAL-NAMES. DECIMAL-POINT IS COMMA.", "DATA DIVISION.", "WORKING-STORAGE SECTION.",
             "01 N PIC 9V9 VALUE 1,5.", "PROCEDURE DIVISION.", "    DISPLAY N", "    STOP RUN."}),
     {"4(8):CONFIGURATION SECTION header missing"}},
    {"MissingDataDivisionHeader", without({"DATA DIVISION."}, {"ADD A TO B", "DISPLAY A B", "STOP RUN."}),
     {"9(8):DATA DIVISION header missing"}},
    {"MissingDataDivisionHeaderBeforeWorkingStorage",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "WORKING-STORAGE SECTION.", "01 A PIC 9 VALUE 1.",
             "PROCEDURE DIVISION.", "MAIN-P.", "    ADD A TO A", "    DISPLAY A", "    STOP RUN."}),
     {"3(8):DATA DIVISION header missing"}},
    {"MissingFileSectionHeader", without({"FILE SECTION."}, {"OPEN INPUT IN-FILE", "STOP RUN."}),
     {"10(8):FILE SECTION header missing"}},
    {"MissingWorkingStorageSectionHeader",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "DATA DIVISION.", "01 A PIC 9 VALUE 1.",
             "PROCEDURE DIVISION.", "    DISPLAY A", "    STOP RUN."}),
     {"4(8):WORKING-STORAGE SECTION header missing"}},
    {"MissingProcedureDivisionHeaderBeforeAParagraph",
     without({"PROCEDURE DIVISION."}, {"ADD A TO B", "PERFORM SHOW", "STOP RUN.", "SHOW.", "    DISPLAY B."}),
     {"22(8):PROCEDURE DIVISION header missing"}},
    {"MissingProcedureDivisionHeaderBeforeAStatement",
     without({"PROCEDURE DIVISION.", "MAIN-P."}, {"ADD A TO B", "DISPLAY B", "STOP RUN."}),
     {"22(12):PROCEDURE DIVISION header missing"}},

    // ---- A word that names no file, in each file statement
    {"ReadOfAnUnknownFile",
     statements({"OPEN INPUT IN-FILE", "READ IN-FLE AT END MOVE \"Y\" TO EOF END-READ",
                 "READ IN-FILE AT END MOVE \"Y\" TO EOF END-READ", "CLOSE IN-FILE", "STOP RUN."}),
     {"25(17):IN-FLE is not a file"}},
    {"ReadOfAnUnknownFileWithoutTerminator",
     statements({"OPEN INPUT IN-FILE", "READ IN-FLE", "    AT END MOVE \"Y\" TO EOF.",
                 "READ IN-FILE AT END MOVE \"Y\" TO EOF.", "CLOSE IN-FILE", "STOP RUN."}),
     {"25(17):IN-FLE is not a file"}},
    {"ReadOfARecord", statements({"OPEN INPUT IN-FILE", "READ IN-REC INTO T", "CLOSE IN-FILE", "STOP RUN."}),
     {"25(17):IN-REC is not a file"}},
    {"OpenOfAnUnknownFile", statements({"OPEN INPUT IN-FILE IN-FLE OUTPUT IX-FILE", "STOP RUN."}),
     {"24(31):IN-FLE is not a file"}},
    {"CloseOfAnUnknownFile", statements({"CLOSE IN-FLE IN-FILE", "STOP RUN."}), {"24(18):IN-FLE is not a file"}},
    {"WriteOfAnUnknownRecord", statements({"WRITE IN-RC FROM T", "STOP RUN."}),
     {"24(18):Item 'IN-RC' is not defined"}},
    {"RewriteOfAnUnknownRecord",
     statements({"REWRITE IX-RC INVALID KEY DISPLAY \"BAD\" END-REWRITE", "STOP RUN."}),
     {"24(20):Item 'IX-RC' is not defined"}},
    {"DeleteOfAnUnknownFile",
     statements({"DELETE IX-FLE RECORD INVALID KEY DISPLAY \"BAD\"", "END-DELETE", "STOP RUN."}),
     {"24(19):IX-FLE is not a file"}},
    {"StartOfAnUnknownFile",
     statements({"START IX-FLE KEY = IX-KEY INVALID KEY DISPLAY \"BAD\".", "STOP RUN."}),
     {"24(18):IX-FLE is not a file"}},

    // ---- A misspelt verb: one message, the next statement read
    {"MisspeltVerbWithSizeError",
     statements({"MULTIPY A BY B ON SIZE ERROR DISPLAY \"SIZE\"", "END-MULTIPLY", "DISPLAY B", "STOP RUN."}),
     {"24(12):unknown statement 'MULTIPY'"}},
    {"MisspeltVerbWithSizeErrorUpToThePeriod",
     statements({"MULTIPY A BY B ON SIZE ERROR DISPLAY \"SIZE\".", "DISPLAY B", "STOP RUN."}),
     {"24(12):unknown statement 'MULTIPY'"}},
    {"MisspeltVerbWithAtEnd",
     statements({"OPEN INPUT IN-FILE", "RAED IN-FILE AT END MOVE \"Y\" TO EOF", "END-READ", "DISPLAY EOF",
                 "STOP RUN."}),
     {"25(12):unknown statement 'RAED'"}},
    {"MisspeltVerbWithInvalidKey",
     statements({"OPEN I-O IX-FILE", "REWRIT IX-REC INVALID KEY DISPLAY \"BAD\"", "NOT INVALID KEY DISPLAY \"OK\"",
                 "END-REWRITE", "STOP RUN."}),
     {"25(12):unknown statement 'REWRIT'"}},
    {"MisspeltVerbWithOverflow",
     statements({"STRNG A DELIMITED BY SIZE INTO T ON OVERFLOW DISPLAY \"OV\"", "END-STRING", "DISPLAY T",
                 "STOP RUN."}),
     {"24(12):unknown statement 'STRNG'"}},
    {"MisspeltVerbWithException",
     statements({"CAL \"SUB\" ON EXCEPTION DISPLAY \"NO\" END-CALL", "DISPLAY T", "STOP RUN."}),
     {"24(12):unknown statement 'CAL'"}},
    {"MisspeltVerbAtEndOfPage",
     statements({"OPEN OUTPUT IN-FILE", "WRTE IN-REC AT END-OF-PAGE DISPLAY \"EOP\" END-WRITE", "STOP RUN."}),
     {"25(12):unknown statement 'WRTE'"}},
    {"MisspeltVerbInsideIf",
     statements({"IF A > 1", "    MULTIPY A BY B ON SIZE ERROR DISPLAY \"S\"", "    END-MULTIPLY",
                 "    DISPLAY B", "ELSE", "    DISPLAY A", "END-IF", "STOP RUN."}),
     {"25(16):unknown statement 'MULTIPY'"}},
    // END-IF is the IF's, not the misspelt statement's.
    {"MisspeltVerbInsideIfWithoutItsTerminator",
     statements({"IF A > 1", "    MULTIPY A BY B ON SIZE ERROR DISPLAY \"S\"", "END-IF", "DISPLAY A", "STOP RUN."}),
     {"25(16):unknown statement 'MULTIPY'"}},
    // NOT ON SIZE ERROR belongs to the ADD around it.
    {"MisspeltVerbInsideASizeErrorPhrase",
     statements({"ADD A TO B ON SIZE ERROR MULTIPY A BY B", "NOT ON SIZE ERROR DISPLAY \"OK\"", "END-ADD",
                 "STOP RUN."}),
     {"24(37):unknown statement 'MULTIPY'"}},
    {"MisspeltVerbInsideAnAtEndPhrase",
     statements({"OPEN INPUT IN-FILE", "READ IN-FILE AT END MULTIPY A BY B ON SIZE ERROR DISPLAY \"S\"",
                 "    END-MULTIPLY", "NOT AT END DISPLAY IN-REC", "END-READ", "STOP RUN."}),
     {"25(32):unknown statement 'MULTIPY'"}},
    {"MisspeltVerbInsideAnInlinePerform",
     statements({"PERFORM 3 TIMES", "    DISPLY A", "END-PERFORM", "STOP RUN."}),
     {"25(16):unknown statement 'DISPLY'"}},
    {"MisspeltVerbInsideEvaluate",
     statements({"EVALUATE A", "  WHEN 1 DISPLY A", "  WHEN OTHER DISPLAY B", "END-EVALUATE", "STOP RUN."}),
     {"25(21):unknown statement 'DISPLY'"}},
    {"MisspeltVerbFirstInTheDivision",
     withStorage({"01 A PIC 9."}, {"DISPLY A", "STOP RUN."}), {"7(12):unknown statement 'DISPLY'"}},
    // After PERFORM's procedure a word that names nothing is no count.
    {"MisspeltVerbAfterAPerform",
     statements({"PERFORM SHOW", "AD A TO B ON SIZE ERROR DISPLAY \"S\"", "END-ADD", "STOP RUN.", "SHOW.",
                 "    DISPLAY A."}),
     {"25(12):unknown statement 'AD'"}},
    // RUN without STOP is no statement either: never "not yet implemented".
    {"RunWithoutStop", statements({"DISPLAY A", "RUN."}), {"25(12):unknown statement 'RUN'"}},
    {"NextWithoutSentence", statements({"IF A > 1 NEXT", "END-IF", "STOP RUN."}),
     {"25(12):Expected SENTENCE, found 'END-IF'"}},
    // Not read as one more item of the operand list before it.
    {"MisspeltVerbAfterAnOperandList", statements({"DISPLAY A", "MOEV A TO B", "DISPLAY B", "STOP RUN."}),
     {"25(12):unknown statement 'MOEV'"}},

    // ---- A missing period before a paragraph header in area A
    {"MissingPeriodBeforeAParagraph",
     paragraphs({"    PERFORM SHOW", "    PERFORM SHOW", "    STOP RUN.", "FIRST-P.", "    MOVE 1 TO A", "SHOW.",
                 "    DISPLAY A.", "LAST-P.", "    EXIT."}),
     {"29(8):Expected '.', found 'SHOW'"}},
    {"MissingPeriodAfterAStatementWithoutOperands",
     paragraphs({"    PERFORM SHOW", "    STOP RUN", "SHOW.", "    DISPLAY A."}),
     {"26(8):Expected '.', found 'SHOW'"}},
    {"MissingPeriodAfterAnOperandList",
     paragraphs({"    PERFORM SHOW", "    STOP RUN.", "FIRST-P.", "    DISPLAY A B", "SHOW.", "    DISPLAY A."}),
     {"28(8):Expected '.', found 'SHOW'"}},
    {"MissingPeriodAfterGoTo",
     paragraphs({"    PERFORM SHOW", "    GO TO LAST-P", "SHOW.", "    DISPLAY A.", "LAST-P.", "    STOP RUN."}),
     {"26(8):Expected '.', found 'SHOW'"}},

    // ---- Program structure and data forms that COBOL 85 forbids
    // END PROGRAM names the program it ends; an enclosing program's name
    // there ends the programs between too soon: one message.
    {"EndProgramNamesAnotherProgram", nestedPrograms({}, {"END PROGRAM NOSUCH.", "END PROGRAM OUTER."}),
     {"10(20):END PROGRAM NOSUCH does not name the program it ends, INNER"}},
    {"EndProgramOfTheContainerBeforeTheContained",
     nestedPrograms({}, {"END PROGRAM OUTER.", "END PROGRAM INNER."}),
     {"10(20):END PROGRAM OUTER comes before END PROGRAM INNER: a contained program ends before its container"}},
    {"EndProgramOfTheContainerOnly", nestedPrograms({}, {"END PROGRAM OUTER."}),
     {"10(20):END PROGRAM OUTER comes before END PROGRAM INNER: a contained program ends before its container"}},
    {"EndProgramNamesAnotherProgramAtTheTop",
     withStorage({"01 A PIC 9."}, {"DISPLAY A", "STOP RUN.", "END PROGRAM PROG2."}),
     {"9(24):END PROGRAM PROG2 does not name the program it ends, PROG"}},
    {"ConfigurationSectionInAContainedProgram",
     nestedPrograms({"ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.", "SPECIAL-NAMES.", "    DECIMAL-POINT IS COMMA."},
                    {"END PROGRAM INNER.", "END PROGRAM OUTER."}),
     {"9(8):CONFIGURATION SECTION is not allowed in a contained program: its container's applies"}},
    // A table with OCCURS DEPENDING ON ends its record and stands in no
    // other table, with or without TO.
    {"OccursDependingFollowedByAnItem",
     withStorage({"01 N PIC 9 VALUE 2.", "01 G.", "   05 T PIC X OCCURS 1 TO 5 DEPENDING ON N.", "   05 TAIL PIC X."},
                 {"DISPLAY G", "STOP RUN."}),
     {"7(11):The OCCURS DEPENDING table T must end its record: TAIL follows it"}},
    {"OccursDependingFollowedByAnItemOfAnOuterGroup",
     withStorage({"01 N PIC 9 VALUE 2.", "01 G.", "   05 H.", "      10 T PIC X OCCURS 5 DEPENDING ON N.",
                  "         88 T-A VALUE \"A\".", "   05 FILLER PIC X."},
                 {"DISPLAY G", "STOP RUN."}),
     {"8(14):The OCCURS DEPENDING table T must end its record: FILLER follows it"}},
    {"OccursDependingWithoutToInsideATable",
     withStorage({"01 N PIC 9 VALUE 1.", "01 M.", "   05 ROW OCCURS 1.", "      10 CELL PIC X OCCURS 1 DEPENDING ON N."},
                 {"DISPLAY M", "STOP RUN."}),
     {"8(14):The OCCURS DEPENDING table CELL can not be subordinate to the table ROW"}},
};

class MessageTest : public FileStatementTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(MessageTest, StandsAtItsWordOnce) {
  const MessageCase& c = GetParam();
  // Files of an earlier translation, which a refused program removes.
  dir.write("prog.cc", "old");
  dir.write("prog.h", "old");
  const Translation translation = translate(c.source);
  EXPECT_EQ(translation.status, 1) << translation.messages;
  std::string expected;
  for (const std::string& message : c.messages) expected += "prog.cbl: Error at " + message + "\n";
  std::string printed;
  for (size_t at = 0; at < translation.messages.size();) {
    size_t end = translation.messages.find('\n', at);
    if (end == std::string::npos) end = translation.messages.size();
    const std::string line = translation.messages.substr(at, end + 1 - at);
    // The file as named on the command line, without its folder.
    const size_t name = line.find("prog.cbl: Error at ");
    if (name != std::string::npos) printed += line.substr(name);
    at = end + 1;
  }
  EXPECT_EQ(printed, expected);
  const std::string count = c.messages.size() == 1 ? "1 ERROR; " : std::to_string(c.messages.size()) + " ERRORS; ";
  EXPECT_NE(translation.messages.find("\n" + count), std::string::npos) << translation.messages;
  EXPECT_EQ(translation.messages.find("not yet implemented"), std::string::npos) << translation.messages;
  EXPECT_FALSE(std::filesystem::exists(dir / "prog.cc"));
  EXPECT_FALSE(std::filesystem::exists(dir / "prog.h"));
}

INSTANTIATE_TEST_SUITE_P(Messages, MessageTest, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

// ---- Cascades that a stray phrase, a misspelt header or a reserved word
// as a name started: one message at the mistake, and the later mistake
// (the undefined TT) reported too.

// The head with one of its lines written otherwise, then the statements.
std::string headWith(const std::string& line, const std::string& written, const Lines& lines) {
  Lines all;
  for (const std::string& l : head) all.push_back(l == line ? written : l);
  for (const std::string& l : lines) all.push_back("    " + l);
  return fixedFormat(all);
}

// A program with a configuration section and working storage (from line
// 7), whose line is written otherwise; its statements use A and B, and
// TT, which is not defined, on line 14.
std::string smallWith(const std::string& line, const std::string& written, const Lines& dropped = {}) {
  const Lines lines = {"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
                       "SOURCE-COMPUTER. X86.", "DATA DIVISION.", "WORKING-STORAGE SECTION.", "01 A PIC 9 VALUE 1.",
                       "01 B PIC 9 VALUE 2.", "PROCEDURE DIVISION.", "MAIN-P.", "    ADD A TO B", "    DISPLAY A B",
                       "    DISPLAY TT", "    STOP RUN."};
  Lines all;
  for (const std::string& l : lines) {
    bool drop = false;
    for (const std::string& d : dropped) drop = drop || l == d;
    if (!drop) all.push_back(l == line ? written : l);
  }
  return fixedFormat(all);
}

// A file RF whose name is reserved, and the statements that use it.
std::string reservedFileName() {
  return fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
                      "FILE-CONTROL.", "    SELECT RF ASSIGN TO \"rf.dat\" ORGANIZATION RELATIVE",
                      "        ACCESS DYNAMIC RELATIVE KEY RK.", "DATA DIVISION.", "FILE SECTION.", "FD RF.",
                      "01 R-REC PIC X(10).", "WORKING-STORAGE SECTION.", "01 RK PIC 9(4).", "PROCEDURE DIVISION.",
                      "    OPEN I-O RF", "    READ RF INVALID KEY DISPLAY \"I\" END-READ",
                      "    DELETE RF RECORD INVALID KEY DISPLAY \"D\" END-DELETE", "    CLOSE RF", "    DISPLAY TT",
                      "    STOP RUN."});
}

const MessageCase remainingCascades[] = {
    // ---- A conditional phrase that no statement around takes: one
    // message, its statements read, and reading goes on after it
    {"StrayNotAtEndInsideASizeErrorPhrase",
     statements({"ADD A TO B ON SIZE ERROR DISPLAY \"S\"", "NOT AT END DISPLAY \"N\"", "END-ADD", "DISPLAY TT",
                 "STOP RUN."}),
     {"25(12):NOT AT END outside a READ, RETURN or SEARCH statement", "27(20):Item 'TT' is not defined"}},
    {"StrayNotOnSizeErrorAfterARead",
     statements({"OPEN INPUT IN-FILE", "READ IN-FILE AT END DISPLAY \"E\"", "NOT ON SIZE ERROR DISPLAY \"N\"",
                 "END-READ", "DISPLAY TT", "STOP RUN."}),
     {"26(12):NOT ON SIZE ERROR outside an ADD, COMPUTE, DIVIDE, MULTIPLY or SUBTRACT statement",
      "28(20):Item 'TT' is not defined"}},
    // END-ADD ends the ADD the phrase was written for.
    {"StrayNotInvalidKeyAfterAdd",
     statements({"ADD A TO B NOT INVALID KEY DISPLAY \"N\"", "END-ADD", "DISPLAY TT", "STOP RUN."}),
     {"24(23):NOT INVALID KEY outside a DELETE, READ, REWRITE, START or WRITE statement",
      "26(20):Item 'TT' is not defined"}},
    // Not DISPLAY's AT LINE.
    {"StrayAtEndOfPageWithoutWrite",
     statements({"DISPLAY A AT END-OF-PAGE DISPLAY \"P\"", "DISPLAY TT", "STOP RUN."}),
     {"24(22):AT END-OF-PAGE outside a WRITE statement", "25(20):Item 'TT' is not defined"}},
    {"StrayOnOverflowAfterMove", statements({"MOVE A TO B ON OVERFLOW DISPLAY \"O\"", "DISPLAY TT", "STOP RUN."}),
     {"24(24):ON OVERFLOW outside a CALL, STRING or UNSTRING statement", "25(20):Item 'TT' is not defined"}},
    {"StrayAtEndOnALineOfItsOwn", statements({"ADD 1 TO A", "AT END DISPLAY \"N\"", "DISPLAY TT", "STOP RUN."}),
     {"25(12):AT END outside a READ, RETURN or SEARCH statement", "26(20):Item 'TT' is not defined"}},
    {"StrayPhraseInsideIfAndPerform",
     statements({"IF A > 1", "  PERFORM 2 TIMES", "    ADD 1 TO A ON SIZE ERROR DISPLAY \"S\"",
                 "    NOT AT END DISPLAY \"N\"", "    END-ADD", "  END-PERFORM", "END-IF", "DISPLAY TT", "STOP RUN."}),
     {"27(16):NOT AT END outside a READ, RETURN or SEARCH statement", "31(20):Item 'TT' is not defined"}},
    {"StrayPhraseWithoutStatements", statements({"ADD A TO B.", "NOT AT END.", "DISPLAY TT", "STOP RUN."}),
     {"25(12):NOT AT END outside a READ, RETURN or SEARCH statement", "26(20):Item 'TT' is not defined"}},
    // A phrase of the statement just read, where that statement does not
    // take it, is passed over with its statements and the terminator.
    {"PhraseOfTheStatementBeforeThatItDoesNotTakeThere",
     statements({"CALL \"X\" ON EXCEPTION DISPLAY A", "NOT ON OVERFLOW DISPLAY B END-CALL", "DISPLAY TT", "STOP RUN."}),
     {"25(12):Expected a statement, found 'NOT'", "26(20):Item 'TT' is not defined"}},
    // AT END in a READ's INVALID KEY phrase is the READ's, which takes one
    // of the two only: the READ leaves it, and it is passed over.
    {"PhraseOfTheStatementAroundAfterAnotherOfItsPhrases",
     statements({"OPEN INPUT IX-FILE", "READ IX-FILE KEY IS IX-KEY INVALID KEY DISPLAY \"I\"",
                 "    AT END DISPLAY \"E\" END-READ", "DISPLAY TT", "STOP RUN."}),
     {"26(16):Expected a statement, found 'AT'", "27(20):Item 'TT' is not defined"}},
    // The paragraphs after it are there.
    {"ParagraphsAfterAStrayPhrase",
     statements({"PERFORM SHOW", "ADD 1 TO A NOT AT END DISPLAY \"N\" END-ADD", "STOP RUN.", "SHOW.",
                 "    DISPLAY TT."}),
     {"25(23):NOT AT END outside a READ, RETURN or SEARCH statement", "28(24):Item 'TT' is not defined"}},
    // The phrases of a statement around, after the statements of an inner
    // one's phrase, are its own.
    {"PhrasesOfTheStatementAround",
     statements({"OPEN INPUT IN-FILE", "READ IN-FILE AT END ADD 1 TO A ON SIZE ERROR DISPLAY \"S\"",
                 "    NOT AT END DISPLAY \"N\" END-READ", "READ IX-FILE KEY IS IX-KEY INVALID KEY",
                 "    ADD 1 TO A NOT INVALID KEY DISPLAY \"N\" END-READ", "DISPLAY TT", "STOP RUN."}),
     {"29(20):Item 'TT' is not defined"}},

    // ---- END PROGRAM misspelt
    {"EndProgramMisspeltInAContainedProgram", nestedPrograms({}, {"END PROGRAMM INNER.", "END PROGRAM OUTER."}),
     {"10(12):Missing 'PROGRAM'"}},
    {"EndProgramWithoutProgram", nestedPrograms({}, {"END INNER.", "END PROGRAM OUTER."}),
     {"10(12):Missing 'PROGRAM'"}},
    {"EndProgramAsOneWord", nestedPrograms({}, {"END-PROGRAM INNER.", "END PROGRAM OUTER."}),
     {"10(8):Expected END PROGRAM, found 'END-PROGRAM'"}},
    {"EndProgramMisspeltAtTheTop", withStorage({"01 A PIC 9."}, {"DISPLAY A", "STOP RUN.", "END PROGRAMM PROG."}),
     {"9(16):Missing 'PROGRAM'"}},
    {"EndProgramMisspeltInBoth", nestedPrograms({}, {"END PROGRAMM INNER.", "END PROGRAMM OUTER."}),
     {"10(12):Missing 'PROGRAM'", "11(12):Missing 'PROGRAM'"}},
    {"EndProgramOfTheContainerMisspeltName", nestedPrograms({}, {"END PROGRAM INNER.", "END PROGRAM OUTTER."}),
     {"11(20):END PROGRAM OUTTER does not name the program it ends, OUTER"}},
    // The program after it is read.
    {"EndProgramMisspeltBeforeAnotherProgram",
     nestedPrograms({"DATA DIVISION.", "WORKING-STORAGE SECTION.", "01 X PIC 9."},
                    {"END PROGRAMM INNER.", "END PROGRAM OUTER.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. P2.",
                     "PROCEDURE DIVISION.", "    DISPLY 1.", "END PROGRAM P2."}),
     {"13(12):Missing 'PROGRAM'", "18(12):unknown statement 'DISPLY'"}},

    // ---- An END- word written as two words: once at END, and the two
    // words close the statement as the one word would
    {"EndPerformApartClosesAnInlinePerform",
     statements({"PERFORM 2 TIMES", "  ADD 1 TO A", "END PERFORM", "DISPLAY TT", "STOP RUN."}),
     {"26(12):Expected END-PERFORM, found 'END'", "27(20):Item 'TT' is not defined"}},
    {"EndPerformApartWithTheVerbMisspelt",
     statements({"PERFORM 2 TIMES", "  ADD 1 TO A", "END PERFROM", "DISPLAY TT", "STOP RUN."}),
     {"26(12):Expected END-PERFORM, found 'END'", "27(20):Item 'TT' is not defined"}},
    // The sentence goes on after it, and the paragraph after it is there.
    {"EndIfApartInAParagraph",
     statements({"PERFORM SHOW", "STOP RUN.", "SHOW.", "    IF A > 1", "      DISPLAY \"X\"", "    END IF",
                 "    ADD 1 TO B", "    DISPLAY TT.", "LAST-P.", "    EXIT."}),
     {"29(16):Expected END-IF, found 'END'", "31(24):Item 'TT' is not defined"}},
    // Not a second AT END phrase with a READ statement in it.
    {"EndReadApartAfterAtEnd",
     statements({"OPEN INPUT IN-FILE", "READ IN-FILE AT END DISPLAY \"E\"", "END READ", "DISPLAY TT", "STOP RUN."}),
     {"26(12):Expected END-READ, found 'END'", "27(20):Item 'TT' is not defined"}},
    {"EndReadApartAfterNotAtEnd",
     statements({"OPEN INPUT IN-FILE", "READ IN-FILE NOT AT END DISPLAY \"N\"", "END READ", "DISPLAY TT",
                 "STOP RUN."}),
     {"26(12):Expected END-READ, found 'END'", "27(20):Item 'TT' is not defined"}},
    // No phrase yet: END and READ with no file after them close the READ.
    {"EndReadApartWithoutPhrase",
     statements({"OPEN INPUT IN-FILE", "READ IN-FILE END READ", "DISPLAY TT", "STOP RUN."}),
     {"25(25):Expected END-READ, found 'END'", "26(20):Item 'TT' is not defined"}},
    // END IF closes the IF around the READ, whose AT END list ends there.
    {"EndIfApartAfterTheAtEndOfAnInnerRead",
     statements({"OPEN INPUT IN-FILE", "IF A > 1", "  READ IN-FILE AT END DISPLAY \"E\"", "END IF", "DISPLAY TT",
                 "STOP RUN."}),
     {"27(12):Expected END-IF, found 'END'", "28(20):Item 'TT' is not defined"}},
    {"EndWordsApartOfNestedStatements",
     statements({"IF A > 1", "  PERFORM 2 TIMES", "    ADD 1 TO A", "  END PERFORM", "ELSE", "  DISPLAY \"N\"",
                 "END IF", "DISPLAY TT", "STOP RUN."}),
     {"27(14):Expected END-PERFORM, found 'END'", "30(12):Expected END-IF, found 'END'",
      "31(20):Item 'TT' is not defined"}},
    // DISPLAY with nothing to display after it on its line.
    {"EndDisplayApart", statements({"DISPLAY A", "END DISPLAY", "DISPLAY TT", "STOP RUN."}),
     {"25(12):Expected END-DISPLAY, found 'END'", "26(20):Item 'TT' is not defined"}},
    // No statement takes it: passed over as the one word would be.
    {"EndDisplayApartWithoutADisplay", statements({"MOVE A TO B", "END DISPLAY", "DISPLAY TT", "STOP RUN."}),
     {"25(12):Expected a statement, found 'END'", "26(20):Item 'TT' is not defined"}},
    {"EndIfApartAfterAPeriod", statements({"MOVE A TO B.", "END IF.", "DISPLAY TT", "STOP RUN."}),
     {"25(12):Expected a statement, found 'END'", "26(20):Item 'TT' is not defined"}},
    {"EndPerformApartAfterAnUnknownStatement",
     statements({"PERFORM 2 TIMES", "  DISPLY A", "END PERFORM", "DISPLAY TT", "STOP RUN."}),
     {"25(14):unknown statement 'DISPLY'", "26(12):Expected END-PERFORM, found 'END'",
      "27(20):Item 'TT' is not defined"}},
    // The END- word of the misspelt statement, passed over with it.
    {"EndWordApartOfAnUnknownStatement", statements({"DISPLY A", "END DISPLAY", "DISPLAY TT", "STOP RUN."}),
     {"24(12):unknown statement 'DISPLY'", "26(20):Item 'TT' is not defined"}},
    // A program named like a verb: END and its name end it, PROGRAM left
    // out, as for any other name.
    {"EndProgramWithoutProgramNamedLikeAVerb",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "    CALL \"WRITES\"",
                  "    STOP RUN.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. WRITES.", "PROCEDURE DIVISION.",
                  "    EXIT PROGRAM.", "END WRITES.", "END PROGRAM OUTER."}),
     {"10(12):Missing 'PROGRAM'"}},

    // ---- A reserved word as a name: once where it is declared, then it
    // names what it was meant to
    {"ReservedWordAsAFileName", reservedFileName(),
     {"6(19):RF is a reserved word and cannot name a file", "19(20):Item 'TT' is not defined"}},
    {"ReservedWordAsARecordName",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
                  "FILE-CONTROL.", "    SELECT F ASSIGN TO \"f.dat\".", "DATA DIVISION.", "FILE SECTION.", "FD F.",
                  "01 RD PIC X(10).", "PROCEDURE DIVISION.", "    OPEN OUTPUT F", "    MOVE \"A\" TO RD",
                  "    WRITE RD", "    CLOSE F", "    DISPLAY TT", "    STOP RUN."}),
     {"10(11):RD is a reserved word and cannot name a data item", "16(20):Item 'TT' is not defined"}},
    {"ReservedWordAsADataName",
     withStorage({"01 RF PIC 9(4).", "01 G.", "   05 RD PIC X.", "   05 CD PIC X."},
                 {"MOVE 1 TO RF", "ADD 1 TO RF", "DISPLAY RF RD CD OF G", "DISPLAY TT", "STOP RUN."}),
     {"5(11):RF is a reserved word and cannot name a data item", "7(14):RD is a reserved word and cannot name a data item",
      "8(14):CD is a reserved word and cannot name a data item", "13(20):Item 'TT' is not defined"}},

    // A usage without USAGE, first in an entry without a name, is no name.
    {"UsageFirstInAnEntryIsNoName",
     withStorage({"01 BINARY-LONG VALUE 5.", "01 COMP-5 PIC 9(4) VALUE 7."}, {"DISPLAY TT", "STOP RUN."}),
     {"8(20):Item 'TT' is not defined"}},

    // ---- Division and section headers with a word misspelt
    {"MisspeltDivisionOfTheDataHeader", smallWith("DATA DIVISION.", "DATA DIVSION."),
     {"6(13):Missing 'DIVISION'", "14(20):Item 'TT' is not defined"}},
    {"MisspeltDataOfTheDataHeader", smallWith("DATA DIVISION.", "DATTA DIVISION."),
     {"6(8):Expected DATA, found 'DATTA'", "14(20):Item 'TT' is not defined"}},
    {"MisspeltDataHeaderAfterAnEmptyEnvironmentDivision",
     smallWith("DATA DIVISION.", "DATA DIVSION.", {"CONFIGURATION SECTION.", "SOURCE-COMPUTER. X86."}),
     {"4(13):Missing 'DIVISION'", "12(20):Item 'TT' is not defined"}},
    {"MisspeltDataHeaderAfterFileControl",
     headWith("DATA DIVISION.", "DATTA DIVISION.", {"OPEN INPUT IN-FILE", "ADD A TO B", "DISPLAY TT", "STOP RUN."}),
     {"9(8):Expected DATA, found 'DATTA'", "26(20):Item 'TT' is not defined"}},
    {"MisspeltDivisionOfTheProcedureHeader", smallWith("PROCEDURE DIVISION.", "PROCEDURE DIVSION."),
     {"10(18):Missing 'DIVISION'", "14(20):Item 'TT' is not defined"}},
    {"MisspeltProcedureOfTheProcedureHeader", smallWith("PROCEDURE DIVISION.", "PROCEDUR DIVISION."),
     {"10(8):Expected PROCEDURE, found 'PROCEDUR'", "14(20):Item 'TT' is not defined"}},
    {"MisspeltDivisionOfTheEnvironmentHeader", smallWith("ENVIRONMENT DIVISION.", "ENVIRONMENT DIVSION."),
     {"3(20):Missing 'DIVISION'", "14(20):Item 'TT' is not defined"}},
    {"MisspeltEnvironmentOfTheEnvironmentHeader", smallWith("ENVIRONMENT DIVISION.", "ENVIROMENT DIVISION."),
     {"3(8):Expected ENVIRONMENT, found 'ENVIROMENT'", "14(20):Item 'TT' is not defined"}},
    {"MisspeltSectionOfTheWorkingStorageHeader", smallWith("WORKING-STORAGE SECTION.", "WORKING-STORAGE SECTON."),
     {"7(24):Missing 'SECTION'", "14(20):Item 'TT' is not defined"}},
    {"MisspeltWorkingStorageHeaderAfterAFileSection",
     headWith("WORKING-STORAGE SECTION.", "WORKING-STORAG SECTION.",
              {"OPEN INPUT IN-FILE", "ADD A TO B", "DISPLAY T IN-REC", "DISPLAY TT", "STOP RUN."}),
     {"17(8):Expected WORKING-STORAGE, found 'WORKING-STORAG'", "27(20):Item 'TT' is not defined"}},
    {"MisspeltSectionOfTheFileSectionHeader",
     headWith("FILE SECTION.", "FILE SECTON.", {"OPEN INPUT IN-FILE", "DISPLAY IN-REC IX-KEY", "DISPLAY TT", "STOP RUN."}),
     {"10(13):Missing 'SECTION'", "26(20):Item 'TT' is not defined"}},
    {"MisspeltFileOfTheFileSectionHeader",
     headWith("FILE SECTION.", "FILES SECTION.", {"OPEN INPUT IN-FILE", "DISPLAY IN-REC IX-KEY", "DISPLAY TT", "STOP RUN."}),
     {"10(8):Expected FILE, found 'FILES'", "26(20):Item 'TT' is not defined"}},
    {"MisspeltInputOutputSectionHeader",
     headWith("INPUT-OUTPUT SECTION.", "INPUT-OUTPT SECTION.", {"OPEN INPUT IN-FILE", "DISPLAY TT", "STOP RUN."}),
     {"4(8):Expected INPUT-OUTPUT, found 'INPUT-OUTPT'", "25(20):Item 'TT' is not defined"}},
    // The sections after the header are read.
    {"DataDivisionHeaderWithoutItsPeriod",
     headWith("DATA DIVISION.", "DATA DIVISION", {"OPEN INPUT IN-FILE", "DISPLAY IN-REC", "DISPLAY TT", "STOP RUN."}),
     {"10(8):Expected '.', found 'FILE'", "26(20):Item 'TT' is not defined"}},

    // ---- A literal where an item must stand
    {"InspectOfALiteralTallying", statements({"INSPECT \"ABCABC\" TALLYING A FOR ALL \"B\"", "DISPLAY TT", "STOP RUN."}),
     {"24(20):Expected identifier, found 'ABCABC'", "25(20):Item 'TT' is not defined"}},
    {"InspectOfALiteralReplacing",
     statements({"INSPECT \"ABCABC\" REPLACING ALL \"B\" BY \"X\"", "DISPLAY TT", "STOP RUN."}),
     {"24(20):Expected identifier, found 'ABCABC'", "25(20):Item 'TT' is not defined"}},
    {"InspectOfAFigurativeConstant", statements({"INSPECT ZERO CONVERTING \"0\" TO \"1\"", "DISPLAY TT", "STOP RUN."}),
     {"24(20):Expected identifier, found 'ZERO'", "25(20):Item 'TT' is not defined"}},
    {"LiteralAsAReceivingItem", statements({"MOVE A TO \"X\"", "ADD 1 TO 5", "DISPLAY TT", "STOP RUN."}),
     {"24(22):Expected data identifier, found 'X'", "25(21):Expected data identifier, found '5'",
      "26(20):Item 'TT' is not defined"}},
    {"UnstringOfALiteral", statements({"UNSTRING \"ABC\" INTO T", "DISPLAY TT", "STOP RUN."}),
     {"24(21):Expected data identifier, found 'ABC'", "25(20):Item 'TT' is not defined"}},
};

INSTANTIATE_TEST_SUITE_P(RemainingCascades, MessageTest, ::testing::ValuesIn(remainingCascades),
                         [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

// ---- A reserved word as a name, one message where it is declared: the
// words that begin a clause of an entry included, and condition, index,
// RENAMES and file names. The uses read it as the name.

// A file TYPE with the record LINE, the items named by the words given in
// working storage (from line 12) and the statements after them.
std::string reservedNames(const Lines& storage, const Lines& lines) {
  Lines all = {"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
               "FILE-CONTROL.", "    SELECT TYPE ASSIGN TO \"t.dat\".", "DATA DIVISION.", "FILE SECTION.",
               "FD TYPE.", "01 LINE PIC X(10).", "WORKING-STORAGE SECTION."};
  all.insert(all.end(), storage.begin(), storage.end());
  all.push_back("PROCEDURE DIVISION.");
  for (const std::string& l : lines) all.push_back("    " + l);
  return fixedFormat(all);
}

const MessageCase reservedNameCases[] = {
    // The register and the function where OF or a function name follows.
    {"LengthAndFunctionAsDataNames",
     withStorage({"01 LENGTH PIC 9(4).", "01 FUNCTION PIC X(4)."},
                 {"MOVE 1 TO LENGTH", "ADD 1 TO LENGTH", "MOVE \"A\" TO FUNCTION", "DISPLAY LENGTH FUNCTION",
                  "COMPUTE LENGTH = LENGTH + 1", "IF LENGTH = 1 AND FUNCTION = \"A\" DISPLAY \"Y\" END-IF",
                  "STRING FUNCTION DELIMITED BY SIZE INTO FUNCTION", "DISPLAY LENGTH OF FUNCTION",
                  "DISPLAY FUNCTION UPPER-CASE (FUNCTION)", "DISPLAY TT", "STOP RUN."}),
     {"5(11):LENGTH is a reserved word and cannot name a data item",
      "6(11):FUNCTION is a reserved word and cannot name a data item", "17(20):Item 'TT' is not defined"}},
    {"ClauseWordsAsDataNames",
     reservedNames({"01 TYPE-COUNT PIC 9.", "01 G.", "   05 CLASS PIC X.", "   05 POSITION PIC 9.",
                    "   05 INVALID PIC X.", "   05 OCCURS PIC X.", "   05 REDEFINES PIC X."},
                   {"OPEN OUTPUT TYPE", "MOVE \"A\" TO LINE CLASS INVALID OF G", "MOVE 1 TO POSITION",
                    "ADD 1 TO POSITION", "IF CLASS = OCCURS DISPLAY REDEFINES END-IF", "WRITE LINE",
                    "DISPLAY LINE CLASS POSITION", "CLOSE TYPE", "DISPLAY TT", "STOP RUN."}),
     {"6(19):TYPE is a reserved word and cannot name a file",
      "10(11):LINE is a reserved word and cannot name a data item",
      "14(14):CLASS is a reserved word and cannot name a data item",
      "15(14):POSITION is a reserved word and cannot name a data item",
      "16(14):INVALID is a reserved word and cannot name a data item",
      "17(14):OCCURS is a reserved word and cannot name a data item",
      "18(14):REDEFINES is a reserved word and cannot name a data item", "28(20):Item 'TT' is not defined"}},
    // The clause the word begins cannot go on with the clause after it.
    {"ClauseWordsBeforeAnotherClause",
     withStorage({"01 PIC PIC X.", "01 PICTURE PIC X.", "01 VALUE PIC 9 VALUE 1.", "01 USAGE PIC X.",
                  "01 SIGN PIC S9.", "01 BLANK PIC 9.", "01 IS PIC X.", "01 TYPE VALUE 2 PIC 9."},
                 {"MOVE PIC TO PICTURE", "ADD VALUE TO SIGN BLANK TYPE", "DISPLAY USAGE IS", "DISPLAY TT",
                  "STOP RUN."}),
     {"5(11):PIC is a reserved word and cannot name a data item",
      "6(11):PICTURE is a reserved word and cannot name a data item",
      "7(11):VALUE is a reserved word and cannot name a data item",
      "8(11):USAGE is a reserved word and cannot name a data item",
      "9(11):SIGN is a reserved word and cannot name a data item",
      "10(11):BLANK is a reserved word and cannot name a data item",
      "11(11):IS is a reserved word and cannot name a data item",
      "12(11):TYPE is a reserved word and cannot name a data item", "17(20):Item 'TT' is not defined"}},
    // A clause whole in its word, which the rest of the entry contradicts.
    {"UsageAndGlobalWordsAsDataNames",
     withStorage({"01 INDEX PIC 9(4).", "01 NUMERIC PIC X.", "01 GLOBAL PIC X.", "01 BINARY PIC X(4).",
                  "01 COMP-1 PIC 9.", "01 G.", "   05 PACKED-DECIMAL PIC X(2).", "   05 LEADING PIC 9.",
                  "   05 EXTERNAL PIC X.", "   05 POINTER PIC X."},
                 {"MOVE 1 TO INDEX", "ADD INDEX TO COMP-1",
                  "MOVE \"A\" TO NUMERIC GLOBAL BINARY PACKED-DECIMAL POINTER",
                  "IF LEADING = 1 DISPLAY EXTERNAL END-IF", "DISPLAY TT", "STOP RUN."}),
     {"5(11):INDEX is a reserved word and cannot name a data item",
      "6(11):NUMERIC is a reserved word and cannot name a data item",
      "7(11):GLOBAL is a reserved word and cannot name a data item",
      "8(11):BINARY is a reserved word and cannot name a data item",
      "9(11):COMP-1 is a reserved word and cannot name a data item",
      "11(14):PACKED-DECIMAL is a reserved word and cannot name a data item",
      "12(14):LEADING is a reserved word and cannot name a data item",
      "13(14):EXTERNAL is a reserved word and cannot name a data item",
      "14(14):POINTER is a reserved word and cannot name a data item", "20(20):Item 'TT' is not defined"}},
    {"ReservedWordsAsConditionNames",
     withStorage({"01 F PIC 9.", "   88 ON VALUE 1.", "   88 OFF VALUES 0 2.", "   88 NEXT VALUE IS 3."},
                 {"SET ON TO TRUE", "IF ON OR OFF DISPLAY F END-IF", "EVALUATE TRUE WHEN NEXT DISPLAY F END-EVALUATE",
                  "DISPLAY TT", "STOP RUN."}),
     {"6(14):ON is a reserved word and cannot name a condition",
      "7(14):OFF is a reserved word and cannot name a condition",
      "8(14):NEXT is a reserved word and cannot name a condition", "13(20):Item 'TT' is not defined"}},
    // SET LAST begins no SET LAST EXCEPTION.
    {"ReservedWordsAsIndexNames",
     withStorage({"01 TB.", "   05 TE PIC X OCCURS 3 INDEXED BY NEXT I2.",
                  "   05 TF PIC X OCCURS 3 INDEXED BY I3 FIRST VALUE \"A\".", "   05 TG PIC X OCCURS 2 INDEXED BY LAST."},
                 {"SET NEXT TO 1", "SET NEXT UP BY 1", "SET FIRST TO NEXT", "MOVE TE (NEXT) TO TF (FIRST)",
                  "SEARCH TE VARYING NEXT AT END DISPLAY \"E\"", "  WHEN TE (NEXT) = \"A\" DISPLAY \"F\" END-SEARCH",
                  "SET LAST TO 2", "SET LAST DOWN BY 1", "DISPLAY TG (LAST)", "DISPLAY TT", "STOP RUN."}),
     {"6(43):NEXT is a reserved word and cannot name an index",
      "7(46):FIRST is a reserved word and cannot name an index",
      "8(43):LAST is a reserved word and cannot name an index", "19(20):Item 'TT' is not defined"}},
    // At level 77 and in a group, the usages and clause words whose
    // clause cannot go on with PIC.
    {"ClauseWordsAtLevel77AndInAGroup",
     withStorage({"01 G.", "   05 VALUES PIC X.", "   05 RENAMES PIC X.", "   05 COMP PIC X.", "   05 COMP-3 PIC X.",
                  "   05 OCCURS PIC X.", "77 USAGE PIC X.", "77 BLANK PIC X.", "77 COMP-2 PIC 9.",
                  "66 COMP-5 RENAMES G."},
                 {"MOVE VALUES TO RENAMES COMP COMP-3 OCCURS", "DISPLAY USAGE BLANK COMP-2 COMP-5", "DISPLAY TT",
                  "STOP RUN."}),
     {"6(14):VALUES is a reserved word and cannot name a data item",
      "7(14):RENAMES is a reserved word and cannot name a data item",
      "8(14):COMP is a reserved word and cannot name a data item",
      "9(14):COMP-3 is a reserved word and cannot name a data item",
      "10(14):OCCURS is a reserved word and cannot name a data item",
      "11(11):USAGE is a reserved word and cannot name a data item",
      "12(11):BLANK is a reserved word and cannot name a data item",
      "13(11):COMP-2 is a reserved word and cannot name a data item",
      "14(11):COMP-5 is a reserved word and cannot name a data item", "18(20):Item 'TT' is not defined"}},
    // FILLER says there is no name, which a condition or RENAMES entry
    // needs.
    {"FillerAsConditionOrRenamesName",
     withStorage({"01 G.", "   05 A PIC X.", "      88 FILLER VALUE \"Y\".", "   05 B PIC X.",
                  "66 FILLER RENAMES A THRU B."},
                 {"DISPLAY G", "DISPLAY TT", "STOP RUN."}),
     {"7(17):Expected data name, found 'FILLER'", "9(11):Expected data name, found 'FILLER'",
      "12(20):Item 'TT' is not defined"}},
    {"ReservedWordAsRenamesName",
     withStorage({"01 G.", "   05 G1 PIC X.", "   05 G2 PIC X.", "66 LAST RENAMES G1 THRU G2."},
                 {"DISPLAY LAST", "MOVE LAST TO G1", "DISPLAY TT", "STOP RUN."}),
     {"8(11):LAST is a reserved word and cannot name a data item", "12(20):Item 'TT' is not defined"}},
    {"ReservedWordAsALinkageRecordName",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "DATA DIVISION.", "LINKAGE SECTION.",
                  "01 SELECT PIC X.", "01 ROUNDED PIC 9.", "PROCEDURE DIVISION USING SELECT ROUNDED.",
                  "    MOVE SELECT TO ROUNDED", "    DISPLAY TT", "    EXIT PROGRAM."}),
     {"5(11):SELECT is a reserved word and cannot name a data item",
      "6(11):ROUNDED is a reserved word and cannot name a data item", "9(20):Item 'TT' is not defined"}},
    {"ReservedWordsAsScreenNames",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "DATA DIVISION.", "WORKING-STORAGE SECTION.",
                  "01 A PIC X(4).", "SCREEN SECTION.", "01 NEXT.", "   05 VALUE PIC X(4) FROM A LINE 2 COL 1.",
                  "   05 PIC PIC X TO A.", "   05 LINE 3 COL 1 VALUE \"OK\".", "   05 BLANK LINE.", "PROCEDURE DIVISION.",
                  "    DISPLAY NEXT", "    ACCEPT NEXT", "    DISPLAY TT", "    STOP RUN."}),
     {"7(11):NEXT is a reserved word and cannot name a screen item",
      "8(14):VALUE is a reserved word and cannot name a screen item",
      "9(14):PIC is a reserved word and cannot name a screen item", "15(20):Item 'TT' is not defined"}},
};

INSTANTIATE_TEST_SUITE_P(ReservedNames, MessageTest, ::testing::ValuesIn(reservedNameCases),
                         [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

// ---- A declaration refused where it stands: the references to it read
// as they would be with it, with no message of their own
const MessageCase refusedDeclarationCases[] = {
    // Its values are no level numbers of entries.
    {"ConditionNameWithNoItemBeforeIt",
     withStorage({"88 A-ON VALUE 1.", "88 A-OFF VALUES 0 THRU 2", "    FALSE 9.", "01 B PIC 9.",
                  "   88 B-ON VALUE 1."},
                 {"IF A-ON DISPLAY B END-IF", "SET A-ON TO TRUE", "IF A-OFF OR B-ON DISPLAY B END-IF",
                  "EVALUATE TRUE WHEN A-ON DISPLAY B END-EVALUATE", "DISPLAY TT", "STOP RUN."}),
     {"5(8):Expected level number between 01 and 49, 66 or 77, found '88'",
      "6(8):Expected level number between 01 and 49, 66 or 77, found '88'", "15(20):Item 'TT' is not defined"}},
    {"ConditionNameFirstInAFileDescription",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
                  "FILE-CONTROL.", "    SELECT F ASSIGN TO \"f.dat\".", "DATA DIVISION.", "FILE SECTION.", "FD F.",
                  "88 R-A VALUE \"A\".", "01 R PIC X.", "PROCEDURE DIVISION.", "    OPEN INPUT F", "    READ F",
                  "    IF R-A DISPLAY R END-IF", "    CLOSE F", "    DISPLAY TT", "    STOP RUN."}),
     {"10(8):Expected level number between 01 and 49, 66 or 77, found '88'", "17(20):Item 'TT' is not defined"}},
    {"FileDescriptionWithoutSelectNamedByStatements",
     without({"    SELECT IN-FILE ASSIGN TO \"in.dat\"."},
             {"OPEN INPUT IN-FILE OUTPUT IX-FILE", "READ IN-FILE AT END DISPLAY \"E\" END-READ",
              "READ IN-FILE INTO T END-READ", "WRITE IN-REC FROM T", "REWRITE IN-REC", "DELETE IN-FILE RECORD",
              "START IN-FILE KEY = IN-REC", "CLOSE IN-FILE IX-FILE", "DISPLAY TT", "STOP RUN."}),
     {"10(11):Expected file identifier, found 'IN-FILE'", "31(20):Item 'TT' is not defined"}},
    {"SortFileWithoutSelect",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
                  "FILE-CONTROL.", "    SELECT F ASSIGN TO \"f.dat\".", "DATA DIVISION.", "FILE SECTION.", "FD F.",
                  "01 R PIC X(4).", "SD S.", "01 S-REC PIC X(4).", "PROCEDURE DIVISION.",
                  "    SORT S ON ASCENDING KEY S-REC USING F GIVING F", "    MERGE S ON DESCENDING S-REC",
                  "        USING F GIVING F", "    DISPLAY TT", "    STOP RUN."}),
     {"11(11):Expected file identifier, found 'S'", "17(20):Item 'TT' is not defined"}},
};

INSTANTIATE_TEST_SUITE_P(RefusedDeclarations, MessageTest, ::testing::ValuesIn(refusedDeclarationCases),
                         [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

// ---- Arithmetic on an item it cannot read: one message at the word, a
// missing subscript read ahead and again included
const MessageCase arithmeticOperandCases[] = {
    {"AlphanumericTableWithoutSubscript",
     withStorage({"01 B PIC 9(4).", "01 TB.", "   05 TE PIC X OCCURS 3.", "   05 TN PIC 9 OCCURS 3."},
                 {"ADD TE TO B", "ADD 1 TO TE", "ADD TE TO TN", "SUBTRACT 1 FROM TE", "SUBTRACT TE FROM B GIVING TN",
                  "MULTIPLY 2 BY TE", "DIVIDE TE INTO B", "COMPUTE TE = TN + 1", "DISPLAY TT", "STOP RUN."}),
     {"10(16):Missing subscript", "11(21):Missing subscript", "12(16):Missing subscript", "12(22):Missing subscript",
      "13(28):Missing subscript", "14(21):Missing subscript", "14(38):Missing subscript",
      "15(26):Missing subscript", "16(19):Missing subscript", "17(20):Missing subscript",
      "17(25):Missing subscript", "18(20):Item 'TT' is not defined"}},
    {"OperandsArithmeticCannotRead",
     withStorage({"01 A PIC X(4).", "01 B PIC 9(4).", "01 E PIC ZZ9.", "01 G.", "   05 G1 PIC 9."},
                 {"ADD A TO B", "SUBTRACT G FROM B", "MULTIPLY E BY B", "DIVIDE A INTO B GIVING E",
                  "COMPUTE B = G + 1", "ADD 1 TO A", "DISPLAY TT", "STOP RUN."}),
     {"17(20):Item 'TT' is not defined", "11(16):ADD operands must be numeric: A is alphanumeric",
      "12(21):SUBTRACT operands must be numeric: G is a group item",
      "13(21):MULTIPLY operands must be numeric: E is numeric-edited",
      "14(19):DIVIDE operands must be numeric: A is alphanumeric",
      "15(24):COMPUTE operands must be numeric: G is a group item",
      "16(21):ADD operands must be numeric: A is alphanumeric"}},
};

INSTANTIATE_TEST_SUITE_P(ArithmeticOperands, MessageTest, ::testing::ValuesIn(arithmeticOperandCases),
                         [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

// ---- A byte outside the character set in a word: named, at its line
// and column, once for the word; the word names what it is written for
const MessageCase foreignCharacterCases[] = {
    {"Latin1LetterInAParagraphName",
     statements({"PERFORM CAF\xe9-P", "PERFORM CAF\xe9-P THRU LAST-P", "STOP RUN.", "CAF\xe9-P.", "    DISPLAY \"CAF\xe9\".",
                 "LAST-P.", "    DISPLAY TT."}),
     {"24(23):Character 0xE9 is not allowed in a COBOL word", "30(24):Item 'TT' is not defined"}},
    {"Utf8LetterInADataName",
     withStorage({"01 NOMBRE-A\xc3\x91O PIC X(4).", "01 \xc3\x89TAT PIC 9."},
                 {"MOVE \"A\xc3\x91\" TO NOMBRE-A\xc3\x91O", "DISPLAY NOMBRE-A\xc3\x91O \xc3\x89TAT *> a\xc3\xb1o",
                  "DISPLAY TT", "STOP RUN."}),
     {"5(19):Character '\xc3\x91' (0xC3 0x91) is not allowed in a COBOL word",
      "6(11):Character '\xc3\x89' (0xC3 0x89) is not allowed in a COBOL word", "10(20):Item 'TT' is not defined"}},
};

INSTANTIATE_TEST_SUITE_P(ForeignCharacters, MessageTest, ::testing::ValuesIn(foreignCharacterCases),
                         [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

// An error the generator finds (the operands of INSPECT REPLACING differ
// in size) refuses the program as the parser's do: no files, and those
// of an earlier translation gone.
TEST_F(FileStatementTest, AProgramTheGeneratorRefusesLeavesNoFiles) {
  const std::string text = withStorage({"01 T PIC X(10) VALUE \"ABCABC\"."},
                                       {"INSPECT T REPLACING ALL \"AB\" BY \"X\"", "DISPLAY T", "STOP RUN."});
  dir.write("prog.cc", "old");
  dir.write("prog.h", "old");
  const Translation translation = translate(text);
  EXPECT_EQ(translation.status, 1) << translation.messages;
  EXPECT_NE(translation.messages.find("prog.cbl: Error at 7(44):The operands of REPLACING ALL and BY differ in size\n"),
            std::string::npos)
      << translation.messages;
  EXPECT_FALSE(std::filesystem::exists(dir / "prog.cc"));
  EXPECT_FALSE(std::filesystem::exists(dir / "prog.h"));
}

// The NOT phrase first, then the plain one: both are the statement's, as
// cobc takes them.
TEST_F(FileStatementTest, NotOnSizeErrorBeforeOnSizeErrorRuns) {
  const std::string text = withStorage(
      {"01 A PIC 9 VALUE 5.", "01 B PIC 9 VALUE 7."},
      {"ADD A TO B NOT ON SIZE ERROR DISPLAY \"FITS\"", "    ON SIZE ERROR DISPLAY \"TOO BIG\" END-ADD",
       "ADD 1 TO A NOT ON SIZE ERROR DISPLAY \"FITS\"", "    ON SIZE ERROR DISPLAY \"TOO BIG\" END-ADD",
       "DISPLAY A \" \" B", "STOP RUN."});
  for (const bool performCalls : {true, false}) {
    const Translation translation = translate(text, performCalls);
    ASSERT_EQ(translation.status, 0) << translation.messages;
    const RunOutcome run = buildAndRun();
    ASSERT_EQ(run.build, "");
    EXPECT_EQ(run.out, "TOO BIG\nFITS\n6 7\n");
  }
}

// A table with OCCURS DEPENDING ON inside other tables is one mistake,
// reported once at the table, at the table nearest it.
const MessageCase dependingTableCases[] = {
    {"OccursDependingTwoTablesDeep",
     withStorage({"01 N PIC 9 VALUE 1.", "01 M.", "   05 PLANE OCCURS 2.", "      10 ROW OCCURS 2.",
                  "         15 CELL PIC X OCCURS 1 TO 3 DEPENDING ON N."},
                 {"DISPLAY M", "STOP RUN."}),
     {"9(17):The OCCURS DEPENDING table CELL can not be subordinate to the table ROW"}},
    {"OccursDependingGroupInsideATable",
     withStorage({"01 N PIC 9 VALUE 1.", "01 M.", "   05 ROW OCCURS 3.", "      10 CELL OCCURS 1 TO 5 DEPENDING ON N.",
                  "         15 CELL-A PIC X.", "         15 CELL-B PIC 9."},
                 {"DISPLAY M", "STOP RUN."}),
     {"8(14):The OCCURS DEPENDING table CELL can not be subordinate to the table ROW"}},
};

INSTANTIATE_TEST_SUITE_P(DependingTableMessages, MessageTest, ::testing::ValuesIn(dependingTableCases),
                         [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

// ---- END alone, misspelt verbs after an operand list, headers written
// with a hyphen for a blank or a blank for a hyphen, and the swapped
// letters and same-line statements of the header and END- word rules

// The program OUTER, with A in working storage and the statements from
// line 7, around the program INNER, whose misspelt DISPLAY stands on
// line n + 10 for n statements: the source goes on being read to its
// END PROGRAM headers.
std::string aroundInner(const Lines& lines) {
  Lines all = {"IDENTIFICATION DIVISION.", "PROGRAM-ID. OUTER.", "DATA DIVISION.", "WORKING-STORAGE SECTION.",
               "01 A PIC 9 VALUE 1.", "PROCEDURE DIVISION."};
  for (const std::string& l : lines) all.push_back("    " + l);
  all.insert(all.end(), {"IDENTIFICATION DIVISION.", "PROGRAM-ID. INNER.", "PROCEDURE DIVISION.", "    DISPLY \"IN\"",
                         "    EXIT PROGRAM.", "END PROGRAM INNER.", "END PROGRAM OUTER."});
  return fixedFormat(all);
}

// A program with linkage and screen sections, one of whose lines is
// written otherwise; TT, not defined, on line 13.
std::string sectionsWith(const std::string& line, const std::string& written) {
  const Lines lines = {"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "DATA DIVISION.", "WORKING-STORAGE SECTION.",
                       "01 A PIC 9.", "LINKAGE SECTION.", "01 K PIC 9.", "SCREEN SECTION.", "01 SC.",
                       "   05 LINE 1 COLUMN 1 PIC 9 FROM K.", "PROCEDURE DIVISION USING K.", "    DISPLAY A K",
                       "    DISPLAY TT", "    EXIT PROGRAM."};
  Lines all;
  for (const std::string& l : lines) all.push_back(l == line ? written : l);
  return fixedFormat(all);
}

// Two files that share their record area in I-O-CONTROL, whose header
// is written as given; TT, not defined, on line 17.
std::string ioControlWith(const std::string& header) {
  return fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
                      "FILE-CONTROL.", "    SELECT F ASSIGN TO \"f.dat\".", "    SELECT G ASSIGN TO \"g.dat\".",
                      header, "    SAME RECORD AREA FOR F G.", "DATA DIVISION.", "FILE SECTION.", "FD F.",
                      "01 FR PIC X.", "FD G.", "01 GR PIC X.", "PROCEDURE DIVISION.", "    DISPLAY FR GR TT",
                      "    STOP RUN."});
}

// A table with an index and the item A, in working storage from line 5:
// the statements start on line 9.
const Lines tableAndIndex = {"01 TB.", "   05 TE PIC X OCCURS 3 INDEXED BY IX.", "01 A PIC 9 VALUE 1."};

const MessageCase oneMessagePerMistake[] = {
    // ---- END alone: the END- word of the statement whose statements it
    // follows, in a source of several programs read to its end
    {"LoneEndBeforeAVerbClosesAnIf",
     aroundInner({"IF A = 1", "    DISPLAY \"ONE\"", "END", "DISPLAY TT", "STOP RUN."}),
     {"9(12):Expected END-IF, found 'END'", "10(20):Item 'TT' is not defined", "15(12):unknown statement 'DISPLY'"}},
    {"LoneEndWithAStatementOnItsLine", aroundInner({"IF A = 1", "    DISPLAY \"ONE\"", "END DISPLAY TT", "STOP RUN."}),
     {"9(12):Expected END-IF, found 'END'", "9(24):Item 'TT' is not defined", "14(12):unknown statement 'DISPLY'"}},
    {"LoneEndBeforeThePeriod", aroundInner({"IF A = 1", "    DISPLAY \"ONE\"", "END.", "DISPLAY TT", "STOP RUN."}),
     {"9(12):Expected END-IF, found 'END'", "10(20):Item 'TT' is not defined", "15(12):unknown statement 'DISPLY'"}},
    // The IF's, not the ADD's, which has no phrase.
    {"LoneEndAfterAStatementWithoutPhrasesInAnIf",
     aroundInner({"IF A = 1", "    ADD 1 TO A", "END", "DISPLAY TT", "STOP RUN."}),
     {"9(12):Expected END-IF, found 'END'", "10(20):Item 'TT' is not defined", "15(12):unknown statement 'DISPLY'"}},
    {"LoneEndClosesAnInlinePerform",
     aroundInner({"PERFORM 2 TIMES", "    ADD 1 TO A", "END", "DISPLAY TT", "STOP RUN."}),
     {"9(12):Expected END-PERFORM, found 'END'", "10(20):Item 'TT' is not defined",
      "15(12):unknown statement 'DISPLY'"}},
    {"LoneEndOfAPerformInsideAnIf",
     aroundInner(
         {"IF A = 1", "    PERFORM 2 TIMES", "        ADD 1 TO A", "    END", "END-IF", "DISPLAY TT", "STOP RUN."}),
     {"10(16):Expected END-PERFORM, found 'END'", "12(20):Item 'TT' is not defined",
      "17(12):unknown statement 'DISPLY'"}},
    {"LoneEndClosesAnEvaluate",
     aroundInner({"EVALUATE A", "  WHEN 1 DISPLAY \"ONE\"", "END", "DISPLAY TT", "STOP RUN."}),
     {"9(12):Expected END-EVALUATE, found 'END'", "10(20):Item 'TT' is not defined",
      "15(12):unknown statement 'DISPLY'"}},
    {"LoneEndClosesASizeErrorPhrase",
     aroundInner({"ADD 1 TO A ON SIZE ERROR DISPLAY \"S\"", "END", "DISPLAY TT", "STOP RUN."}),
     {"8(12):Expected END-ADD, found 'END'", "9(20):Item 'TT' is not defined", "14(12):unknown statement 'DISPLY'"}},
    // Where it follows no statement's statements it is passed over.
    {"LoneEndAfterAStatementWithoutPhrases", aroundInner({"ADD 1 TO A", "END", "DISPLAY TT", "STOP RUN."}),
     {"8(12):Expected a statement, found 'END'", "9(20):Item 'TT' is not defined",
      "14(12):unknown statement 'DISPLY'"}},
    // END and a period where no statement is read: passed over, before
    // a statement, a paragraph or a contained program alike.
    {"LoneEndAndAPeriodBeforeAStatement", aroundInner({"DISPLAY A", "END.", "DISPLAY TT", "STOP RUN."}),
     {"8(12):Expected a statement, found 'END'", "9(20):Item 'TT' is not defined",
      "14(12):unknown statement 'DISPLY'"}},
    {"LoneEndAndAPeriodBeforeAParagraph",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "    DISPLAY \"X\"",
                  "    END.", "NEXT-P.", "    DISPLAY TT", "    STOP RUN.", "IDENTIFICATION DIVISION.",
                  "PROGRAM-ID. INNER.", "PROCEDURE DIVISION.", "    DISPLY \"IN\".", "END PROGRAM INNER.",
                  "END PROGRAM OUTER."}),
     {"5(12):Expected a statement, found 'END'", "7(20):Item 'TT' is not defined", "12(12):unknown statement 'DISPLY'"}},
    {"LoneEndAndAPeriodBeforeAContainedProgram",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "    DISPLAY \"X\"",
                  "    END.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. INNER.", "PROCEDURE DIVISION.",
                  "    DISPLY \"IN\".", "END PROGRAM INNER.", "END PROGRAM OUTER."}),
     {"5(12):Expected a statement, found 'END'", "9(12):unknown statement 'DISPLY'"}},
    // One message at END, which the IF then takes.
    {"LoneEndInAnIfWithoutStatements", aroundInner({"IF A = 1", "END", "DISPLAY TT", "STOP RUN."}),
     {"8(12):Expected statement or NEXT SENTENCE, found 'END'", "9(20):Item 'TT' is not defined",
      "14(12):unknown statement 'DISPLY'"}},
    // Like the program's name as well as ADD: END PROGRAM with PROGRAM
    // left out and the name misspelt, two mistakes.
    {"EndAndAMisspeltProgramNameLikeAVerb",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "    CALL \"ADDS\"",
                  "    STOP RUN.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. ADDS.", "DATA DIVISION.",
                  "WORKING-STORAGE SECTION.", "01 B PIC 9.", "PROCEDURE DIVISION.", "    ADD 1 TO B",
                  "    EXIT PROGRAM.", "END ADDZ.", "END PROGRAM OUTER."}),
     {"14(12):Missing 'PROGRAM'", "14(12):END PROGRAM ADDZ does not name the program it ends, ADDS"}},

    // With a READ or SEARCH around, END before an END- word or a period
    // is no AT END, which needs a statement: the END- word of the
    // statement it follows, after that statement's own phrases too.
    {"LoneEndAfterTheAtEndOfAReadInAnIf",
     statements({"OPEN INPUT IN-FILE", "IF A = 1", "    READ IN-FILE AT END DISPLAY \"E\"", "    END", "END-IF",
                 "DISPLAY TT", "STOP RUN."}),
     {"27(16):Expected END-READ, found 'END'", "29(20):Item 'TT' is not defined"}},
    {"LoneEndAfterBothPhrasesOfAReadInAnInlinePerform",
     statements({"OPEN INPUT IN-FILE", "PERFORM 2 TIMES", "    READ IN-FILE AT END DISPLAY \"E\"",
                 "        NOT AT END DISPLAY \"N\"", "    END", "END-PERFORM", "DISPLAY TT", "STOP RUN."}),
     {"28(16):Expected END-READ, found 'END'", "30(20):Item 'TT' is not defined"}},
    {"LoneEndBeforeThePeriodAfterAnAtEnd",
     statements({"OPEN INPUT IN-FILE", "READ IN-FILE AT END DISPLAY \"E\"", "END.", "DISPLAY TT", "STOP RUN."}),
     {"26(12):Expected END-READ, found 'END'", "27(20):Item 'TT' is not defined"}},
    {"LoneEndOfAnIfInANotAtEnd",
     statements({"OPEN INPUT IN-FILE", "READ IN-FILE NOT AT END", "    IF A = 1 DISPLAY \"N\"", "    END",
                 "    END-READ", "DISPLAY TT", "STOP RUN."}),
     {"27(16):Expected END-IF, found 'END'", "29(20):Item 'TT' is not defined"}},
    {"LoneEndOfAnIfInANotAtEndBeforeThePeriod",
     statements({"OPEN INPUT IN-FILE", "READ IN-FILE NOT AT END", "    IF A = 1 DISPLAY \"N\"", "    END.",
                 "DISPLAY TT", "STOP RUN."}),
     {"27(16):Expected END-IF, found 'END'", "28(20):Item 'TT' is not defined"}},
    {"LoneEndAfterTheWhensOfASearchInAnIf",
     withStorage(tableAndIndex, {"IF A = 1", "    SEARCH TE AT END DISPLAY \"N\"",
                                 "        WHEN TE (IX) = \"Z\" DISPLAY \"F\"", "    END", "END-IF", "DISPLAY TT",
                                 "STOP RUN."}),
     {"12(16):Expected END-SEARCH, found 'END'", "14(20):Item 'TT' is not defined"}},
    {"LoneEndAfterTheWhensOfASearchWithoutAt",
     withStorage(tableAndIndex, {"IF A = 1", "    SEARCH TE", "        END DISPLAY \"N\"",
                                 "        WHEN TE (IX) = \"Z\" DISPLAY \"F\"", "    END", "END-IF", "DISPLAY TT",
                                 "STOP RUN."}),
     {"13(16):Expected END-SEARCH, found 'END'", "15(20):Item 'TT' is not defined"}},
    // After its WHEN phrases a SEARCH takes no AT END: END and a verb
    // are its END-SEARCH.
    {"LoneEndBeforeAVerbAfterTheWhensOfASearch",
     withStorage(tableAndIndex, {"IF A = 1", "    SEARCH TE", "        WHEN TE (IX) = \"Z\" DISPLAY \"F\"", "    END",
                                 "    DISPLAY \"X\"", "END-IF", "DISPLAY TT", "STOP RUN."}),
     {"12(16):Expected END-SEARCH, found 'END'", "15(20):Item 'TT' is not defined"}},
    // END and a verb after an AT END is a second one.
    {"EndAndAVerbAfterAnAtEnd",
     statements({"OPEN INPUT IN-FILE", "READ IN-FILE AT END DISPLAY \"E\"", "END", "    DISPLAY \"X\"",
                 "END-READ", "DISPLAY TT", "STOP RUN."}),
     {"26(12):Duplicated AT END clause", "29(20):Item 'TT' is not defined"}},
    // END PERFORM after a READ's file is its AT END PERFORM, also in an
    // inline PERFORM.
    {"ReadEndPerformInAnInlinePerform",
     statements({"OPEN INPUT IN-FILE", "PERFORM 2 TIMES", "    READ IN-FILE END PERFORM", "        DISPLAY \"E\"",
                 "    END-PERFORM", "END-PERFORM", "DISPLAY TT", "STOP RUN."}),
     {"30(20):Item 'TT' is not defined"}},

    // ---- A misspelt verb after a statement whose operand list is open:
    // the next statement, not one more operand
    {"MisspeltVerbAfterAMoveInAnInlinePerform",
     statements({"PERFORM 2 TIMES", "    MOVE A TO B", "    DISPALY \"X\"", "END-PERFORM", "DISPLAY TT", "STOP RUN."}),
     {"26(16):unknown statement 'DISPALY'", "28(20):Item 'TT' is not defined"}},
    {"MisspeltVerbAfterAMoveInAnIf",
     statements({"IF A > 1", "    MOVE A TO B T", "    DISPALY \"X\"", "END-IF", "DISPLAY TT", "STOP RUN."}),
     {"26(16):unknown statement 'DISPALY'", "28(20):Item 'TT' is not defined"}},
    {"MisspeltVerbAfterAnAddInAnEvaluate",
     statements({"EVALUATE A", "  WHEN 3 ADD 1 TO A B ROUNDED", "    DISPALY A", "END-EVALUATE", "DISPLAY TT",
                 "STOP RUN."}),
     {"26(16):unknown statement 'DISPALY'", "28(20):Item 'TT' is not defined"}},
    {"MisspeltVerbAfterInitialize",
     statements({"INITIALIZE A B", "DISPALY \"X\"", "DISPLAY TT", "STOP RUN."}),
     {"25(12):unknown statement 'DISPALY'", "26(20):Item 'TT' is not defined"}},
    {"MisspeltVerbAfterCallUsing",
     statements({"CALL \"SUB\" USING A B", "ADDD 1 TO A", "DISPLAY TT", "STOP RUN."}),
     {"25(12):unknown statement 'ADDD'", "26(20):Item 'TT' is not defined"}},
    {"MisspeltVerbAfterAReferenceModification",
     statements({"MOVE A TO T (1:2)", "PERFROM 2 TIMES", "    DISPLAY A", "END-PERFORM", "DISPLAY TT", "STOP RUN."}),
     {"25(12):unknown statement 'PERFROM'", "28(20):Item 'TT' is not defined"}},
    {"MisspeltVerbAfterGoTo",
     paragraphs({"    GO TO LAST-P", "    DISPALY \"X\".", "LAST-P.", "    DISPLAY TT", "    STOP RUN."}),
     {"25(12):unknown statement 'DISPALY'", "27(20):Item 'TT' is not defined"}},
    {"MisspeltVerbAfterSetInAnIf",
     withStorage(tableAndIndex,
                 {"IF A = 1", "    SET IX TO A", "    DISPALY \"X\"", "END-IF", "DISPLAY TT", "STOP RUN."}),
     {"11(16):unknown statement 'DISPALY'", "13(20):Item 'TT' is not defined"}},
    {"MisspeltVerbAfterDisplayInAnInlinePerform",
     statements({"PERFORM 2 TIMES", "    DISPLAY A B", "    DISPALY \"X\"", "END-PERFORM", "DISPLAY TT", "STOP RUN."}),
     {"26(16):unknown statement 'DISPALY'", "28(20):Item 'TT' is not defined"}},
    // A word that names nothing with a literal after it, where only
    // receiving items may stand.
    {"UnknownWordWithALiteralAfterAMove", statements({"MOVE A TO B", "SHOW \"X\"", "DISPLAY TT", "STOP RUN."}),
     {"25(12):unknown statement 'SHOW'", "26(20):Item 'TT' is not defined"}},
    // As the first operand it is an undefined item, as before.
    {"WordLikeAVerbAsTheFirstReceivingItem", statements({"MOVE A TO ADDS", "DISPLAY TT", "STOP RUN."}),
     {"24(22):Item 'ADDS' is not defined", "25(20):Item 'TT' is not defined"}},
    // A word that is not like a verb after an operand is one more item,
    // also before a literal where literals are operands too.
    {"UndefinedItemAfterAnOperand", statements({"MOVE A TO B BB", "DISPLAY TT", "STOP RUN."}),
     {"24(24):Item 'BB' is not defined", "25(20):Item 'TT' is not defined"}},
    {"UndefinedItemBeforeALiteralInADisplay", statements({"DISPLAY A", "    TT \"X\"", "STOP RUN."}),
     {"25(16):Item 'TT' is not defined"}},

    // ---- Headers with a hyphen for a blank or a blank for a hyphen: one
    // message, read as the header meant
    {"FileSectionJoined",
     headWith("FILE SECTION.", "FILE-SECTION.",
              {"OPEN INPUT IN-FILE", "DISPLAY IN-REC IX-KEY", "DISPLAY TT", "STOP RUN."}),
     {"10(8):Expected FILE SECTION, found 'FILE-SECTION'", "26(20):Item 'TT' is not defined"}},
    {"FileSectionJoinedAndMisspelt",
     headWith("FILE SECTION.", "FILE-SECTON.",
              {"OPEN INPUT IN-FILE", "DISPLAY IN-REC IX-KEY", "DISPLAY TT", "STOP RUN."}),
     {"10(8):Expected FILE SECTION, found 'FILE-SECTON'", "26(20):Item 'TT' is not defined"}},
    {"WorkingStorageSectionJoined",
     headWith("WORKING-STORAGE SECTION.", "WORKING-STORAGE-SECTION.",
              {"ADD A TO B", "DISPLAY T EOF", "DISPLAY TT", "STOP RUN."}),
     {"17(8):Expected WORKING-STORAGE SECTION, found 'WORKING-STORAGE-SECTION'", "26(20):Item 'TT' is not defined"}},
    {"WorkingStorageWrittenApart",
     headWith("WORKING-STORAGE SECTION.", "WORKING STORAGE SECTION.",
              {"ADD A TO B", "DISPLAY T EOF", "DISPLAY TT", "STOP RUN."}),
     {"17(8):Expected WORKING-STORAGE, found 'WORKING'", "26(20):Item 'TT' is not defined"}},
    {"DataDivisionJoined",
     headWith("DATA DIVISION.", "DATA-DIVISION.", {"OPEN INPUT IN-FILE", "ADD A TO B", "DISPLAY TT", "STOP RUN."}),
     {"9(8):Expected DATA DIVISION, found 'DATA-DIVISION'", "26(20):Item 'TT' is not defined"}},
    {"ProcedureDivisionJoined",
     headWith("PROCEDURE DIVISION.", "PROCEDURE-DIVISION.", {"ADD A TO B", "DISPLAY TT", "STOP RUN."}),
     {"22(8):Expected PROCEDURE DIVISION, found 'PROCEDURE-DIVISION'", "25(20):Item 'TT' is not defined"}},
    {"EnvironmentDivisionJoined",
     headWith("ENVIRONMENT DIVISION.", "ENVIRONMENT-DIVISION.", {"OPEN INPUT IN-FILE", "DISPLAY TT", "STOP RUN."}),
     {"3(8):Expected ENVIRONMENT DIVISION, found 'ENVIRONMENT-DIVISION'", "25(20):Item 'TT' is not defined"}},
    {"InputOutputSectionJoined",
     headWith("INPUT-OUTPUT SECTION.", "INPUT-OUTPUT-SECTION.", {"OPEN INPUT IN-FILE", "DISPLAY TT", "STOP RUN."}),
     {"4(8):Expected INPUT-OUTPUT SECTION, found 'INPUT-OUTPUT-SECTION'", "25(20):Item 'TT' is not defined"}},
    {"InputOutputWrittenApart",
     headWith("INPUT-OUTPUT SECTION.", "INPUT OUTPUT SECTION.", {"OPEN INPUT IN-FILE", "DISPLAY TT", "STOP RUN."}),
     {"4(8):Expected INPUT-OUTPUT, found 'INPUT'", "25(20):Item 'TT' is not defined"}},
    {"FileControlWrittenApart",
     headWith("FILE-CONTROL.", "FILE CONTROL.", {"OPEN INPUT IN-FILE", "DISPLAY TT", "STOP RUN."}),
     {"5(8):Expected FILE-CONTROL, found 'FILE'", "25(20):Item 'TT' is not defined"}},
    // Its period missing too: a second mistake.
    {"FileControlWrittenApartWithoutItsPeriod",
     headWith("FILE-CONTROL.", "FILE CONTROL", {"OPEN INPUT IN-FILE", "DISPLAY TT", "STOP RUN."}),
     {"5(8):Expected FILE-CONTROL, found 'FILE'", "6(12):Expected '.', found 'SELECT'",
      "25(20):Item 'TT' is not defined"}},
    {"ConfigurationSectionJoined", smallWith("CONFIGURATION SECTION.", "CONFIGURATION-SECTION."),
     {"4(8):Expected CONFIGURATION SECTION, found 'CONFIGURATION-SECTION'", "14(20):Item 'TT' is not defined"}},
    {"SourceComputerWrittenApart", smallWith("SOURCE-COMPUTER. X86.", "SOURCE COMPUTER. X86."),
     {"5(8):Expected SOURCE-COMPUTER, found 'SOURCE'", "14(20):Item 'TT' is not defined"}},
    {"SpecialNamesWrittenApart", smallWith("SOURCE-COMPUTER. X86.", "SPECIAL NAMES. DECIMAL-POINT IS COMMA."),
     {"5(8):Expected SPECIAL-NAMES, found 'SPECIAL'", "14(20):Item 'TT' is not defined"}},
    {"ProgramIdWrittenApart", smallWith("PROGRAM-ID. PROG.", "PROGRAM ID. PROG."),
     {"2(8):Expected PROGRAM-ID, found 'PROGRAM'", "14(20):Item 'TT' is not defined"}},
    // Not a section of COBOL 85, which refuses it as written; joined,
    // the one message.
    {"LocalStorageSectionJoined",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "DATA DIVISION.", "WORKING-STORAGE SECTION.",
                  "01 A PIC 9 VALUE 1.", "LOCAL-STORAGE-SECTION.", "01 L PIC 9.", "PROCEDURE DIVISION.",
                  "    DISPLAY A L", "    DISPLAY TT", "    STOP RUN."}),
     {"6(8):Expected LOCAL-STORAGE SECTION, found 'LOCAL-STORAGE-SECTION'", "10(20):Item 'TT' is not defined"}},
    {"LinkageSectionJoined", sectionsWith("LINKAGE SECTION.", "LINKAGE-SECTION."),
     {"6(8):Expected LINKAGE SECTION, found 'LINKAGE-SECTION'", "13(20):Item 'TT' is not defined"}},
    {"ScreenSectionJoined", sectionsWith("SCREEN SECTION.", "SCREEN-SECTION."),
     {"8(8):Expected SCREEN SECTION, found 'SCREEN-SECTION'", "13(20):Item 'TT' is not defined"}},
    {"ScreenSectionMisspelt", sectionsWith("SCREEN SECTION.", "SCRENE SECTION."),
     {"8(8):Expected SCREEN, found 'SCRENE'", "13(20):Item 'TT' is not defined"}},
    {"ProcedureDivisionWithUsingJoined", sectionsWith("PROCEDURE DIVISION USING K.", "PROCEDURE-DIVISION USING K."),
     {"11(8):Expected PROCEDURE DIVISION, found 'PROCEDURE-DIVISION'", "13(20):Item 'TT' is not defined"}},
    {"ObjectComputerWrittenApart", smallWith("SOURCE-COMPUTER. X86.", "OBJECT COMPUTER. X86."),
     {"5(8):Expected OBJECT-COMPUTER, found 'OBJECT'", "14(20):Item 'TT' is not defined"}},
    {"ReportSectionJoined",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
                  "FILE-CONTROL.", "    SELECT R ASSIGN TO \"r.txt\".", "DATA DIVISION.", "FILE SECTION.",
                  "FD R REPORT IS RPT.", "WORKING-STORAGE SECTION.", "01 A PIC 9 VALUE 1.", "REPORT-SECTION.",
                  "RD RPT.", "01 TYPE DETAIL.", "   05 LINE 1 COLUMN 1 PIC 9 SOURCE A.", "PROCEDURE DIVISION.",
                  "    DISPLAY TT", "    STOP RUN."}),
     {"12(8):Expected REPORT SECTION, found 'REPORT-SECTION'", "17(20):Item 'TT' is not defined"}},
    {"CommunicationSectionJoined",
     fixedFormat({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "DATA DIVISION.", "WORKING-STORAGE SECTION.",
                  "01 A PIC 9 VALUE 1.", "COMMUNICATION-SECTION.", "CD CI FOR INPUT.", "01 CI-REC PIC X(10).",
                  "PROCEDURE DIVISION.", "    DISPLAY CI-REC", "    DISPLAY TT", "    STOP RUN."}),
     {"6(8):Expected COMMUNICATION SECTION, found 'COMMUNICATION-SECTION'", "11(20):Item 'TT' is not defined"}},
    {"IoControlWrittenApart", ioControlWith("I-O CONTROL."),
     {"8(8):Expected I-O-CONTROL, found 'I-O'", "17(26):Item 'TT' is not defined"}},

    // ---- Two letters swapped in a division header, and a statement on
    // the line of an END- word written apart
    {"DataDivisionWithTwoLettersSwapped", smallWith("DATA DIVISION.", "DAAT DIVISION."),
     {"6(8):Expected DATA, found 'DAAT'", "14(20):Item 'TT' is not defined"}},
    {"ProcedureDivisionWithTwoLettersSwapped", smallWith("PROCEDURE DIVISION.", "PROCEDURE DIVISINO."),
     {"10(18):Missing 'DIVISION'", "14(20):Item 'TT' is not defined"}},
    {"StatementAfterEndIfApartOnItsLine",
     statements({"IF A > 1", "    DISPLAY \"IN IF\"", "END IF DISPLAY TT", "STOP RUN."}),
     {"26(12):Expected END-IF, found 'END'", "26(27):Item 'TT' is not defined"}},
    {"StatementAfterEndPerformApartOnItsLine",
     statements({"PERFORM 2 TIMES", "    ADD 1 TO A", "END PERFORM DISPLAY TT", "STOP RUN."}),
     {"26(12):Expected END-PERFORM, found 'END'", "26(32):Item 'TT' is not defined"}},
};

INSTANTIATE_TEST_SUITE_P(OneMessagePerMistake, MessageTest, ::testing::ValuesIn(oneMessagePerMistake),
                         [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

}  // namespace
