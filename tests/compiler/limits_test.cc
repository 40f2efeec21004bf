// zarvoc on extreme input: what passes a limit of the compiler or of the
// generated code is an error at its line, and what stays within the
// limits builds and runs right. Each case is a program (or a source
// without one) with either the error zarvoc must give, once, or the
// output the built program must print.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "filestatement_fixture.h"

namespace {

// A program in fixed format around the working-storage lines and the
// statements of its one paragraph.
std::string program(const std::vector<std::string>& storage, const std::vector<std::string>& statements) {
  std::string text;
  auto line = [&text](const std::string& l) { text += "       " + l + "\n"; };
  line("IDENTIFICATION DIVISION.");
  line("PROGRAM-ID. EXTREMES.");
  line("DATA DIVISION.");
  line("WORKING-STORAGE SECTION.");
  for (const std::string& l : storage) line(l);
  line("PROCEDURE DIVISION.");
  line("MAIN-PARAGRAPH.");
  for (const std::string& l : statements) line("    " + l);
  line("    STOP RUN.");
  return text;
}

// The tokens as program lines of at most 60 characters.
std::vector<std::string> wrapped(const std::vector<std::string>& tokens) {
  std::vector<std::string> lines(1);
  for (const std::string& token : tokens) {
    if (lines.back().size() + token.size() + 1 > 60) lines.emplace_back();
    lines.back() += token + " ";
  }
  return lines;
}

std::vector<std::string> repeated(const std::string& token, int n) { return std::vector<std::string>(n, token); }

std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// n IF statements, one inside the other, around ADD 1 TO Y.
std::vector<std::string> nestedIfs(int n) {
  return joined({repeated("IF X = 1", n), {"ADD 1 TO Y"}, repeated("END-IF", n), {"DISPLAY Y"}});
}

const std::vector<std::string> counters = {"01 X PIC 9(4) VALUE 1.", "01 Y PIC 9(4) VALUE 0."};

struct LimitCase {
  const char* name;
  std::function<std::string()> source;
  // An error: where and what, as "L(C):message"; the program is not
  // built. Otherwise empty, and the program prints output.
  std::string error;
  std::string output;
};

const LimitCase cases[] = {
    // The decimal type holds 32 digits.
    {"ThirtyTwoDigitsCountOn",
     [] {
       return program({"01 X PIC 9(32) VALUE 1.", "01 N PIC 9(32) VALUE 99999999999999999999999999999999."},
                      {"ADD 1 TO X ON SIZE ERROR DISPLAY \"SIZE\"", "NOT ON SIZE ERROR DISPLAY X",
                       "END-ADD", "ADD 1 TO N ON SIZE ERROR DISPLAY \"SIZE\" END-ADD"});
     },
     "", "00000000000000000000000000000002\nSIZE\n"},
    {"ThirtyThreeDigits", [] { return program({"01 X PIC 9(33)."}, {}); }, "5(17):Invalid picture string (more than 32 digit positions)", ""},
    {"ScalingPositionsCount", [] { return program({"01 X PIC 9(30)PPP."}, {}); }, "5(17):Invalid picture string (more than 32 digit positions)", ""},
    {"EditedDigitPositions", [] { return program({"01 X PIC -(33)9."}, {}); }, "5(17):Invalid picture string (more than 32 digit positions)", ""},
    {"RepeatCountBeyondAnInt", [] { return program({"01 X PIC 9(99999999999999999999)."}, {}); }, "5(17):Invalid picture string (repeat count too large)", ""},
    {"SizeBeyondAnInt", [] { return program({"01 X PIC X(2000000000)X(2000000000)."}, {}); }, "5(17):Invalid picture string (picture too large)", ""},
    {"LiteralOfThirtyThreeDigits",
     [] { return program(counters, {"COMPUTE Y = 123456789012345678901234567890123"}); },
     "9(24):Numeric literal has more than 32 digits", ""},
    // Sizes and offsets do not wrap round.
    {"TableBeyondTheLargestSize",
     [] { return program({"01 T.", "   05 E PIC X(10) OCCURS 429496730.", "01 Y PIC X(5) VALUE \"HELLO\"."}, {"MOVE \"ABCDEFGHIJ\" TO E(2)", "DISPLAY Y"}); },
     "6(11):Data item E takes more than 2147483647 bytes", ""},
    {"GroupBeyondTheLargestSize",
     [] { return program({"01 T.", "   05 A PIC X(2000000000).", "   05 B PIC X(200000000)."}, {}); },
     "5(8):Data item T takes more than 2147483647 bytes", ""},
    {"StorageBeyondTheLargestSize",
     [] { return program({"01 T PIC X(2000000000).", "01 U PIC X(200000000)."}, {}); },
     "6(8):Working storage takes more than 2147483647 bytes", ""},
    // Nesting: 999 IFs and a statement in the innermost make the
    // deepest nesting there may be.
    {"DeepestIfs", [] { return program(counters, nestedIfs(999)); }, "", "0001\n"},
    {"IfsTooDeep", [] { return program(counters, nestedIfs(1000)); }, "1009(12):Nested more than 1000 levels deep", ""},
    {"TwentyThousandIfs", [] { return program(counters, nestedIfs(20000)); }, "1009(12):Nested more than 1000 levels deep", ""},
    {"ParenthesesTooDeep",
     [] { return program(counters, wrapped(joined({{"COMPUTE Y ="}, repeated("(", 100000), {"X"}, repeated(")", 100000)}))); },
     "42(42):Nested more than 1000 levels deep", ""},
    {"NotTooDeep",
     [] { return program(counters, wrapped(joined({{"IF"}, repeated("NOT", 5000), {"X = 1 DISPLAY Y END-IF"}}))); },
     "75(52):Nested more than 1000 levels deep", ""},
    {"OperatorChainTooLong",
     [] { return program(counters, wrapped(joined({{"COMPUTE Y = X"}, repeated("+ X", 100000)}))); },
     "75(64):Expression nested more than 1000 levels deep", ""},
    {"ConditionChainTooLong",
     [] { return program(counters, wrapped(joined({{"IF X = 1"}, repeated("AND X = 1", 100000), {"DISPLAY Y END-IF"}}))); },
     "92(32):Expression nested more than 1000 levels deep", ""},
    {"SignsInARow",
     [] { return program({"01 X PIC S9(4) VALUE 3.", "01 Y PIC S9(4)."}, {"COMPUTE Y = - - X", "DISPLAY Y", "COMPUTE Y = 1 - -5", "DISPLAY Y"}); },
     "", "000C\n000F\n"},
    // The source reader.
    {"EndlessCopyMember",
     [] { return program({"COPY \"/dev/zero\"."}, {}); },
     "/dev/zero: Error at 1(1):Source line longer than 65535 characters", ""},
    {"NulInALiteral",
     [] { return program({}, {std::string("DISPLAY \"AB") + '\0' + "CD\""}); },
     "7(23):NUL character in literal", ""},
    {"EmptySource", [] { return std::string(); }, "1(1):no program in the source", ""},
    {"OnlyComments", [] { return std::string("      * nothing but a comment\n"); }, "2(1):no program in the source", ""},
};

class LimitTest : public FileStatementTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitTest, IsAnErrorAtItsLineOrRunsRight) {
  const LimitCase& c = GetParam();
  const Translation translation = translate(c.source());
  if (!c.error.empty()) {
    EXPECT_EQ(translation.status, 1) << translation.messages;
    // Reported once, at its place, in the parser's format.
    const std::string at = c.error[0] == '/' ? c.error : "prog.cbl: Error at " + c.error;
    EXPECT_NE(translation.messages.find(at + "\n"), std::string::npos) << translation.messages;
    EXPECT_NE(translation.messages.find("\n1 ERROR; NO WARNINGS; \n"), std::string::npos) << translation.messages;
    return;
  }
  ASSERT_EQ(translation.status, 0) << translation.messages;
  const RunOutcome run = buildAndRun();
  ASSERT_EQ(run.build, "");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, c.output);
}

INSTANTIATE_TEST_SUITE_P(Limits, LimitTest, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

}  // namespace
