// The parse helpers: optional and required words, operators and the
// period, and the "expected" report.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "captured_output.h"
#include "cobolparser.h"
#include "parse_fixture.h"

namespace {

using Helper = const char* (CobolParser::*)(const char*);

// Checks the parser's helpers for single words, operators and the period by what they return,
// print and leave as the next token. One table runs the optional helpers, which must stay silent
// and consume nothing on a mismatch; another runs the required ones, which report once and skip
// forward. The remaining tests look at expected, at the last consumed token and at several helpers
// asked at one place. CapturedOutput is set up before the calls whose messages are compared.
// Helpers return null for no match, so shown turns null into printable text, which also makes
// EXPECT_EQ compare characters instead of pointers.
std::string shown(const char* text) { return text != nullptr ? text : "<none>"; }

// ---------------------------------------------------------------------
// Optional forms

struct OptionalCase {
  const char* name;
  const char* line;
  // A member pointer, so one test body serves optionalReserved, optionalId and optionalOp, which
  // share a signature.
  Helper helper;
  const char* wanted;
  const char* result;  // null: no match
};

// GoogleTest finds this overload through the type's namespace and prints the row's name in place
// of its raw bytes.
void PrintTo(const OptionalCase& c, std::ostream* out) { *out << c.name; }

class OptionalTest : public ParseFixture, public ::testing::WithParamInterface<OptionalCase> {};

TEST_P(OptionalTest, ConsumesTheTokenOnlyWhenItMatches) {
  const OptionalCase& c = GetParam();
  CobolParser& p = source({c.line});
  CapturedOutput out;
  const char* result = (p.*c.helper)(c.wanted);
  EXPECT_EQ(out.text(), "") << "an optional element is never reported";
  EXPECT_EQ(shown(result), shown(c.result));
  const int consumed = c.result != nullptr ? 1 : 0;
  // Token numbers start at 1, so a match moves to 2 and a mismatch stays at 1.
  EXPECT_EQ(tokenNumber(), 1 + consumed);
  // A second parser on the same file says what the token should be, which would expose a failed
  // look that altered or lost the text.
  EXPECT_EQ(next(), freshToken(1 + consumed));
  EXPECT_EQ(p.getNumErrors(), 0);
}

// A match needs the whole token and the right kind: MOVES is not MOVE, <= does not give up its <,
// -1 is one number and not an operator, and a quoted 'MOVE' is a literal. optionalId also takes
// reserved words, while optionalReserved refuses COUNTER, which is not in its table.
INSTANTIATE_TEST_SUITE_P(
    ParseHelpers, OptionalTest,
    ::testing::Values(
        OptionalCase{"ReservedWord", "MOVE A", &CobolParser::optionalReserved, "MOVE", "MOVE"},
        OptionalCase{"ReservedWordInLowerCase", "move a", &CobolParser::optionalReserved, "MOVE",
                     "MOVE"},
        OptionalCase{"OtherReservedWord", "ADD A", &CobolParser::optionalReserved, "MOVE", nullptr},
        OptionalCase{"LongerWord", "MOVES", &CobolParser::optionalReserved, "MOVE", nullptr},
        OptionalCase{"WordNotInTheTable", "COUNTER", &CobolParser::optionalReserved, "COUNTER",
                     nullptr},
        OptionalCase{"WordOfADialectNoOptionSets", "REPOSITORY", &CobolParser::optionalReserved,
                     "REPOSITORY", nullptr},
        OptionalCase{"ReservedWordAsLiteral", "'MOVE'", &CobolParser::optionalReserved, "MOVE",
                     nullptr},
        OptionalCase{"PlainWord", "COUNTER", &CobolParser::optionalId, "COUNTER", "COUNTER"},
        OptionalCase{"ReservedWordAsPlainWord", "MOVE", &CobolParser::optionalId, "MOVE", "MOVE"},
        OptionalCase{"OtherPlainWord", "COUNTER", &CobolParser::optionalId, "COUNT", nullptr},
        OptionalCase{"PlainWordAsLiteral", "'COUNTER'", &CobolParser::optionalId, "COUNTER",
                     nullptr},
        OptionalCase{"Operator", "= 1", &CobolParser::optionalOp, "=", "="},
        OptionalCase{"TwoCharacterOperator", "<= 1", &CobolParser::optionalOp, "<=", "<="},
        OptionalCase{"FirstCharacterOfAnOperator", "<= 1", &CobolParser::optionalOp, "<", nullptr},
        OptionalCase{"OtherOperator", "( A )", &CobolParser::optionalOp, ")", nullptr},
        OptionalCase{"SignOfANumber", "-1", &CobolParser::optionalOp, "-", nullptr},
        OptionalCase{"OperatorAsWord", "A", &CobolParser::optionalOp, "A", nullptr}),
    [](const ::testing::TestParamInfo<OptionalCase>& info) {
      return std::string(info.param.name);
    });

// A failed look retypes the word in the pipe; other helpers asked at the
// same place still get it.
TEST_F(ParseFixture, AfterAFailedLookOtherHelpersStillMatchTheWord) {
  CobolParser& p = source({"COUNTER MOVE"});
  EXPECT_EQ(p.optionalReserved("COUNTER"), nullptr);
  EXPECT_EQ(shown(p.optionalId("COUNTER")), "COUNTER");
  // The same holds for MOVE, a reserved word: two failed looks, one as a plain word and one as an
  // operator, leave it matchable.
  EXPECT_EQ(p.optionalId("ADD"), nullptr);
  EXPECT_EQ(p.optionalOp("MOVE"), nullptr);
  EXPECT_EQ(shown(p.optionalReserved("MOVE")), "MOVE");
  EXPECT_EQ(next(), "");
}

// ---------------------------------------------------------------------
// Required forms

struct RequiredCase {
  const char* name;
  std::vector<std::string> lines;
  Helper helper;  // null: requiredDot
  const char* wanted;
  const char* result;  // null: recovery stopped
  // Used only with a message; the rows without one put 0 for line and column.
  int line;            // where the one report stands
  int column;
  const char* message;  // null: no report
  std::string after;    // the next token afterwards
};

void PrintTo(const RequiredCase& c, std::ostream* out) { *out << c.name; }

class RequiredTest : public ParseFixture, public ::testing::WithParamInterface<RequiredCase> {};

TEST_P(RequiredTest, ReportsOnceAndSkipsToTheElement) {
  const RequiredCase& c = GetParam();
  CobolParser& p = source(c.lines);
  CapturedOutput out;
  // requiredDot takes no argument and does not fit Helper, so a null pointer selects it.
  const char* result = c.helper != nullptr ? (p.*c.helper)(c.wanted) : p.requiredDot();
  EXPECT_EQ(out.text(), c.message != nullptr ? error(c.line, c.column, c.message) : "");
  EXPECT_EQ(shown(result), shown(c.result));
  EXPECT_EQ(p.getNumErrors(), c.message != nullptr ? 1 : 0);
  // Shows where skipping ended: just past the element when it was found, or at the end of input,
  // as an empty text, when not.
  EXPECT_EQ(next(), c.after);
}

const Helper reserved = &CobolParser::requiredReserved;
const Helper op = &CobolParser::requiredOp;
const Helper word = &CobolParser::requiredId;
const Helper period = nullptr;

INSTANTIATE_TEST_SUITE_P(
    ParseHelpers, RequiredTest,
    ::testing::Values(
        RequiredCase{"ReservedWordPresent", {"TO B"}, reserved, "TO", "TO", 0, 0, nullptr, "B"},
        RequiredCase{"ReservedWordAfterStrayTokens", {"A 'LIT' + 12", "    TO B"}, reserved, "TO",
                     "TO", 1, 8, "Missing 'TO'", "B"},
        RequiredCase{"ReservedWordMissingAtTheEnd", {"A B"}, reserved, "TO", nullptr, 1, 8,
                     "Missing 'TO'", ""},
        RequiredCase{"ReservedWordMissingInAnEmptySource", {}, reserved, "TO", nullptr, 1, 1,
                     "Missing 'TO'", ""},
        RequiredCase{"PlainWordAsReservedWord", {"COUNTER"}, reserved, "COUNTER", nullptr, 1, 8,
                     "Missing 'COUNTER'", ""},
        RequiredCase{"ReportedAtTheTokenAskedFor", {"", "        A TO"}, reserved, "TO", "TO", 2,
                     16, "Missing 'TO'", ""},
        RequiredCase{"OperatorPresent", {") A"}, op, ")", ")", 0, 0, nullptr, "A"},
        RequiredCase{"OperatorAfterStrayTokens", {"A B ) C"}, op, ")", ")", 1, 8, "Missing ')'",
                     "C"},
        RequiredCase{"OperatorMissing", {"A B"}, op, ")", nullptr, 1, 8, "Missing ')'", ""},
        RequiredCase{"WordPresent", {"COUNTER A"}, word, "COUNTER", "COUNTER", 0, 0, nullptr,
                     "A"},
        RequiredCase{"ReservedWordAsWord", {"A MOVE B"}, word, "MOVE", "MOVE", 1, 8,
                     "Missing 'MOVE'", "B"},
        RequiredCase{"WordMissing", {"A B"}, word, "COUNTER", nullptr, 1, 8,
                     "Missing 'COUNTER'", ""},
        RequiredCase{"PeriodPresent", {". A"}, period, nullptr, ".", 0, 0, nullptr, "A"},
        RequiredCase{"PeriodAfterStrayTokens", {"A 1.5 B. C"}, period, nullptr, ".", 1, 8,
                     "Expected '.', found 'A'", "C"},
        RequiredCase{"PeriodMissing", {"", "  'TEXT' B"}, period, nullptr, nullptr, 2, 10,
                     "Expected '.', found 'TEXT'", ""},
        RequiredCase{"PeriodMissingInAnEmptySource", {}, period, nullptr, nullptr, 1, 1,
                     "Expected '.', found the end of the file", ""}),
    [](const ::testing::TestParamInfo<RequiredCase>& info) {
      return std::string(info.param.name);
    });

// ---------------------------------------------------------------------
// "expected"

TEST_F(ParseFixture, ExpectedNamesTheNextTokenAtItsPlaceWithoutConsumingIt) {
  CobolParser& p = source({"A", "     + B"});
  ASSERT_NE(p.optionalId("A"), nullptr);
  const int before = tokenNumber();
  CapturedOutput out;
  p.expected("expression");
  EXPECT_EQ(out.text(), error(2, 13, "Expected expression, found '+'"));
  EXPECT_EQ(tokenNumber(), before);
  EXPECT_EQ(shown(p.optionalOp("+")), "+");
  EXPECT_EQ(p.getNumErrors(), 1);
}

// At the last token of the file, the line after it being no place to
// look at; what else is missing there has the same cause and is not
// reported again. An empty literal is a token like any other.
TEST_F(ParseFixture, ExpectedAtTheEndOfInputNamesItOnceAtTheLastToken) {
  CobolParser& p = source({"A", "     \"\""});
  ASSERT_NE(p.optionalId("A"), nullptr);
  CapturedOutput out;
  p.expected("data name");
  // Consumes the last token, so the calls below run at the end of input. The check is against null
  // because an empty literal still returns a result.
  ASSERT_NE(p.alphanumericLiteral(), nullptr);
  p.expected("'.'");
  p.expected("data name");
  EXPECT_EQ(p.requiredReserved("TO"), nullptr);
  EXPECT_EQ(out.text(), error(2, 13, "Expected data name, found ''") +
                            error(2, 13, "Expected '.', found the end of the file"));
  EXPECT_EQ(p.getNumErrors(), 2);
}

// ---------------------------------------------------------------------
// previousIsDot

TEST_F(ParseFixture, PreviousIsDotLooksAtTheLastConsumedToken) {
  CobolParser& p = source({"A. B"});
  EXPECT_EQ(p.previousIsDot(), nullptr) << "no token consumed yet";
  ASSERT_NE(p.optionalId("A"), nullptr);
  EXPECT_EQ(p.previousIsDot(), nullptr);
  // Saved after A and before the period, so restoring it makes A the last consumed token again.
  const ParserState beforeDot = p.getParserState();
  ASSERT_NE(p.requiredDot(), nullptr);
  EXPECT_EQ(shown(p.previousIsDot()), ".");
  ASSERT_NE(p.optionalId("B"), nullptr);
  EXPECT_EQ(p.previousIsDot(), nullptr);
  p.setParserState(beforeDot);
  EXPECT_EQ(p.previousIsDot(), nullptr) << "after backing up, the period is not consumed";
}

TEST_F(ParseFixture, PreviousIsDotIsNoForAPeriodInsideANumber) {
  CobolParser& p = source({"1.5 X"});
  // 1.5 is passed over as a single token, and its point does not count as a period.
  skip(1);
  EXPECT_EQ(p.previousIsDot(), nullptr);
  EXPECT_EQ(next(), "X");
}

}  // namespace
