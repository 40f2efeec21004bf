// What zarvoc accepts builds, and what it refuses is refused at its
// place: each case is a program with either the one error zarvoc must
// give, at its line and column, or the output the built program prints.
// Programs that once passed zarvoc without an error and then failed in
// g++ or the linker are here, as are slips that were silently taken.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filestatement_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Fixed-format lines: each placed after the sequence area.
std::string source(const Lines& lines) {
  std::string text;
  for (const std::string& l : lines) text += "       " + l + "\n";
  return text;
}

// A program around its working-storage lines and statements.
std::string withStorage(const Lines& storage, const Lines& statements) {
  Lines lines = {"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "DATA DIVISION.", "WORKING-STORAGE SECTION."};
  lines.insert(lines.end(), storage.begin(), storage.end());
  lines.push_back("PROCEDURE DIVISION.");
  for (const std::string& s : statements) lines.push_back("    " + s);
  lines.push_back("    STOP RUN.");
  return source(lines);
}

struct RefusalCase {
  const char* name;
  std::string source;
  // The one error, "L(C):message"; empty when the program builds and
  // prints output.
  std::string error;
  std::string output;
  Lines options;  // given to zarvoc before the usual ones
  // Files the case needs beside prog.cbl: name, contents.
  std::vector<std::pair<std::string, std::string>> files;
};

const RefusalCase cases[] = {
    // A PROGRAM-ID written twice: the second once read as a nested
    // program of the same name, which the caller never found at link.
    {"ProgramIdTwiceInANestedProgram",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "    CALL \"INNER\"",
             "    STOP RUN.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. INNER.", "PROGRAM-ID. INNER.",
             "PROCEDURE DIVISION.", "    DISPLAY \"IN\"", "    EXIT PROGRAM.", "END PROGRAM INNER.",
             "END PROGRAM OUTER."}),
     "8(8):PROGRAM-ID is written twice in one identification division", "", {}, {}},
    {"ProgramIdTwice",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "PROGRAM-ID. PROG.", "PROCEDURE DIVISION.",
             "    STOP RUN."}),
     "3(8):PROGRAM-ID is written twice in one identification division", "", {}, {}},
    // The procedure division is optional: the program does nothing.
    {"NoProcedureDivision",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "DATA DIVISION.", "WORKING-STORAGE SECTION.",
             "01 X PIC X VALUE \"A\"."}),
     "", "", {}, {}},
    {"NestedProgramWithoutProcedureDivisionIsCalled",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "    CALL \"INNER\"",
             "    DISPLAY \"BACK\"", "    STOP RUN.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. INNER.",
             "END PROGRAM INNER.", "END PROGRAM OUTER."}),
     "", "BACK\n", {}, {}},
    // Declaratives are sections: a USE with no header before it.
    {"UseWithoutSectionHeader",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
             "FILE-CONTROL.", "    SELECT F ASSIGN TO \"f.dat\".", "DATA DIVISION.", "FILE SECTION.", "FD F.",
             "01 R PIC X.", "PROCEDURE DIVISION.", "DECLARATIVES.", "    USE AFTER ERROR PROCEDURE ON F.",
             "    DISPLAY \"ERROR\".", "END DECLARATIVES.", "MAIN SECTION.", "    STOP RUN."}),
     "13(12):Expected section header, found 'USE'", "", {}, {}},
    // A reserved word as a file name is named at its SELECT; the file's
    // other uses then report their own lines.
    {"ReservedWordAsFileName",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
             "FILE-CONTROL.", "    SELECT RD ASSIGN TO \"f.dat\".", "PROCEDURE DIVISION.", "    STOP RUN."}),
     "6(19):RD is a reserved word and cannot name a file", "", {}, {}},
    {"NextWithoutSentence", withStorage({}, {"NEXT"}), "7(12):Expected SENTENCE, found 'STOP'", "", {}, {}},
    // A missing COPY member: every path tried, in the include folders
    // too, and the file that is there under another extension.
    {"CopyMemberUnderAnotherExtension",
     withStorage({"COPY MEMBER."}, {}),
     "5(20):Unable to open copy member 'MEMBER' (tried MEMBER, inc/MEMBER, member, inc/member; "
     "inc/member.cpy has another extension: give -x cpy)",
     "", {"-I", "inc"}, {{"inc/member.cpy", "       01 X PIC X.\n"}}},
    {"CopyMemberWithTheWrongExtension",
     withStorage({"COPY MEMBER."}, {}),
     "5(20):Unable to open copy member 'MEMBER' (tried MEMBER.cob, inc/MEMBER.cob, member.cob, inc/member.cob, "
     "MEMBER.COB, inc/MEMBER.COB; inc/member.cpy has another extension: give -x cpy)",
     "", {"-I", "inc", "-x", "cob"}, {{"inc/member.cpy", "       01 X PIC X.\n"}}},
    {"CopyMemberNowhere",
     withStorage({"COPY MEMBER."}, {}),
     "5(20):Unable to open copy member 'MEMBER' (tried MEMBER, inc/MEMBER, member, inc/member)", "",
     {"-I", "inc"}, {{"inc/other.cpy", "       01 X PIC X.\n"}}},
    // A VALUE literal that does not fit its item.
    {"ValueLongerThanItsItem", withStorage({"01 X PIC X(3) VALUE \"ABCD\"."}, {}),
     "5(28):VALUE literal does not fit in X", "", {}, {}},
    {"HexadecimalValueLongerThanItsItem", withStorage({"01 X PIC X(2) VALUE X\"414243\"."}, {}),
     "5(28):VALUE literal does not fit in X", "", {}, {}},
    {"ValueWithMoreIntegerDigits", withStorage({"01 X PIC S9(3) COMP VALUE -1234."}, {}),
     "5(34):VALUE literal does not fit in X", "", {}, {}},
    {"ValueWithMoreDecimalPlaces", withStorage({"01 X PIC 9V9 VALUE 1.25."}, {}),
     "5(27):VALUE literal does not fit in X", "", {}, {}},
    {"EditedValueLongerThanItsItem", withStorage({"01 X PIC ZZ9 VALUE \"ABCD\"."}, {}),
     "5(27):VALUE literal does not fit in X", "", {}, {}},
    // Zeros before the integer digits and after the decimal ones lose
    // nothing; figurative constants and ALL literals fill any size; a
    // condition value is not the item's content.
    {"ValuesThatFit",
     withStorage({"01 A PIC 9V9 VALUE 001.50.", "01 B PIC X(3) VALUE ALL \"ABCD\".", "01 C PIC X(2) VALUE SPACES.",
                  "01 D PIC 99 VALUE ZERO.", "01 E PIC X(3) VALUE \"ABC\".", "01 F PIC S99 VALUE -99.",
                  "01 G PIC X VALUE \"Y\".", "   88 YES VALUE \"YES\".", "01 H PIC 9(3)PP VALUE 12300."},
                 {"DISPLAY A \" \" B \" \" C \"|\" D \" \" E \" \" F"}),
     "", "15 ABC   |00 ABC 9R\n", {}, {}},
    // Reference modification selects characters of a function's text:
    // a number has none, and constant positions stay within a text whose
    // length is known; variable ones are not checked.
    {"NumericFunctionReferenceModified", withStorage({"01 W PIC X(5)."}, {"DISPLAY FUNCTION RANDOM (1) (1:2)"}),
     "7(20):Function RANDOM has a numeric value: it cannot be reference modified", "", {}, {}},
    {"FunctionReferenceModifiedPastItsEnd", withStorage({"01 W PIC X(5)."}, {"MOVE FUNCTION UPPER-CASE (W) (3:4) TO W"}),
     "7(41):Reference modification outside the value of function UPPER-CASE (5 characters)", "", {}, {}},
    {"FunctionReferenceModifiedBeforeItsStart",
     withStorage({"01 W PIC X(5)."}, {"DISPLAY FUNCTION CURRENT-DATE (0:1)"}),
     "7(42):Reference modification outside the value of function CURRENT-DATE (21 characters)", "", {}, {}},
    {"FunctionReferenceModifiedAtVariablePositions",
     withStorage({"01 W PIC X(5) VALUE \"abcde\".", "01 P PIC 9 VALUE 4."},
                 {"DISPLAY FUNCTION UPPER-CASE (W) (P:)", "DISPLAY FUNCTION REVERSE (W) (P - 2:P - 1)"}),
     "", "DE\ndcb\n", {}, {}},
    // TRUE, FALSE and conditions are selection objects of conditions,
    // TRUE and FALSE only.
    {"TruthObjectOfAValueSubject", withStorage({"01 W PIC X(5)."}, {"EVALUATE W WHEN TRUE CONTINUE END-EVALUATE"}),
     "7(28):A selection object TRUE, FALSE or a condition needs a condition, TRUE or FALSE as its subject", "", {},
     {}},
    {"ValueObjectOfATruthSubject", withStorage({"01 W PIC X(5)."}, {"EVALUATE TRUE WHEN 1 CONTINUE END-EVALUATE"}),
     "7(31):The selection object of a condition, TRUE or FALSE must be a condition, TRUE, FALSE or ANY", "", {}, {}},
    {"RangeObjectOfAConditionSubject",
     withStorage({"01 W PIC X(5)."}, {"EVALUATE W = \"A\" WHEN 1 THRU 2 CONTINUE END-EVALUATE"}),
     "7(34):The selection object of a condition, TRUE or FALSE must be a condition, TRUE, FALSE or ANY", "", {}, {}},
};

class RefusalTest : public FileStatementTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, IsAnErrorAtItsPlaceOrBuildsAndRuns) {
  const RefusalCase& c = GetParam();
  for (const auto& file : c.files) dir.write(file.first, file.second);
  const Translation translation = translate(c.source, true, c.options);
  if (!c.error.empty()) {
    EXPECT_EQ(translation.status, 1) << translation.messages;
    EXPECT_NE(translation.messages.find("prog.cbl: Error at " + c.error + "\n"), std::string::npos)
        << translation.messages;
    EXPECT_NE(translation.messages.find("\n1 ERROR; NO WARNINGS; \n"), std::string::npos) << translation.messages;
    return;
  }
  ASSERT_EQ(translation.status, 0) << translation.messages;
  const RunOutcome run = buildAndRun();
  ASSERT_EQ(run.build, "");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, c.output);
}

// A numeric item with decimal places moved to an alphanumeric item loses
// its fraction: a warning at the receiving item, under -W only; integers
// and numeric receivers draw none. The move itself still happens.
TEST_F(FileStatementTest, FractionMovedToAlphanumericWarnsUnderW) {
  const std::string program =
      withStorage({"01 N PIC 9(3)V99 VALUE 1.5.", "01 I PIC 9(3) VALUE 7.", "01 T PIC X(6).", "01 M PIC 9(3)."},
                  {"MOVE I TO T", "MOVE N TO M T", "DISPLAY T \"|\" M"});
  const Translation warned = translate(program, true, {"-W"});
  ASSERT_EQ(warned.status, 0) << warned.messages;
  EXPECT_NE(warned.messages.find("prog.cbl: warning at 11(24):A numeric item with decimal places moved to an "
                                 "alphanumeric item loses its fractional digits\n"),
            std::string::npos)
      << warned.messages;
  EXPECT_EQ(warned.messages.find("warning at 10("), std::string::npos) << warned.messages;
  EXPECT_NE(warned.messages.find("1 WARNING"), std::string::npos) << warned.messages;

  const Translation quiet = translate(program, true);
  ASSERT_EQ(quiet.status, 0) << quiet.messages;
  EXPECT_EQ(quiet.messages.find("warning"), std::string::npos) << quiet.messages;
  const RunOutcome run = buildAndRun();
  ASSERT_EQ(run.build, "");
  EXPECT_EQ(run.out, "001   |001\n");
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalTest, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
