// The SQL token recognisers: identifiers, delimited identifiers and
// END-EXEC, operators, string, hexadecimal and numeric literals, the
// separators and comments of SQL text, and getSqlToken's printable
// forms.

#include <gtest/gtest.h>

#include <string>

#include "captured_output.h"
#include "parse_fixture.h"

namespace {

// Calls the recognisers directly on a piece of SQL text, without an EXEC SQL statement around it.
// Each recogniser returns the token's text, or null if another kind of token comes next, which
// lets tokens() try them in turn.
class SqlLexerTest : public ParseFixture {
 protected:
  // The SQL text on one line, read as inside EXEC SQL.
  CobolParser& sql(const std::string& text) {
    CobolParser& parser = source({text});
    parser.inSql = true;
    return parser;
  }

  // Every token up to where none is recognised, as "Kind:text" separated
  // by blanks, in the order the statement parser tries them.
  std::string tokens(const std::string& text) {
    CobolParser& parser = sql(text);
    CapturedOutput captured;
    std::string all;
    for (;;) {
      const char* kind = "Id";
      // The order decides some results. Numbers come before operators, so "a-1" ends in the number
      // -1, while in "a - 1" the minus stands apart and is an operator.
      const char* token = parser.sqlId();
      // The comma joins two assignments under one if. kind changes even when the attempt fails,
      // but then the next attempt overwrites it or the loop ends.
      if (token == nullptr) kind = "String", token = parser.sqlStringLiteral();
      if (token == nullptr) kind = "Hex", token = parser.sqlHexadecimalLiteral();
      if (token == nullptr) kind = "Number", token = parser.sqlNumericLiteral();
      if (token == nullptr) kind = "Op", token = parser.sqlOp();
      if (token == nullptr) break;
      if (!all.empty()) all += ' ';
      all += std::string(kind) + ":" + token;
    }
    output = captured.text();
    return all;
  }

  // Messages of the latest tokens() call only; check them before calling it again.
  std::string output;
};

struct TokenCase {
  const char* name;
  const char* text;
  const char* tokens;
};

class SqlTokenTest : public SqlLexerTest, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(SqlTokenTest, TextGivesTheTokens) {
  EXPECT_EQ(tokens(GetParam().text), GetParam().tokens);
  // Rows must parse without any message; faulty text has its own tests below.
  EXPECT_EQ(output, "");
}

// Identifiers and the exponent letter are upper-cased, while delimited identifiers, strings and
// hexadecimal digits keep their case. An exponent takes no sign: 1e-5 gives 1E and -5.
INSTANTIATE_TEST_SUITE_P(
    Sql, SqlTokenTest,
    ::testing::Values(
        TokenCase{"WordsUpperCased", "select name from t", "Id:SELECT Id:NAME Id:FROM Id:T"},
        TokenCase{"UnderscoresAndDigits", "_tmp col_2", "Id:_TMP Id:COL_2"},
        TokenCase{"DelimitedKeepsCase", "\"My \"\"Id\"\"\" x", "Id:My \"Id\" Id:X"},
        TokenCase{"SignBelongsToNumber", "a-1", "Id:A Number:-1"},
        TokenCase{"MinusBetweenBlanks", "a - 1", "Id:A Op:- Number:1"},
        TokenCase{"Exponent", "1e10 2.5E3", "Number:1E10 Number:2.5E3"},
        TokenCase{"SignAfterExponent", "1e-5", "Number:1E Number:-5"},
        TokenCase{"PointFirst", ".5 + 3.", "Number:.5 Op:+ Number:3."},
        TokenCase{"Hexadecimal", "x'1F' X'ab' xyz", "Hex:1F Hex:ab Id:XYZ"},
        TokenCase{"StringDoubledApostrophe", "'it''s' 'x'", "String:it's String:x"},
        TokenCase{"Comparisons", "<= <> < >= > != ! = ^= ~=",
                  "Op:<= Op:<> Op:< Op:>= Op:> Op:!= Op:! Op:= Op:^= Op:~="},
        TokenCase{"Punctuation", "( ) * / : a.b ..", "Op:( Op:) Op:* Op:/ Op:: Id:A Op:. Id:B Op:.."},
        TokenCase{"Concatenation", "a || b", "Id:A Op:|| Id:B"},
        TokenCase{"CommaIsAToken", "a, b", "Id:A Op:, Id:B"},
        TokenCase{"DashesStartAComment", "a -- the rest", "Id:A"},
        TokenCase{"EndExecIsOneWord", "t END-EXEC", "Id:T Id:END-EXEC"}),
    [](const ::testing::TestParamInfo<TokenCase>& info) { return info.param.name; });

// These characters count only as part of ||, ^= and ~=.
TEST_F(SqlLexerTest, LoneCharactersAreNoOperators) {
  for (const char* text : {"|", "^", "~"}) {
    CobolParser& parser = sql(text);
    const int before = tokenNumber();
    EXPECT_EQ(parser.sqlOp(), nullptr) << text;
    EXPECT_EQ(tokenNumber(), before) << text;
    Text rest;
    ASSERT_TRUE(parser.getSqlToken(rest));
    EXPECT_EQ(std::string(rest), text) << "nothing was consumed";
  }
}

TEST_F(SqlLexerTest, LiteralsLeaveBlankCompressionOn) {
  // Five blanks follow the first literal: the flag must be off again by then, and the next
  // recogniser must still reach "b".
  CobolParser& parser = sql("'a'     \"b\"    c");
  EXPECT_STREQ(parser.sqlStringLiteral(), "a");
  EXPECT_FALSE(parser.inLiteral);
  EXPECT_STREQ(parser.sqlId(), "b");
  EXPECT_FALSE(parser.inLiteral);
  EXPECT_STREQ(parser.sqlId(), "C");
}

TEST_F(SqlLexerTest, UnterminatedTextIsReportedAndKept) {
  // The text runs to the end of the line, column 72.
  const std::string blanks(61, ' ');
  // Text starts in column 8, so the quote and abc fill columns 8 to 11 and 61 blanks run from 12
  // to 72. The error stands one column further, at 73.
  EXPECT_EQ(tokens("'abc"), "String:abc" + blanks);
  EXPECT_EQ(output, error(1, 73, "Unterminated Text"));
  EXPECT_EQ(tokens("\"abc"), "Id:abc" + blanks);
  EXPECT_EQ(output, error(1, 73, "Unterminated Text"));
}

TEST_F(SqlLexerTest, BadHexadecimalCharacterIsReportedAndKept) {
  EXPECT_EQ(tokens("x'1G'"), "Hex:1G");
  // The x is in column 8, which puts the G in column 11.
  EXPECT_EQ(output, error(1, 11, "Invalid character in hexadecmal literal (G)"));
}

TEST_F(SqlLexerTest, SqlTokensInPrintableForm) {
  CobolParser& parser = sql("select 'it''s', x'0A' from \"T\" -1;a");
  std::string all;
  for (Text text; parser.getSqlToken(text);) {
    all += std::string(text) + "|";
    text.clear();
  }
  // Strings keep their quotes and doubled apostrophe here, whereas a delimited identifier loses
  // its quotes.
  EXPECT_EQ(all, "SELECT|'it''s'|,|X'0A'|FROM|T|-1|;|A|");
}

TEST_F(SqlLexerTest, RequiredWordMissingIsReported) {
  CobolParser& parser = sql("INTO x");
  CapturedOutput captured;
  EXPECT_EQ(parser.optionalSqlId("FROM"), nullptr);
  EXPECT_STREQ(parser.optionalSqlId("INTO"), "INTO");
  EXPECT_EQ(parser.requiredSqlOp("("), nullptr);
  // One message in all: the optional word that did not match was passed over silently and INTO was
  // still there to read.
  EXPECT_EQ(captured.text(), error(1, 13, "Missing '('"));
}

}  // namespace
