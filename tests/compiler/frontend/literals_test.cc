// Literals, figurative constants, symbolic characters, ALL, literal
// ranges, the HP-3000 registers and the report and linage counters.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "operand_fixture.h"

namespace {

using namespace std::string_literals;

// Runs the parser's literal routines over one-line sources and compares the printed tree, the
// token count and the error output with expected text. Three tables drive the parameterised tests,
// for plain literals, symbolic characters and counters; the other tests cover cases that need
// earlier tokens consumed, nested symbol levels or a live node. A test calls source first, since
// that creates the parser, then enters any declarations, then parses. Results go through run,
// which frees the node, except where a test inspects the node itself and deletes it.
struct LiteralCase {
  const char* name;
  const char* line;
  // Passed to setDialect, and it changes what a word means: CURRENT-DATE reads as a
  // SpecialRegister under 4 and as nothing under 1.
  int dialect;
  const char* tree;  // of parseLiteral; "<none>": nothing read
  int consumed;
};

void PrintTo(const LiteralCase& c, std::ostream* out) { *out << c.name; }

class LiteralOrderTest : public OperandFixture, public ::testing::WithParamInterface<LiteralCase> {};

TEST_P(LiteralOrderTest, ReadsTheFirstFormThatMatches) {
  const LiteralCase& c = GetParam();
  source({c.line}, c.dialect);
  const Outcome outcome = run(&CobolParser::parseLiteral);
  EXPECT_EQ(outcome.tree, c.tree);
  EXPECT_EQ(outcome.consumed, c.consumed);
  EXPECT_EQ(outcome.messages, "");
}

// Several rows fix how a token's text is stored: 'IT''S' folds the doubled quote to IT'S, zeroes
// comes back as ZEROES, and -3 is one token with its sign. The X after 'IT''S' shows that reading
// stops after one literal.
INSTANTIATE_TEST_SUITE_P(
    Literals, LiteralOrderTest,
    ::testing::Values(
        LiteralCase{"Alphanumeric", "'IT''S' X", 1, "AlphanumericLiteral, name=IT'S\n", 1},
        LiteralCase{"Hexadecimal", "X'1F'", 1, "HexadecimalLiteral, name=1F\n", 1},
        LiteralCase{"Numeric", "12.50", 1, "NumericLiteral, name=12.50\n", 1},
        LiteralCase{"SignedNumeric", "-3", 1, "NumericLiteral, name=-3\n", 1},
        LiteralCase{"Boolean", "B'101'", 1, "BooleanLiteral, name=101\n", 1},
        LiteralCase{"HexBoolean", "BX'1F'", 1, "HexBooleanLiteral, name=1F\n", 1},
        LiteralCase{"OctalInHp3000", "%17", 4, "OctalLiteral, name=17\n", 1},
        LiteralCase{"Zero", "ZERO", 1, "FigurativeZero, name=ZERO\n", 1},
        LiteralCase{"Zeros", "ZEROS", 1, "FigurativeZero, name=ZEROS\n", 1},
        LiteralCase{"Zeroes", "zeroes", 1, "FigurativeZero, name=ZEROES\n", 1},
        LiteralCase{"Space", "SPACE", 1, "FigurativeSpace, name=SPACE\n", 1},
        LiteralCase{"Spaces", "SPACES", 1, "FigurativeSpace, name=SPACES\n", 1},
        LiteralCase{"HighValue", "HIGH-VALUE", 1, "FigurativeHighValue, name=HIGH-VALUE\n", 1},
        LiteralCase{"HighValues", "HIGH-VALUES", 1, "FigurativeHighValue, name=HIGH-VALUES\n", 1},
        LiteralCase{"LowValue", "LOW-VALUE", 1, "FigurativeLowValue, name=LOW-VALUE\n", 1},
        LiteralCase{"LowValues", "LOW-VALUES", 1, "FigurativeLowValue, name=LOW-VALUES\n", 1},
        LiteralCase{"Quote", "QUOTE", 1, "FigurativeQuote, name=QUOTE\n", 1},
        LiteralCase{"Quotes", "QUOTES", 1, "FigurativeQuote, name=QUOTES\n", 1},
        LiteralCase{"True", "TRUE", 1, "FigurativeTrue, name=TRUE\n", 1},
        LiteralCase{"False", "FALSE", 1, "FigurativeFalse, name=FALSE\n", 1},
        // NULL is reserved only in a word set no option selects, and NULLS
        // in none: neither is a figurative constant.
        LiteralCase{"NullIsNoFigurative", "NULL", 1, "<none>", 0},
        LiteralCase{"NullsIsNoFigurative", "NULLS", 4, "<none>", 0},
        LiteralCase{"OtherReservedWord", "MOVE", 1, "<none>", 0},
        LiteralCase{"CurrentDateInHp3000", "CURRENT-DATE", 4,
                    "SpecialRegister, name=CURRENT-DATE\n", 1},
        LiteralCase{"WhenCompiledInHp3000", "WHEN-COMPILED", 4,
                    "SpecialRegister, name=WHEN-COMPILED\n", 1},
        LiteralCase{"TimeOfDayInHp3000", "TIME-OF-DAY", 4, "SpecialRegister, name=TIME-OF-DAY\n",
                    1},
        LiteralCase{"CurrentDateIsAWordElsewhere", "CURRENT-DATE", 1, "<none>", 0},
        LiteralCase{"AllLiteral", "ALL 'AB'", 1, "All, name=<null>\n  AlphanumericLiteral, name=AB\n",
                    2},
        LiteralCase{"AllFigurative", "ALL ZEROS", 1, "All, name=<null>\n  FigurativeZero, name=ZEROS\n",
                    2},
        // N"..." outside pseudo-text is the word N and a literal.
        LiteralCase{"NationalIsNoOperand", "N'AB'", 1, "<none>", 0}),
    [](const ::testing::TestParamInfo<LiteralCase>& info) { return std::string(info.param.name); });

TEST_F(OperandFixture, AllWithoutALiteralIsReportedAndKept) {
  source({"MOVE ALL . X"});
  // MOVE is passed over before run, which counts tokens from its own start; the count of 1 below
  // is therefore ALL alone.
  parser->optionalReserved("MOVE");
  const Outcome outcome = run(&CobolParser::parseAll);
  EXPECT_EQ(outcome.tree, "All, name=<null>\n");
  // Source text starts at column 8, so the period, nine characters into the line, is at 17. It is
  // named in the report but left unread.
  EXPECT_EQ(outcome.messages, error(1, 17, "Expected Literal, found '.'"));
  EXPECT_EQ(outcome.consumed, 1);
}

TEST_F(OperandFixture, NationalLiteralHasItsOwnRoutine) {
  source({"N'AB'"});
  EXPECT_EQ(run(&CobolParser::parseNationalLiteral).tree, "NationalLiteral, name=AB\n");
}

TEST_F(OperandFixture, LiteralsAreStampedOverTheirToken) {
  source({"MOVE 'ABC' TO X"});
  parser->optionalReserved("MOVE");
  // run would delete the node before its position could be read, so the test holds it and deletes
  // it itself.
  Cobol::Literal* literal = parser->parseLiteral();
  ASSERT_NE(literal, nullptr);
  // The span includes both quotes: five characters from column 13 give an inclusive end at 17.
  EXPECT_EQ(span(literal), "1:13-1:17");
  TreeNode::deleteTree(literal);
}

// ---------------------------------------------------------------------
// Symbolic characters

struct SymbolicCase {
  const char* name;
  unsigned ordinal;
  std::string text;
};

void PrintTo(const SymbolicCase& c, std::ostream* out) { *out << c.name; }

class SymbolicTest : public OperandFixture, public ::testing::WithParamInterface<SymbolicCase> {};

TEST_P(SymbolicTest, StandsForTheCharacterBeforeItsOrdinal) {
  source({"BELL"});
  Cobol::SymbolicCharacter* bell = keep(new Cobol::SymbolicCharacter);
  bell->setName("BELL");
  bell->setValue(GetParam().ordinal);
  declare("BELL", bell);
  Cobol::FigurativeConstant* literal = parser->parseFigurativeConstant();
  ASSERT_NE(literal, nullptr);
  EXPECT_EQ(literal->getClassNumber(), Cobol::SymbolicLiteral::classNumber);
  // The length is passed explicitly, as building from a char pointer alone would stop at the NUL
  // and make the name look empty.
  EXPECT_EQ(std::string(literal->name, literal->name.size()), GetParam().text);
  TreeNode::deleteTree(literal);
}

// Ordinals count from 1, so the code is one less: 66 gives 65, A, and 8 gives 7. For 322 the code
// 321 is cut to its low eight bits, 321 - 256 = 65, again A.
INSTANTIATE_TEST_SUITE_P(
    Literals, SymbolicTest,
    ::testing::Values(SymbolicCase{"Letter", 66, "A"}, SymbolicCase{"Control", 8, "\x07"},
                      // The NUL byte is kept: an empty name would lose it.
                      SymbolicCase{"FirstOfTheCodeSet", 1, "\0"s},
                      SymbolicCase{"LowEightBits", 256 + 66, "A"}),
    [](const ::testing::TestParamInfo<SymbolicCase>& info) {
      return std::string(info.param.name);
    });

// The first symbolic character of the name wins, whatever else is
// declared under it; a reserved word is never looked up.
TEST_F(OperandFixture, SymbolicCharacterLookup) {
  source({"BELL MOVE TAB"});
  Cobol::SymbolicCharacter* outer = keep(new Cobol::SymbolicCharacter);
  outer->setValue(66);
  Cobol::SymbolicCharacter* inner = keep(new Cobol::SymbolicCharacter);
  inner->setValue(67);
  // Opens a second symbol level, so that level 1 below names the enclosing one and level 0 the new
  // one.
  parser->enterLexLevel();
  declare("BELL", outer, 1);
  declare("BELL", inner);
  declare("BELL", keep(item("BELL")));
  // Reuses outer without a second keep, which would free it twice. If MOVE were looked up, it
  // would yield A instead of nothing.
  declare("MOVE", outer);
  // The name B means the inner declaration won: 67 - 1 is 66, B, whereas the outer one would give
  // A.
  EXPECT_EQ(run(&CobolParser::parseFigurativeConstant).tree, "SymbolicLiteral, name=B\n");
  EXPECT_EQ(run(&CobolParser::parseFigurativeConstant).tree, "<none>");
  // The failed parse left MOVE in place, so it has to be consumed to reach TAB, which has no
  // declaration.
  parser->optionalReserved("MOVE");
  const Outcome undeclared = run(&CobolParser::parseFigurativeConstant);
  EXPECT_EQ(undeclared.tree, "<none>");
  EXPECT_EQ(undeclared.consumed, 0);
}

// ---------------------------------------------------------------------
// Ranges and counters

TEST_F(OperandFixture, LiteralRanges) {
  // The four calls below share this line, each starting where the last stopped, so a call that
  // took too much or too little would upset the next.
  source({"1 THRU 5 'A' THROUGH 'Z' ZERO 7 THRU ."});
  EXPECT_EQ(run(&CobolParser::parseLiteralRange).tree,
            "LiteralRange\n  NumericLiteral, name=1\n  NumericLiteral, name=5\n");
  EXPECT_EQ(run(&CobolParser::parseLiteralRange).tree,
            "LiteralRange\n  AlphanumericLiteral, name=A\n  AlphanumericLiteral, name=Z\n");
  // Without THRU or THROUGH the range has a single child; the 7 that follows is left for the next
  // call.
  EXPECT_EQ(run(&CobolParser::parseLiteralRange).tree,
            "LiteralRange\n  FigurativeZero, name=ZERO\n");
  const Outcome missing = run(&CobolParser::parseLiteralRange);
  // A missing upper bound keeps the node with its lower one. The period is 37 characters in, hence
  // column 8 + 37 = 45.
  EXPECT_EQ(missing.tree, "LiteralRange\n  NumericLiteral, name=7\n");
  EXPECT_EQ(missing.messages, error(1, 45, "Expected Literal, found '.'"));
}

struct CounterCase {
  const char* name;
  const char* line;
  const char* tree;
  const char* message;  // "" or the expected text
  int column;           // of the message
};

void PrintTo(const CounterCase& c, std::ostream* out) { *out << c.name; }

class CounterTest : public OperandFixture, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CounterTest, ReadsTheCounterAndItsOwner) {
  const CounterCase& c = GetParam();
  source({c.line});
  // Both owners are declared for every row, so a row can name one of the wrong kind: PRINTOUT is
  // known, yet is no report.
  Cobol::ReportDescription* report = keep(new Cobol::ReportDescription);
  report->setName("SALES");
  declare("SALES", report);
  Cobol::FileDescription* file = keep(new Cobol::FileDescription);
  declare("PRINTOUT", file);
  const Outcome outcome = run(&CobolParser::parseIdOrLiteral);
  EXPECT_EQ(outcome.tree, c.tree);
  const std::string message = c.message;
  EXPECT_EQ(outcome.messages, message.empty() ? "" : error(1, c.column, message));
}

// An owner of the wrong kind is reported, and the counter is still returned, without a child. The
// column is that of the owner: LINE-COUNTER OF takes 16 characters with its blanks, so PRINTOUT is
// at 8 + 16 = 24.
INSTANTIATE_TEST_SUITE_P(
    Literals, CounterTest,
    ::testing::Values(
        CounterCase{"LineCounterOf", "LINE-COUNTER OF SALES",
                    "ReportCounter, name=<null>, name=LINE-COUNTER\n"
                    "  ReportIdentifier, name=SALES\n",
                    "", 0},
        CounterCase{"PageCounterIn", "PAGE-COUNTER IN SALES",
                    "ReportCounter, name=<null>, name=PAGE-COUNTER\n"
                    "  ReportIdentifier, name=SALES\n",
                    "", 0},
        CounterCase{"LineCounterAlone", "LINE-COUNTER",
                    "ReportCounter, name=<null>, name=LINE-COUNTER\n", "", 0},
        CounterCase{"LineCounterOfNoReport", "LINE-COUNTER OF PRINTOUT",
                    "ReportCounter, name=<null>, name=LINE-COUNTER\n",
                    "Expected report name, found 'PRINTOUT'", 24},
        CounterCase{"LinageCounterIn", "LINAGE-COUNTER IN PRINTOUT",
                    "LinageCounter, name=LINAGE-COUNTER\n  FileIdentifier, name=PRINTOUT\n", "", 0},
        CounterCase{"LinageCounterAlone", "LINAGE-COUNTER", "LinageCounter, name=LINAGE-COUNTER\n",
                    "", 0},
        CounterCase{"LinageCounterOfNoFile", "LINAGE-COUNTER OF SALES",
                    "LinageCounter, name=LINAGE-COUNTER\n", "Expected file name, found 'SALES'", 26}),
    [](const ::testing::TestParamInfo<CounterCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
