// The lexer: every token kind with its text and coordinates, how source
// splits into tokens, lexical errors and where they are reported,
// retyping and replay from the token pipe, getToken, picture strings,
// comment entries, pseudo-text words, operator phrases and the token
// dump.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "captured_output.h"
#include "cobolmodule.h"
#include "cobolparser.h"
#include "lex_whole_source.h"
#include "settings.h"
#include "temp_dir.h"

namespace {

using Recogniser = const char* (CobolParser::*)();

// A source line: sequence area, indicator, and the program text from
// column 8.
std::string card(char indicator, const std::string& text) {
  // The sequence number fills columns 1 to 6 and the indicator column 7, so text[0] stands in
  // column 8, from which the expected coordinates are counted. The text is neither padded nor cut:
  // from its 66th character on it would lie past column 72.
  return "000100" + std::string(1, indicator) + text + "\n";
}
// A blank indicator makes an ordinary line. Each call adds one line feed, so joining calls gives a
// source whose line numbers follow the order of the calls.
std::string line(const std::string& text) { return card(' ', text); }

// text padded with blanks so that it ends in column 72, when it begins
// in column first.
std::string toColumn72(const std::string& text, int first) {
  std::string padded = text;
  // Columns first to 72 hold 72 - first + 1 characters: for "ABC" from column 17 that is 56, the
  // three letters and 53 blanks. resize would also cut a text too long for the line. first may be
  // 73 at most, as a negative size turns into a huge one in the cast.
  padded.resize(static_cast<size_t>(72 - first + 1), ' ');
  return padded;
}

// A parser that shows its token pipe.
class PipeParser : public CobolParser {
 public:
  using CobolParser::CobolParser;
  // The reference is to the live pipe, so it shows tokens read after the call too. A reference to
  // a single element may dangle once another token is added, as the vector can move its elements.
  const std::vector<TokenPipeElement>& tokens() const { return pipe; }
  // The number of the token that is served next, counted from 1 as TokenPipeElement::number is.
  // When a recogniser refuses a token it has recorded, this stays at that token's number.
  std::uint32_t nextToken() const { return tokenNumber; }
};

// "line:column-endLine:endColumn"; the end is the place after the
// token's last character.
std::string coordinates(const TokenPipeElement& token) {
  // On one line, endColumn - column is the length in the source and not that of the text. The
  // literal "AB""C" gives 1:8-1:15, seven columns, though its text AB"C has four characters.
  return std::to_string(token.line) + ":" + std::to_string(token.column) + "-" +
         std::to_string(token.endLine) + ":" + std::to_string(token.endColumn);
}

// "Kind 'text' line:column-endLine:endColumn".
std::string describe(const TokenPipeElement& token) {
  // The cast asks for the text as a C string, which can then be appended to the std::string on its
  // left.
  return std::string(CobolParser::tokenTypeName(token.kind)) + " '" +
         static_cast<const char*>(token.text) + "' " + coordinates(token);
}

// "Kind:text" of every token, separated by blanks.
std::string kindsAndTexts(const std::vector<TokenPipeElement>& tokens) {
  // Nothing marks where a text with blanks ends: the literal "A *> B" before C gives
  // "AlphanumericLiteral:A *> B Id:C". An empty pipe gives an empty string.
  std::string all;
  for (const TokenPipeElement& token : tokens) {
    if (!all.empty()) all += ' ';
    all += std::string(CobolParser::tokenTypeName(token.kind)) + ":" +
           static_cast<const char*>(token.text);
  }
  return all;
}

// Base of the lexer tests. parse() writes a source to a new file and puts a parser on it; the test
// then calls recognisers and looks at the pipe, the input position or the messages. path and
// parser belong to the latest parse(), so expected messages are built after the parse() they refer
// to.
class LexerTest : public ::testing::Test {
 protected:
  // A parser on source, placed at its first token as the compilation
  // group parser places it.
  PipeParser& parse(const std::string& source, int dialect = dialectStandard) {
    // The counter gives each source of a test its own file name, so a second parse() leaves the
    // earlier file as it is. path keeps the name because messages start with it.
    path = dir.write("source" + std::to_string(++files) + ".cbl", source);
    // The assignment destroys the parser of an earlier parse(), and a reference obtained from that
    // call must not be used afterwards.
    parser = std::make_unique<PipeParser>(new CobolFileInputBox(path.c_str()));
    parser->setDialect(dialect);
    // Recognisers expect to stand on a token's first character, so leading separators are taken
    // here. With "    WS-A" the parser then stands in column 12, four past column 8.
    parser->whiteSpace();
    return *parser;
  }

  // The tokens of source as the token dump reads them.
  std::string allTokens(const std::string& source) {
    // parse() returns the same object that the member parser holds, so the next line, and the
    // calling test after it, see the tokens and error count of this run.
    parse(source).getAllTokens();
    return kindsAndTexts(parser->tokens());
  }

  // "<path>: Error at <line>(<column>):<message>\n".
  std::string errorLine(int lineNumber, int column, const std::string& message) const {
    // The message follows the colon without a blank. path is read at the time of the call, so the
    // line names the source of the latest parse().
    return path + ": Error at " + std::to_string(lineNumber) + "(" + std::to_string(column) +
           "):" + message + "\n";
  }

  // Declared before parser and so destroyed after it: the parser is gone before the directory
  // object that its source was written through.
  TempDir dir;
  // googletest builds a new fixture object for each test, so the numbering starts again at
  // source1.cbl in a directory object of the test's own.
  int files = 0;
  std::string path;
  std::unique_ptr<PipeParser> parser;
};

// ---------------------------------------------------------------------
// Token kinds

struct KindCase {
  // Becomes the last part of the test's name, so it must be unique within its table and hold only
  // letters, digits and underscores.
  const char* name;
  std::string text;  // on line 1, from column 8
  // A pointer to a member function, which lets one test body call whichever recogniser the row
  // names. It returns the token's text, or null when something else stands at the place.
  Recogniser read;
  std::string expected;  // the token as describe() shows it
  int dialect;
};

// Joins the parser helpers of LexerTest with googletest's parameter access; the test below runs
// once for each row of the table that follows it.
class TokenKindTest : public LexerTest, public ::testing::WithParamInterface<KindCase> {};

// Calls one recogniser on one line and compares both what it returns and what it records. The text
// may go on after the token, as in "MOVE-IT TO", so the end coordinates also show that the
// recogniser stopped in time.
TEST_P(TokenKindTest, RecordsTextKindAndCoordinates) {
  const KindCase& c = GetParam();
  PipeParser& p = parse(line(c.text), c.dialect);
  const char* text = (p.*c.read)();
  ASSERT_NE(text, nullptr);
  // Must hold before tokens()[0] is used below, hence ASSERT, which leaves the test on failure.
  ASSERT_EQ(p.tokens().size(), 1u);
  EXPECT_EQ(describe(p.tokens()[0]), c.expected);
  EXPECT_STREQ(text, p.tokens()[0].text);
  // Token numbers count from 1 while the vector counts from 0, so the element at index 0 is token
  // 1.
  EXPECT_EQ(p.tokens()[0].number, 1u);
  EXPECT_EQ(p.getNumErrors(), 0);
}

// Short names for the two dialects, to keep the table rows narrow. A row takes hp3000 where the
// token is read in that dialect alone, such as "%17" or a backslash operator.
const int standard = dialectStandard;
const int hp3000 = dialectHp3000;

// Text and coordinates differ wherever the source has more than the text: X"0F" takes columns 8 to
// 12 and ends at 13, but its text is 0F, and "%17" ends at 11 with the text 17. "12." ends at 10,
// because a point without a digit after it is left for dot().
INSTANTIATE_TEST_SUITE_P(
    Lexer, TokenKindTest,
    ::testing::Values(
        KindCase{"Word", "MOVE-IT TO", &CobolParser::id, "Id 'MOVE-IT' 1:8-1:15", standard},
        KindCase{"WordInUpperCase", "move-it.", &CobolParser::id, "Id 'MOVE-IT' 1:8-1:15",
                 standard},
        KindCase{"WordOfDigitsAndHyphen", "12-34 ", &CobolParser::id, "Id '12-34' 1:8-1:13",
                 standard},
        KindCase{"WordWithUnderscore", "A_B1", &CobolParser::id, "Id 'A_B1' 1:8-1:12", standard},
        KindCase{"WordAfterBlanks", "    WS-A", &CobolParser::id, "Id 'WS-A' 1:12-1:16",
                 standard},
        KindCase{"DataName", "WS-A.", &CobolParser::dataName, "DataName 'WS-A' 1:8-1:12",
                 standard},
        KindCase{"ReservedWord", "MOVE A", &CobolParser::reservedWord,
                 "ReservedWord 'MOVE' 1:8-1:12", standard},
        KindCase{"UnsignedInteger", "1234.", &CobolParser::numericLiteral,
                 "NumericLiteral '1234' 1:8-1:12", standard},
        KindCase{"SignedDecimal", "+12.50 ", &CobolParser::numericLiteral,
                 "NumericLiteral '+12.50' 1:8-1:14", standard},
        KindCase{"FractionWithoutIntegerDigits", "-.5", &CobolParser::numericLiteral,
                 "NumericLiteral '-.5' 1:8-1:11", standard},
        KindCase{"PeriodAfterDigitsIsLeft", "12.", &CobolParser::numericLiteral,
                 "NumericLiteral '12' 1:8-1:10", standard},
        KindCase{"IntegerLiteral", "-12", &CobolParser::integerLiteral,
                 "IntegerLiteral '-12' 1:8-1:11", standard},
        KindCase{"UnsignedIntegerLiteral", "12", &CobolParser::unsignedIntegerLiteral,
                 "UnsignedIntegerLiteral '12' 1:8-1:10", standard},
        KindCase{"QuotedLiteral", "\"AB\"\"C\" X", &CobolParser::alphanumericLiteral,
                 "AlphanumericLiteral 'AB\"C' 1:8-1:15", standard},
        KindCase{"ApostropheLiteral", "'IT''S'", &CobolParser::alphanumericLiteral,
                 "AlphanumericLiteral 'IT'S' 1:8-1:15", standard},
        KindCase{"OtherQuoteInsideLiteral", "'SAY \"HI\"'", &CobolParser::alphanumericLiteral,
                 "AlphanumericLiteral 'SAY \"HI\"' 1:8-1:18", standard},
        KindCase{"LiteralKeepsItsBlanks", "\"A   B\"", &CobolParser::alphanumericLiteral,
                 "AlphanumericLiteral 'A   B' 1:8-1:15", standard},
        KindCase{"HexadecimalLiteral", "X\"0F\".", &CobolParser::hexadecimalLiteral,
                 "HexadecimalLiteral '0F' 1:8-1:13", standard},
        KindCase{"HexadecimalLiteralInLowerCase", "x'a1'", &CobolParser::hexadecimalLiteral,
                 "HexadecimalLiteral 'a1' 1:8-1:13", standard},
        KindCase{"BooleanLiteral", "B\"101\"", &CobolParser::booleanLiteral,
                 "BooleanLiteral '101' 1:8-1:14", standard},
        KindCase{"XbooleanLiteral", "BX\"0F\"", &CobolParser::xbooleanLiteral,
                 "XbooleanLiteral '0F' 1:8-1:14", standard},
        KindCase{"NationalLiteral", "N\"AB\"", &CobolParser::nationalLiteral,
                 "NationalLiteral 'AB' 1:8-1:13", standard},
        KindCase{"OctalLiteral", "%17 ", &CobolParser::octalLiteral, "OctalLiteral '17' 1:8-1:11",
                 hp3000},
        KindCase{"Power", "** 2", &CobolParser::op, "Op '**' 1:8-1:10", standard},
        KindCase{"Times", "* 2", &CobolParser::op, "Op '*' 1:8-1:9", standard},
        KindCase{"Minus", "- B", &CobolParser::op, "Op '-' 1:8-1:9", standard},
        KindCase{"PlusBeforeLetter", "+A", &CobolParser::op, "Op '+' 1:8-1:9", standard},
        KindCase{"LessOrEqual", "<=", &CobolParser::op, "Op '<=' 1:8-1:10", standard},
        KindCase{"NotEqual", "<>", &CobolParser::op, "Op '<>' 1:8-1:10", standard},
        KindCase{"GreaterOrEqual", ">=", &CobolParser::op, "Op '>=' 1:8-1:10", standard},
        KindCase{"PseudoTextDelimiter", "==A==", &CobolParser::op, "Op '==' 1:8-1:10", standard},
        KindCase{"Equal", "= A", &CobolParser::op, "Op '=' 1:8-1:9", standard},
        KindCase{"DoubleColon", "::", &CobolParser::op, "Op '::' 1:8-1:10", standard},
        KindCase{"Colon", ":1", &CobolParser::op, "Op ':' 1:8-1:9", standard},
        KindCase{"AtSign", "@", &CobolParser::op, "Op '@' 1:8-1:9", standard},
        KindCase{"OpeningParenthesis", "(1)", &CobolParser::op, "Op '(' 1:8-1:9", standard},
        KindCase{"Slash", "/", &CobolParser::op, "Op '/' 1:8-1:9", standard},
        KindCase{"Backslash", "\\", &CobolParser::op, "Op '\\' 1:8-1:9", hp3000},
        KindCase{"Period", ". A", &CobolParser::dot, "Dot '.' 1:8-1:9", standard}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// Recognisers that find something else at the place consume nothing.
struct MismatchCase {
  const char* name;
  std::string text;
  Recogniser read;
  int dialect;
};

// The counterpart of TokenKindTest: here each row pairs a text with a recogniser that must refuse
// it.
class MismatchTest : public LexerTest, public ::testing::WithParamInterface<MismatchCase> {};

TEST_P(MismatchTest, ConsumesNothing) {
  const MismatchCase& c = GetParam();
  PipeParser& p = parse(line(c.text), c.dialect);
  // Taken after parse() has skipped leading separators, so any difference found below comes from
  // the recogniser alone.
  const inputState before = p.getInputState();
  EXPECT_EQ((p.*c.read)(), nullptr);
  // A refusal on characters that are not this kind of token records nothing either. That differs
  // from a refused word such as MOVE for dataName(), which stays in the pipe for the next
  // recogniser.
  EXPECT_TRUE(p.tokens().empty());
  EXPECT_EQ(p.getInputState().column, before.column);
  EXPECT_EQ(p.getInputState().line, before.line);
}

// The refusals keep the kinds apart. "-1" is no operator because the sign belongs to the number,
// while "- B" is one; "12A" and "12-34" are words, so numericLiteral() may not take their digits;
// and "%18" is refused as a whole instead of giving 1 and leaving the 8.
INSTANTIATE_TEST_SUITE_P(
    Lexer, MismatchTest,
    ::testing::Values(
        MismatchCase{"WordStartingWithHyphen", "-A", &CobolParser::id, standard},
        MismatchCase{"WordStartingWithUnderscore", "_A", &CobolParser::id, standard},
        MismatchCase{"DigitsAreNoWord", "1234 ", &CobolParser::id, standard},
        MismatchCase{"WordEndingInHyphenWithoutLetter", "12- ", &CobolParser::id, standard},
        MismatchCase{"HexadecimalLiteralIsNoWord", "X'0F'", &CobolParser::id, standard},
        MismatchCase{"BooleanLiteralIsNoWord", "B'1'", &CobolParser::id, standard},
        MismatchCase{"XbooleanLiteralIsNoWord", "BX'1'", &CobolParser::id, standard},
        MismatchCase{"DigitsBeforeLetterAreNoNumber", "12A", &CobolParser::numericLiteral,
                     standard},
        MismatchCase{"DigitsBeforeHyphenAreNoNumber", "12-34", &CobolParser::numericLiteral,
                     standard},
        MismatchCase{"SignAloneIsNoNumber", "+ 5", &CobolParser::numericLiteral, standard},
        MismatchCase{"PointAloneIsNoNumber", ". 5", &CobolParser::numericLiteral, standard},
        MismatchCase{"SignBeforeDigitIsNoOperator", "-1", &CobolParser::op, standard},
        MismatchCase{"SignBeforePointIsNoOperator", "+.5", &CobolParser::op, standard},
        MismatchCase{"BackslashOutsideHp3000", "\\", &CobolParser::op, standard},
        MismatchCase{"OctalLiteralOutsideHp3000", "%17", &CobolParser::octalLiteral, standard},
        MismatchCase{"OctalLiteralWithDigitEight", "%18", &CobolParser::octalLiteral, hp3000},
        MismatchCase{"PeriodIsNoOperator", ".", &CobolParser::op, standard}),
    [](const ::testing::TestParamInfo<MismatchCase>& info) {
      // googletest wants a std::string from the name generator, hence the conversion from the
      // row's const char*.
      return std::string(info.param.name);
    });

// ---------------------------------------------------------------------
// How source splits into tokens

struct SplitCase {
  const char* name;
  std::string source;
  std::string tokens;  // kindsAndTexts
};

// Checks whole sources instead of single recognisers: the sequence of kinds shows which recogniser
// won at each place.
class SplitTest : public LexerTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitTest, Tokens) {
  // This call also creates the parser, so it has to come before the error count is read from it.
  EXPECT_EQ(allTokens(GetParam().source), GetParam().tokens);
  EXPECT_EQ(parser->getNumErrors(), 0);
}

// In "1.5E3" the digits after the point run into a letter and so form the word 5E3; the literal
// stops at 1 and the point becomes a Dot. In the row on the sequence area, "ABCDEF A" and 64
// blanks fill exactly 72 columns, which puts the Zs into columns 73 to 80, where nothing is read.
// "<" at a line's end and "=" on the next line stay two operators.
INSTANTIATE_TEST_SUITE_P(
    Lexer, SplitTest,
    ::testing::Values(
        SplitCase{"MinusBetweenBlanks", line("A - B"), "Id:A Op:- Id:B"},
        SplitCase{"SignedLiteralAfterBlank", line("A -1"), "Id:A NumericLiteral:-1"},
        SplitCase{"HyphenInsideWord", line("A-1"), "Id:A-1"},
        SplitCase{"WordEndingInHyphen", line("ABC- X"), "Id:ABC- Id:X"},
        SplitCase{"SignBeforeBlankIsOperator", line("+ 5"), "Op:+ NumericLiteral:5"},
        SplitCase{"ExponentIsNotPartOfALiteral", line("1.5E3"),
                  "NumericLiteral:1 Dot:. Id:5E3"},
        SplitCase{"DigitsWithExponentLetterAreAWord", line("1E3"), "Id:1E3"},
        SplitCase{"NationalPrefixOutsidePseudoText", line("X\"0F\" N\"AB\""),
                  "HexadecimalLiteral:0F Id:N AlphanumericLiteral:AB"},
        SplitCase{"CommaAndSemicolonSeparate", line("A,B;C , D"), "Id:A Id:B Id:C Id:D"},
        SplitCase{"FloatingCommentEndsTheLine", line("A *> B C") + line("D"), "Id:A Id:D"},
        SplitCase{"StarWithoutGreaterIsAnOperator", line("A*B * C"),
                  "Id:A Op:* Id:B Op:* Id:C"},
        SplitCase{"FloatingCommentMarkInsideLiteral", line("\"A *> B\" C"),
                  "AlphanumericLiteral:A *> B Id:C"},
        SplitCase{"PseudoTextDelimiters", line("==A B== BY ====."),
                  "Op:== Id:A Id:B Op:== Id:BY Op:== Op:== Dot:."},
        SplitCase{"SentenceEnd", line("MOVE 12 TO X(1)."),
                  "Id:MOVE NumericLiteral:12 Id:TO Id:X Op:( NumericLiteral:1 Op:) Dot:."},
        SplitCase{"PictureAfterPic", line("05 A PIC X(10). 05 B PICTURE IS 9."),
                  "NumericLiteral:05 Id:A Id:PIC PictureString:X(10) Dot:. NumericLiteral:05 "
                  "Id:B Id:PICTURE PictureString:9 Dot:."},
        SplitCase{"SequenceAndIdentificationAreasNeverRead",
                  "ABCDEF A" + std::string(64, ' ') + "ZZZZZZZZ\n", "Id:A"},
        SplitCase{"CommentAndDebuggingLinesSkipped",
                  line("A") + card('*', "B") + card('D', "C") + card('/', "D") + line("E"),
                  "Id:A Id:E"},
        SplitCase{"WordContinued", line("MOVE ALPHA") + card('-', "    BET TO X"),
                  "Id:MOVE Id:ALPHABET Id:TO Id:X"},
        SplitCase{"NumberContinued", line("ADD 12") + card('-', "34 TO X"),
                  "Id:ADD NumericLiteral:1234 Id:TO Id:X"},
        SplitCase{"OperatorsAtLineEnds", line("A <") + line("= B"), "Id:A Op:< Op:= Id:B"},
        SplitCase{"EmptySource", "", ""}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST_F(LexerTest, InsideSqlCommaAndSemicolonAreNoSeparatorsAndDashesComment) {
  PipeParser& p = parse(line("A ,B -- C D") + line("E;"));
  // Has to be set before the first id(): the skipping after A would otherwise take the comma along
  // with the blank.
  p.inSql = true;
  EXPECT_STREQ(p.id(), "A");
  // The blank before the comma is skipped, the comma is not.
  EXPECT_EQ(p.whiteSpace0(), 0);
  EXPECT_EQ(p.peekChar(), ',');
  // The comma is no separator here and no recogniser is asked for it, so it is taken by hand to
  // reach B.
  p.getChar();
  EXPECT_STREQ(p.id(), "B");
  EXPECT_STREQ(p.id(), "E");
  // The semicolon stops the skipping, just as the comma did.
  EXPECT_EQ(p.whiteSpace0(), 0);
  p.inSql = false;
  // Outside SQL the same semicolon separates, so now something is skipped and the end of the
  // input, -1, is reached.
  EXPECT_EQ(p.whiteSpace0(), 1);
  EXPECT_EQ(p.getChar(), -1);
}

// The literal's text has a point whatever the source has, so "1,5" comes out as "1.5". In "2," no
// digit follows the comma, which is therefore not part of the number.
TEST_F(LexerTest, DecimalCommaIsWrittenAsAPoint) {
  PipeParser& p = parse(line("1,5 2,"));
  // Set after parse(), which has only looked for the first token. The source begins with a digit,
  // so nothing was skipped under the standard point that matters here.
  p.decimalPoint = ',';
  EXPECT_STREQ(p.numericLiteral(), "1.5");
  EXPECT_STREQ(p.numericLiteral(), "2");
  // With the standard point a comma separates.
  PipeParser& q = parse(line("1,5"));
  // The second parse() has replaced the parser, so p is dead from here on. The same characters now
  // give two literals, 1 and 5.
  EXPECT_STREQ(q.numericLiteral(), "1");
  EXPECT_STREQ(q.numericLiteral(), "5");
}

TEST_F(LexerTest, DecimalCommaBeginsALiteral) {
  // Before a digit the comma is the literal's point, after a blank too;
  // before anything else it still separates.
  PipeParser& p = parse(line("1 + ,1 A,25 ,B , 3"));
  p.decimalPoint = ',';
  EXPECT_STREQ(p.numericLiteral(), "1");
  EXPECT_STREQ(p.op(), "+");
  // The point comes first and no zero is put before it.
  EXPECT_STREQ(p.numericLiteral(), ".1");
  EXPECT_STREQ(p.id(), "A");
  // The comma stands directly after the word A, yet the digit after it makes it the point of ".25"
  // and not a separator.
  EXPECT_STREQ(p.numericLiteral(), ".25");
  EXPECT_STREQ(p.id(), "B");
  // The comma before this 3 is followed by a blank, so it separates and the literal is 3, not .3.
  EXPECT_STREQ(p.numericLiteral(), "3");
  EXPECT_EQ(p.getNumErrors(), 0);
}

TEST_F(LexerTest, TokensSpanContinuationLines) {
  PipeParser& p = parse(line("MOVE ALPHA") + card('*', "note") + card('-', "    BET TO X."));
  p.getAllTokens();
  ASSERT_GE(p.tokens().size(), 2u);
  EXPECT_EQ(describe(p.tokens()[1]), "Id 'ALPHABET' 1:13-3:15");
}

// The character's place on the continuation line that holds it.
TEST_F(LexerTest, ForeignLetterOnAContinuationLineIsReportedThere) {
  // Columns count bytes. B stands in column 12, the two-byte letter in 13 and 14 and T in 15, so
  // the message names 2(13) and the word ends at 2:16.
  PipeParser& p = parse(line("MOVE ALPHA") + card('-', "    B\xc3\xa9T TO X."));
  // Constructed before the tokens are read, since the message comes out during the reading.
  CapturedOutput output;
  p.getAllTokens();
  EXPECT_EQ(output.text(), errorLine(2, 13, "Character '\xc3\xa9' (0xC3 0xA9) is not allowed in a COBOL word"));
  ASSERT_GE(p.tokens().size(), 2u);
  EXPECT_EQ(describe(p.tokens()[1]), "Id 'ALPHAB\xc3\xa9T' 1:13-2:16");
}

// Such bytes standing alone make no word, as any stray character.
TEST_F(LexerTest, ForeignBytesAloneAreNoWord) {
  // One Latin-1 byte and one two-byte UTF-8 letter, each between blanks. With no word character
  // beside them they give neither a token nor a message, as the next checks show.
  PipeParser& p = parse(line("A \xe9 \xc3\xa9 B"));
  CapturedOutput output;
  p.getAllTokens();
  EXPECT_EQ(output.text(), "");
  EXPECT_EQ(kindsAndTexts(p.tokens()), "Id:A Id:B");
}

TEST_F(LexerTest, TokensAfterAJoinStandOnTheContinuationLine) {
  PipeParser& p = parse(line("MOVE ALPHA") + "\n" + card('/', "page") + line("") +
                        card('-', "    BET TO X.") + line("STOP"));
  p.getAllTokens();
  ASSERT_EQ(p.tokens().size(), 6u);
  EXPECT_EQ(describe(p.tokens()[1]), "Id 'ALPHABET' 1:13-5:15");
  EXPECT_EQ(describe(p.tokens()[2]), "Id 'TO' 5:16-5:18");
  EXPECT_EQ(describe(p.tokens()[5]), "Id 'STOP' 6:8-6:12");
}

TEST_F(LexerTest, ContinuedLiteralKeepsItsFirstPartToColumn72) {
  PipeParser& p = parse(line("DISPLAY \"ABC") + card('-', "    \"DEF\".") + line("STOP"));
  p.getAllTokens();
  ASSERT_EQ(p.tokens().size(), 4u);
  const std::string literal = toColumn72("ABC", 17) + "DEF";
  EXPECT_EQ(describe(p.tokens()[1]), "AlphanumericLiteral '" + literal + "' 1:16-2:17");
  EXPECT_EQ(describe(p.tokens()[2]), "Dot '.' 2:17-2:18");
  EXPECT_EQ(describe(p.tokens()[3]), "Id 'STOP' 3:8-3:12");
  EXPECT_EQ(p.getNumErrors(), 0);
}

// Scans each literal twice from the same place. The flag decides the form: false gives the content
// alone, with a doubled delimiter as one; true gives the source form with prefix, delimiters and
// doubling kept and the prefix in upper case. Digits keep their case, so x"0f" becomes X"0f".
TEST_F(LexerTest, LiteralsInPseudoTextKeepTheirForm) {
  struct {
    std::string source;
    bool (CobolParser::*scan)(Text&, bool);
    const char* plain;
    const char* kept;
  } const cases[] = {
      {"'IT''S'", &CobolParser::alphanumericLiteral0, "IT'S", "'IT''S'"},
      {"x\"0f\"", &CobolParser::hexadecimalLiteral0, "0f", "X\"0f\""},
      {"b'1'", &CobolParser::booleanLiteral0, "1", "B'1'"},
      {"bx'1F'", &CobolParser::xbooleanLiteral0, "1F", "BX'1F'"},
      {"n\"AB\"", &CobolParser::nationalLiteral0, "AB", "N\"AB\""},
  };
  for (const auto& c : cases) {
    Text plain;
    Text kept;
    PipeParser& p = parse(line(c.source));
    // These scanners work on characters, so the input position itself is saved and put back.
    // ParserState would not do: it goes back in the token pipe and leaves the input where it is.
    const inputState start = p.getInputState();
    ASSERT_TRUE((p.*c.scan)(plain, false)) << c.source;
    p.setInputState(start);
    ASSERT_TRUE((p.*c.scan)(kept, true)) << c.source;
    EXPECT_STREQ(plain, c.plain);
    EXPECT_STREQ(kept, c.kept);
  }
}

// ---------------------------------------------------------------------
// Lexical errors

struct ErrorCase {
  const char* name;
  std::string text;  // on line 1, from column 8
  // An error does not drop the token: for "PIC 9K9." the picture 9K9 is kept with the bad
  // character in it.
  std::string token;  // the token read, which is kept
  // The column of the faulty character, not of the token's start. In "PIC 9K9." the picture starts
  // in column 12 and the K stands in 13.
  int column;
  const char* message;
};

class LexicalErrorTest : public LexerTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(LexicalErrorTest, ReportedAtTheFaultAndTheTokenKept) {
  const ErrorCase& c = GetParam();
  PipeParser& p = parse(line(c.text) + line("NEXT-WORD"));
  CapturedOutput output;
  p.getAllTokens();
  // Compared as a whole, so a second message for the same fault would fail the test as well.
  const std::string reported = output.text();
  EXPECT_EQ(reported, errorLine(1, c.column, c.message));
  EXPECT_EQ(p.getNumErrors(), 1);
  ASSERT_GE(p.tokens().size(), 2u);
  bool found = false;
  // The whole pipe is searched because the token's index differs by row: it comes first for X"4G",
  // but second after PIC or DISPLAY.
  for (const TokenPipeElement& token : p.tokens()) found = found || token.text == c.token.c_str();
  EXPECT_TRUE(found) << kindsAndTexts(p.tokens());
  // Reading goes on after the error.
  EXPECT_EQ(p.tokens().back().text, "NEXT-WORD");
}

// An unterminated literal is reported in column 73, just past the program text, since blanks count
// up to column 72. In the Latin-1 row the faulty word stands twice but gives one message. A lead
// byte 0xC3 without its second byte is no UTF-8 letter, so that message shows the byte's value
// alone.
INSTANTIATE_TEST_SUITE_P(
    Lexer, LexicalErrorTest,
    ::testing::Values(
        ErrorCase{"UnterminatedLiteral", "DISPLAY 'ABC", toColumn72("ABC", 17), 73,
                  "Unterminated Text"},
        ErrorCase{"BadHexadecimalCharacter", "X\"4G\"", "4G", 11,
                  "Invalid character in hexadecmal literal (G)"},
        ErrorCase{"BadPictureCharacter", "PIC 9K9.", "9K9", 13,
                  "Invalid character in picture Text (K)"},
        ErrorCase{"BadPictureLetterShownInUpperCase", "PIC 9k.", "9K", 13,
                  "Invalid character in picture Text (K)"},
        ErrorCase{"DigitOutsideParentheses", "PIC 959.", "959", 13,
                  "Invalid character in picture Text (5)"},
        ErrorCase{"CWithoutR", "PIC 9C.", "9C", 13, "Invalid character in picture Text (C)"},
        ErrorCase{"DWithoutB", "PIC 9D.", "9D", 13, "Invalid character in picture Text (D)"},
        ErrorCase{"NestedParenthesis", "PIC X((3).", "X((3)", 14,
                  "Nested '(' not allowed in picture Text"},
        ErrorCase{"ClosingParenthesisAlone", "PIC X).", "X)", 13,
                  "Unexpected ')' in picture Text"},
        // A byte outside the character set stays in its word, named once.
        ErrorCase{"Latin1LetterInAWord", "CAF\xe9-P CAF\xe9-P", "CAF\xe9-P", 11,
                  "Character 0xE9 is not allowed in a COBOL word"},
        ErrorCase{"Utf8LetterFirstInAWord", "\xc3\x89TAT", "\xc3\x89TAT", 8,
                  "Character '\xc3\x89' (0xC3 0x89) is not allowed in a COBOL word"},
        ErrorCase{"IncompleteUtf8Sequence", "A\xc3-B", "A\xc3-B", 9,
                  "Character 0xC3 is not allowed in a COBOL word"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------
// The reopening delimiter of a continued literal

struct ContinuedLiteralCase {
  const char* name;
  std::string source;  // before a line holding NEXT-WORD
  std::string literal;  // the literal's text, which is kept
  // Zero stands for a source without a fault; column and message are then ignored and no error is
  // expected.
  int line;  // of the message; 0: none
  int column;
  const char* message;
};

// A continued literal has its text joined whether or not the continuation line reopens it
// properly, so each row checks the kept text as well as the message.
class ContinuedLiteralTest : public LexerTest, public ::testing::WithParamInterface<ContinuedLiteralCase> {};

TEST_P(ContinuedLiteralTest, ContinuationLineMustReopenTheLiteral) {
  const ContinuedLiteralCase& c = GetParam();
  PipeParser& p = parse(c.source + line("NEXT-WORD"));
  CapturedOutput output;
  p.getAllTokens();
  EXPECT_EQ(output.text(), c.line == 0 ? "" : errorLine(c.line, c.column, c.message));
  EXPECT_EQ(p.getNumErrors(), c.line == 0 ? 0 : 1);
  bool found = false;
  for (const TokenPipeElement& token : p.tokens()) found = found || token.text == c.literal.c_str();
  EXPECT_TRUE(found) << kindsAndTexts(p.tokens());
  // back() on an empty vector is undefined, so the test stops here if nothing was read.
  ASSERT_FALSE(p.tokens().empty());
  EXPECT_EQ(p.tokens().back().text, "NEXT-WORD");
}

// Columns 17 to 72, so 56 characters: what the first line gives to a continued literal that begins
// with ABC after DISPLAY.
const std::string abc = toColumn72("ABC", 17);  // after DISPLAY and the quote
// The X stands in column 8 and its quote in column 9, which leaves 72 - 10 + 1 = 63 columns, all
// filled so that no padding blank gets among the digits.
const std::string hexDigits(63, 'A');  // columns 10 to 72, after X and the quote
// The message ends with the delimiter that opened the literal, so there is one text for quotes and
// one for apostrophes.
const char* const noQuote = "Continuation line of a literal must begin with its delimiter \"";
const char* const noApostrophe = "Continuation line of a literal must begin with its delimiter '";

// Without a delimiter the message names the first non-blank character of the continuation line,
// column 12 or 8, and that character already belongs to the text: DEF is kept whole. In the split
// pair, 55 letters fill columns 17 to 71 and the quote is in 72; on the next line one quote
// reopens and the second completes the pair. With three quotes after a closed "ABC", the first
// doubles the closing one and the other two form another pair, giving ABC""DEF.
INSTANTIATE_TEST_SUITE_P(
    Lexer, ContinuedLiteralTest,
    ::testing::Values(
        ContinuedLiteralCase{"ReopenedByItsDelimiter", line("DISPLAY \"ABC") + card('-', "    \"DEF\"."),
                             abc + "DEF", 0, 0, ""},
        ContinuedLiteralCase{"DelimiterInAreaA", line("DISPLAY \"ABC") + card('-', " \"DEF\"."), abc + "DEF", 0, 0,
                             ""},
        ContinuedLiteralCase{"NoDelimiter", line("DISPLAY \"ABC") + card('-', "    DEF\"."), abc + "DEF", 2, 12,
                             noQuote},
        ContinuedLiteralCase{"NoDelimiterInAreaA", line("DISPLAY \"ABC") + card('-', "DEF\"."), abc + "DEF", 2, 8,
                             noQuote},
        ContinuedLiteralCase{"ApostropheForQuote", line("DISPLAY \"ABC") + card('-', "    'DEF\"."), abc + "DEF",
                             2, 12, noQuote},
        ContinuedLiteralCase{"QuoteForApostrophe", line("DISPLAY 'ABC") + card('-', "    \"DEF'."), abc + "DEF", 2,
                             12, noApostrophe},
        ContinuedLiteralCase{"AfterBlankAndCommentLines",
                             line("DISPLAY \"ABC") + "\n" + card('*', "") + card('/', "") + card('-', "    DEF\"."),
                             abc + "DEF", 5, 12, noQuote},
        ContinuedLiteralCase{"HexadecimalLiteral", line("X\"" + hexDigits) + card('-', "    42\"."),
                             hexDigits + "42", 2, 12, noQuote},
        // The quote in column 72 is the first of a doubled pair.
        ContinuedLiteralCase{"DoubledDelimiterSplitAtColumn72",
                             line("DISPLAY \"" + std::string(55, 'A') + "\"") + card('-', "    \"\"DEF\"."),
                             std::string(55, 'A') + "\"DEF", 0, 0, ""},
        // A quote before blanks closes the literal; the continuation
        // line runs on from it, its first quote doubling that one, and
        // the literal goes on after it.
        ContinuedLiteralCase{"ClosedBeforeBlanksContinuedByTwoDelimiters",
                             line("DISPLAY \"ABC\"") + card('-', "    \"\"."), "ABC\"", 0, 0, ""},
        ContinuedLiteralCase{"ClosedBeforeBlanksContinuedByThreeDelimiters",
                             line("DISPLAY \"ABC\"") + card('-', "    \"\"\"DEF\"."), "ABC\"\"DEF", 0, 0, ""},
        // Two quotes and more: the pair, then the literal's end; the last
        // quote opens a literal that nothing ends.
        ContinuedLiteralCase{"ClosedBeforeBlanksContinuedByTwoDelimitersAndText",
                             line("DISPLAY \"ABC\"") + card('-', "    \"\"DEF\"."), "ABC\"", 2, 73,
                             "Unterminated Text"},
        // Nothing continues the literal: one message, where it ends.
        ContinuedLiteralCase{"EmptyContinuationLine", line("DISPLAY \"ABC") + card('-', ""), abc, 1, 73,
                             "Unterminated Text"}),
    [](const ::testing::TestParamInfo<ContinuedLiteralCase>& info) { return std::string(info.param.name); });

TEST_F(LexerTest, UnterminatedLiteralEndsAtTheLineEnd) {
  PipeParser& p = parse(line("DISPLAY 'ABC") + line("STOP."));
  CapturedOutput output;
  p.getAllTokens();
  // The message is checked by other tests; here the text is fetched and not looked at.
  output.text();
  ASSERT_EQ(p.tokens().size(), 4u);
  EXPECT_EQ(describe(p.tokens()[1]),
            "AlphanumericLiteral '" + toColumn72("ABC", 17) + "' 1:16-1:73");
  EXPECT_EQ(describe(p.tokens()[2]), "Id 'STOP' 2:8-2:12");
}

TEST_F(LexerTest, LiteralEndedByTheEndOfInputIsNotReported) {
  // Source lines always end in a line feed; replacement text need not.
  PipeParser& p = parse("");
  p.pushEnvironment(new TextInputBox(Text("'ABC ")), 0);
  // Marks the environment just pushed, and is set before its first character is read.
  p.currentCobolEnvironment()->isReplacement = true;
  EXPECT_STREQ(p.alphanumericLiteral(), "ABC ");
  EXPECT_EQ(p.getNumErrors(), 0);
}

// X is in column 8, the apostrophe in 9 and the digits in 10 to 13, so G is at 11 and H at 13. The
// scan goes on after the first bad character and keeps both in the text.
TEST_F(LexerTest, EveryBadHexadecimalCharacterIsReported) {
  PipeParser& p = parse(line("X'0G1H'"));
  CapturedOutput output;
  EXPECT_STREQ(p.hexadecimalLiteral(), "0G1H");
  EXPECT_EQ(output.text(), errorLine(1, 11, "Invalid character in hexadecmal literal (G)") +
                               errorLine(1, 13, "Invalid character in hexadecmal literal (H)"));
}

// ---------------------------------------------------------------------
// Retyping and replay from the token pipe

TEST_F(LexerTest, ReservedWordRefusedAsDataNameIsServedFromThePipe) {
  PipeParser& p = parse(line("MOVE A"));
  // The refusal has an effect: the word is read, recorded and found to be a reserved word. It
  // stays in the pipe as token 1, to be served to the next recogniser that accepts it.
  EXPECT_EQ(p.dataName(), nullptr);
  ASSERT_EQ(p.tokens().size(), 1u);
  EXPECT_EQ(p.tokens()[0].kind, CobolParser::ReservedWord);
  EXPECT_EQ(p.nextToken(), 1u);
  // Serving from the pipe must not touch the input, so the input position is compared before and
  // after reservedWord().
  const inputState read = p.getInputState();
  EXPECT_STREQ(p.reservedWord(), "MOVE");
  // No character was read for it again.
  EXPECT_EQ(p.getInputState().column, read.column);
  EXPECT_EQ(p.tokens().size(), 1u);
  EXPECT_STREQ(p.dataName(), "A");
}

TEST_F(LexerTest, BacktrackingReplaysTheSameTokensWithoutReading) {
  PipeParser& p = parse(line("MOVE 12 TO X."));
  // A ParserState marks a place in the token stream. Going back to it makes the pipe serve its
  // tokens again, while the input stays behind the last token read.
  const ParserState start = p.getParserState();
  EXPECT_STREQ(p.verb(), "MOVE");
  EXPECT_STREQ(p.unsignedIntegerLiteral(), "12");
  EXPECT_STREQ(p.reservedWord(), "TO");
  const inputState read = p.getInputState();
  p.setParserState(start);
  // A recogniser of another kind gets nothing from the pipe.
  EXPECT_EQ(p.numericLiteral(), nullptr);
  EXPECT_EQ(p.alphanumericLiteral(), nullptr);
  std::vector<std::string> again;
  for (int i = 0; i < 3; ++i) {
    // Declared inside the loop because getToken() appends to the text it is given.
    Text token;
    ASSERT_EQ(p.getToken(token), 1);
    again.push_back(token.getData());
  }
  EXPECT_EQ(again, (std::vector<std::string>{"MOVE", "12", "TO"}));
  // Three tokens were replayed, yet the input has not moved and, as the next check shows, nothing
  // was recorded twice.
  EXPECT_EQ(p.getInputState().column, read.column);
  EXPECT_EQ(p.tokens().size(), 3u);
  EXPECT_EQ(p.getLineNumber(), 1);
  EXPECT_STREQ(p.dataName(), "X");
  // MOVE is in columns 8 to 11, 12 in 13 and 14, TO in 16 and 17 and X in 19. With the pipe used
  // up, X was read from the input, which now stands at the period.
  EXPECT_EQ(p.getColumnNumber(), 20);  // the period, read with X
}

// Both words are read first and then the parser goes back, so after one more id() the B is held in
// the pipe while the input is already past it. The state must name the place of B, 2(12), and not
// that of the input.
TEST_F(LexerTest, StateSavedBeforeAHeldTokenGivesItsPlace) {
  PipeParser& p = parse(line("A") + line("    B"));
  const ParserState start = p.getParserState();
  p.id();
  p.id();
  p.setParserState(start);
  p.id();
  const ParserState second = p.getParserState();
  EXPECT_EQ(second.line, 2);
  EXPECT_EQ(second.column, 12);
}

// Where no word stands, asking again finds none again, without taking
// anything; the token there is read by its own recogniser, and after it
// words are found again.
TEST_F(LexerTest, AWordAskedForAgainWhereNoneStandsIsRefusedAgain) {
  PipeParser& p = parse(line("AB 12 CD X\"1F\" EF."));
  EXPECT_STREQ(p.id(), "AB");
  const ParserState afterWord = p.getParserState();
  // Asked three times, because a refusal that took or recorded something would show up at the
  // second or third call.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p.id(), nullptr);
  EXPECT_EQ(p.tokens().size(), 1u);
  // Back over the held word and forward to the same place.
  p.setParserState({afterWord.sourceFile, 1, afterWord.line, afterWord.column});
  EXPECT_STREQ(p.id(), "AB");
  EXPECT_EQ(p.id(), nullptr);
  EXPECT_STREQ(p.numericLiteral(), "12");
  EXPECT_STREQ(p.id(), "CD");
  EXPECT_EQ(p.id(), nullptr);
  EXPECT_EQ(p.id(), nullptr);
  EXPECT_STREQ(p.hexadecimalLiteral(), "1F");
  EXPECT_STREQ(p.id(), "EF");
  EXPECT_EQ(p.id(), nullptr);
  EXPECT_STREQ(p.dot(), ".");
  // AB, 12, CD, 1F, EF and the period. The many refused requests between them have added nothing.
  EXPECT_EQ(p.tokens().size(), 6u);
}

struct RetypeCase {
  const char* name;
  std::string text;
  Recogniser first;   // looks at the token first and retypes it
  bool firstMatches;
  Recogniser second;  // asked at the same place afterwards
  bool secondMatches;
  // The kind left in the pipe after both looks. It can be narrower than what the second recogniser
  // asked for: an UnsignedIntegerLiteral also satisfies integerLiteral().
  int kind;  // the token's kind in the end
  int dialect;
};

// Each row asks two recognisers about one token. It shows which kinds a recorded token still
// satisfies and when looking at it changes its kind.
class RetypeTest : public LexerTest, public ::testing::WithParamInterface<RetypeCase> {};

TEST_P(RetypeTest, KindIsFixedByTheFirstLook) {
  const RetypeCase& c = GetParam();
  PipeParser& p = parse(line(c.text), c.dialect);
  const ParserState start = p.getParserState();
  EXPECT_EQ((p.*c.first)() != nullptr, c.firstMatches);
  // Goes back whether or not the first look matched, so both recognisers are asked at the same
  // token.
  p.setParserState(start);
  EXPECT_EQ((p.*c.second)() != nullptr, c.secondMatches);
  // The second look must be served by the token already recorded; a second element would mean that
  // the text was read twice.
  ASSERT_EQ(p.tokens().size(), 1u);
  // The kinds are compared by name so that a failure shows names and not numbers.
  EXPECT_STREQ(CobolParser::tokenTypeName(p.tokens()[0].kind), CobolParser::tokenTypeName(c.kind));
}

using P = CobolParser;

// Kinds get narrower, not wider. "12" read as an integer becomes unsigned when asked for as such,
// and stays so when asked for as an integer again; "+12" has a sign and is refused. A refusal can
// retype too: verb() refuses TO but leaves it a ReservedWord. functionName() leaves SQRT an Id, so
// dataName() can still claim it.
INSTANTIATE_TEST_SUITE_P(
    Lexer, RetypeTest,
    ::testing::Values(
        RetypeCase{"SignedIntegerIsNoUnsignedInteger", "+12", &P::integerLiteral, true,
                   &P::unsignedIntegerLiteral, false, P::IntegerLiteral, standard},
        RetypeCase{"UnsignedIntegerIsAnInteger", "12", &P::unsignedIntegerLiteral, true,
                   &P::integerLiteral, true, P::UnsignedIntegerLiteral, standard},
        RetypeCase{"IntegerBecomesUnsigned", "12", &P::integerLiteral, true,
                   &P::unsignedIntegerLiteral, true, P::UnsignedIntegerLiteral, standard},
        RetypeCase{"RetypedNumberIsStillNumeric", "12", &P::unsignedIntegerLiteral, true,
                   &P::numericLiteral, true, P::UnsignedIntegerLiteral, standard},
        RetypeCase{"DecimalIsNoInteger", "12.5", &P::integerLiteral, false, &P::numericLiteral,
                   true, P::NumericLiteral, standard},
        RetypeCase{"NumberIsNoWord", "12", &P::numericLiteral, true, &P::id, false,
                   P::NumericLiteral, standard},
        RetypeCase{"WordIsNoNumber", "A", &P::id, true, &P::integerLiteral, false, P::Id,
                   standard},
        RetypeCase{"DataNameIsStillAnId", "WS-A", &P::dataName, true, &P::id, true, P::DataName,
                   standard},
        RetypeCase{"ReservedWordIsStillAnId", "MOVE", &P::reservedWord, true, &P::id, true,
                   P::ReservedWord, standard},
        RetypeCase{"VerbLeavesAReservedWord", "TO", &P::verb, false, &P::reservedWord, true,
                   P::ReservedWord, standard},
        RetypeCase{"FunctionNameLeavesAnId", "SQRT", &P::functionName, true, &P::dataName, true,
                   P::DataName, standard},
        RetypeCase{"UnknownFunctionNameConsumesNothing", "ABSOLUTE", &P::functionName, false,
                   &P::id, true, P::Id, standard},
        RetypeCase{"Hp3000WordIsADataNameInTheStandardDialect", "TALLY", &P::reservedWord, false,
                   &P::dataName, true, P::DataName, standard},
        RetypeCase{"ScreenIsAnOrdinaryWordInHp3000", "SCREEN", &P::dataName, true,
                   &P::reservedWord, false, P::DataName, hp3000}),
    [](const ::testing::TestParamInfo<RetypeCase>& info) { return std::string(info.param.name); });

// TALLY is reserved in the HP-3000 dialect alone. It was made a DataName before the change of
// dialect, and the held token keeps that kind when it is served again. A dialect has to be set
// before the words it should govern are looked at.
TEST_F(LexerTest, DialectInForceWhenAWordIsFirstExaminedDecides) {
  PipeParser& p = parse(line("TALLY EXAMINE"));
  const ParserState start = p.getParserState();
  EXPECT_STREQ(p.dataName(), "TALLY");
  p.setDialect(dialectHp3000);
  p.setParserState(start);
  EXPECT_EQ(p.reservedWord(), nullptr);
  EXPECT_STREQ(p.dataName(), "TALLY");
  // The next word is examined only now, in the HP-3000 dialect.
  EXPECT_STREQ(p.verb(), "EXAMINE");
}

struct WordClassCase {
  const char* word;
  int dialect;
  bool reserved;
  // In the table a verb is also a reserved word, but not the other way round: TO and LABEL are
  // reserved without being verbs.
  bool verb;
};

TEST_F(LexerTest, VerbsAndReservedWordsFollowTheDialect) {
  // Dialect 0 selects no word set, so even MOVE is free there. SCREEN is reserved in the standard
  // dialect and free in HP-3000, TALLY the reverse, and ALLOW and RECURSIVE are free wherever they
  // are listed.
  const WordClassCase cases[] = {
      {"MOVE", standard, true, true},     {"ON", standard, true, true},
      {"TO", standard, true, false},      {"SCREEN", standard, true, false},
      {"SCREEN", hp3000, false, false},   {"TALLY", standard, false, false},
      {"TALLY", hp3000, true, false},     {"EXAMINE", standard, false, false},
      {"EXAMINE", hp3000, true, true},    {"FREE", hp3000, true, true},
      {"ALLOW", standard, false, false},  {"ALLOW", hp3000, false, false},
      {"LABEL", hp3000, true, false},     {"MOVE", 0, false, false},
      {"RECURSIVE", standard, false, false},
  };
  for (const WordClassCase& c : cases) {
    const std::string where = std::string(c.word) + " in dialect " + std::to_string(c.dialect);
    PipeParser& p = parse(line(c.word), c.dialect);
    // Asks the word table directly, apart from the token, so a failure here and not below would
    // point at the table, and the reverse at the recognisers.
    EXPECT_EQ(p.checkReservedWord(c.word) != nullptr, c.reserved) << where;
    const ParserState start = p.getParserState();
    // The first look, which fixes the kind. The two looks below go back to the same held token and
    // must agree with it.
    EXPECT_EQ(p.verb() != nullptr, c.verb) << where;
    p.setParserState(start);
    EXPECT_EQ(p.reservedWord() != nullptr, c.reserved) << where;
    p.setParserState(start);
    // dataName() takes exactly the words that are not reserved, so its result is the opposite of
    // the check before.
    EXPECT_EQ(p.dataName() != nullptr, !c.reserved) << where;
  }
}

TEST_F(LexerTest, NameTablesThroughTheParser) {
  // The lookups need a parser but no source, so an empty one will do.
  PipeParser& p = parse("");
  const CobolParser::reservedWordDefinition* row = p.checkReservedWord("MOVE");
  ASSERT_NE(row, nullptr);
  EXPECT_STREQ(row->word, "MOVE");
  EXPECT_EQ(row->isVerb, 1);
  // The lookup heeds case. Words from the source still match, since id() gives them in upper case.
  EXPECT_EQ(p.checkReservedWord("move"), nullptr);
  EXPECT_STREQ(p.checkFunctionName("PI"), "PI");
  EXPECT_STREQ(p.checkFunctionName("E"), "E");
  EXPECT_EQ(p.checkFunctionName("ABSOLUTE"), nullptr);
  EXPECT_STREQ(p.checkExceptionName("EC-ALL"), "EC-ALL");
  EXPECT_EQ(p.checkExceptionName("EC-NONE"), nullptr);
}

// ---------------------------------------------------------------------
// getToken

TEST_F(LexerTest, GetTokenReadsAnyTokenAndSkipsStrayCharacters) {
  PipeParser& p = parse(line("A ! X'0F' 'Q' B'1' . ~"));
  std::vector<std::string> read;
  Text token;
  while (p.getToken(token)) {
    read.push_back(token.getData());
    // getToken() appends, so without clearing, each entry would also contain the texts before it.
    token.clear();
  }
  // A stray character is consumed alone; the separators after it come
  // as an empty token.
  EXPECT_EQ(read, (std::vector<std::string>{"A", "!", "", "0F", "Q", "1", ".", "~", ""}));
  // The stray "!" and "~" and the empty tokens were returned to the caller but not recorded; the
  // pipe holds real tokens alone.
  EXPECT_EQ(kindsAndTexts(p.tokens()),
            "Id:A HexadecimalLiteral:0F AlphanumericLiteral:Q BooleanLiteral:1 Dot:.");
  EXPECT_EQ(p.getChar(), -1);
}

TEST_F(LexerTest, GetTokenReplaysOnlyRecordedTokens) {
  PipeParser& p = parse(line("A ! B"));
  const ParserState start = p.getParserState();
  Text token;
  // The text is left uncleared on purpose: the texts pile up into one string, to which empty
  // tokens add nothing.
  while (p.getToken(token)) {
  }
  EXPECT_EQ(std::string(token.getData()), "A!B");
  p.setParserState(start);
  token.clear();
  while (p.getToken(token)) {
  }
  // The stray character was never recorded.
  EXPECT_EQ(std::string(token.getData()), "AB");
}

// A period right after a separator period ends nothing: programs written
// for other compilers double it, or give a paragraph a lone period for a
// body. It never reaches the pipe; under -W a warning names its place. A
// point before a digit starts a number, and the token dump keeps every
// period.
TEST_F(LexerTest, APeriodAfterAPeriodIsDropped) {
  struct Case {
    std::string source;
    std::string tokens;
    // Where each dropped period stands. "DISPLAY A.." has its separator period in column 17, so
    // the redundant one is at 1(18).
    std::vector<std::pair<int, int>> dropped;  // line and column of each
  };
  for (const Case& c : {
           Case{line("DISPLAY A..") + line("P2.") + line("    .") + line("P3."),
                "Id:DISPLAY Id:A Dot:. Id:P2 Dot:. Id:P3 Dot:.", {{1, 18}, {3, 12}}},
           Case{line("01 A VALUE 1...") + line("01 B."), "NumericLiteral:01 Id:A Id:VALUE NumericLiteral:1 Dot:. "
                "NumericLiteral:01 Id:B Dot:.", {{1, 21}, {1, 22}}},
           Case{line("A. . B. .5"), "Id:A Dot:. Id:B Dot:. NumericLiteral:.5", {{1, 11}}},
       }) {
    SCOPED_TRACE(c.source);
    // Each source is read twice: the tokens must be the same with and without warnings, and only
    // the messages may differ.
    for (bool warnings : {false, true}) {
      wantWarnings = warnings;
      CapturedOutput output;
      PipeParser& p = parse(c.source);
      for (Text token; p.getToken(token);) token.clear();
      // wantWarnings is a global, so it is put back right after the reading and before any check,
      // and later tests do not inherit it.
      wantWarnings = false;
      EXPECT_EQ(kindsAndTexts(p.tokens()), c.tokens);
      std::string expected;
      for (const auto& [lineNumber, column] : c.dropped) {
        if (warnings) {
          expected += path + ": warning at " + std::to_string(lineNumber) + "(" + std::to_string(column) +
                      "):Redundant period ignored\n";
        }
      }
      EXPECT_EQ(output.text(), expected);
    }
  }
  // getAllTokens() keeps all three periods, unlike the getToken() loop above, so the dump shows
  // the source as it stands.
  EXPECT_EQ(allTokens(line("A.. .")), "Id:A Dot:. Dot:. Dot:.");
}

TEST_F(LexerTest, LastTokenQuotesTheNextTokenWithoutConsumingIt) {
  PipeParser& p = parse(line("MOVE A"));
  // The token is looked at and left in place: reservedWord() on the next line still gets MOVE.
  EXPECT_STREQ(p.lastToken(), "MOVE");
  EXPECT_STREQ(p.reservedWord(), "MOVE");
  EXPECT_STREQ(p.lastToken(), "A");
  EXPECT_STREQ(p.id(), "A");
  // At the end of the input the result is an empty string and not null, so a message can quote it
  // without a check.
  EXPECT_STREQ(p.lastToken(), "");
}

// ---------------------------------------------------------------------
// Picture strings

struct PictureCase {
  const char* name;
  std::string text;  // after PIC
  const char* picture;
  const char* next;  // the token after it
};

class PictureTest : public LexerTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureTest, ReadsTheCharacterString) {
  const PictureCase& c = GetParam();
  // The second line supplies a following token for pictures that run to the end of their line,
  // such as 9999/99/99.
  PipeParser& p = parse(line("PIC " + c.text) + line("NEXT"));
  ASSERT_STREQ(p.id(), "PIC");
  EXPECT_STREQ(p.pictureString(), c.picture);
  Text next;
  // Takes whatever token comes next, since it may be a period or a word. Its text shows exactly
  // where the picture ended.
  p.getToken(next);
  EXPECT_STREQ(next, c.next);
  EXPECT_EQ(p.getNumErrors(), 0);
}

// A period, or a comma, ends the picture when a blank follows and belongs to it otherwise. In
// "99.." the first period is part of the picture, 99., and the second, before the line's padding,
// ends the entry. In "9., VALUE 1" the point is followed by a comma and kept, while the comma is
// followed by a blank and separates.
INSTANTIATE_TEST_SUITE_P(
    Lexer, PictureTest,
    ::testing::Values(PictureCase{"AfterIs", "IS 9(5)V99.", "9(5)V99", "."},
                      PictureCase{"BlanksInsideParenthesesDropped", "X( 10 ).", "X(10)", "."},
                      PictureCase{"PeriodEndsTheEntry", "9.", "9", "."},
                      PictureCase{"PointAndCommaInside", "ZZ,ZZ9.99.", "ZZ,ZZ9.99", "."},
                      PictureCase{"CurrencyAndCredit", "$$$,$$9.99CR.", "$$$,$$9.99CR", "."},
                      PictureCase{"CheckProtectionAndDebit", "***,**9.99DB", "***,**9.99DB",
                                  "NEXT"},
                      PictureCase{"EndsAtABlank", "S9(4)V99 COMP-3.", "S9(4)V99", "COMP-3"},
                      PictureCase{"CommaSeparatorAfter", "9, VALUE 1", "9", "VALUE"},
                      PictureCase{"SemicolonEnds", "X(2);VALUE", "X(2)", "VALUE"},
                      // A separator is followed by a space: ".," and ",."
                      // are the picture's own characters.
                      PictureCase{"PointThenComma", "99.,99.", "99.,99", "."},
                      PictureCase{"CommaThenPoint", "-$***,.999.", "-$***,.999", "."},
                      PictureCase{"TwoCommas", "Z,,ZZ9.", "Z,,ZZ9", "."},
                      PictureCase{"EndsInAPointBeforeThePeriod", "99..", "99.", "."},
                      PictureCase{"EndsInACommaBeforeThePeriod", "ZZ.ZZ9,.", "ZZ.ZZ9,", "."},
                      PictureCase{"PointThenCommaSeparator", "9., VALUE 1", "9.", "VALUE"},
                      PictureCase{"LettersInUpperCase", "s9v9p.", "S9V9P", "."},
                      PictureCase{"EditingSymbols", "+Z(8)9.99BB0/-", "+Z(8)9.99BB0/-", "NEXT"},
                      PictureCase{"EndsAtTheLineEnd", "9999/99/99", "9999/99/99", "NEXT"}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

TEST_F(LexerTest, PictureStartsBeforeIs) {
  PipeParser& p = parse(line("PIC IS X(3)."));
  p.id();
  p.pictureString();
  // IS stands in columns 12 and 13 and X(3) in 15 to 18. The token covers both, 1:12 to 1:19,
  // though its text leaves IS out.
  EXPECT_EQ(describe(p.tokens()[1]), "PictureString 'X(3)' 1:12-1:19");
}

TEST_F(LexerTest, CurrencySymbolIsNotChecked) {
  PipeParser& p = parse(line("PIC ##9.99."));
  // Set before the picture is read: the check of its characters has to know the symbol by then.
  p.currencySymbol = '#';
  p.id();
  EXPECT_STREQ(p.pictureString(), "##9.99");
  EXPECT_EQ(p.getNumErrors(), 0);
}

TEST_F(LexerTest, EmptyPictureIsNoToken) {
  PipeParser& p = parse(line("PIC IS ."));
  p.id();
  // IS is read in the hope of a picture and given back when none follows, so the parser can still
  // report or use it.
  EXPECT_EQ(p.pictureString(), nullptr);
  // IS is left for the parser.
  EXPECT_STREQ(p.id(), "IS");
}

// ---------------------------------------------------------------------
// Comment entries

TEST_F(LexerTest, CommentEntryRunsOverLinesWithBlankAreaA) {
  PipeParser& p = parse(line("AUTHOR. J. O'BRIEN,") + line("    DATA PROCESSING.") +
                        card('*', "A COMMENT LINE") + line("    SECOND LINE.   ") +
                        line("INSTALLATION. X."));
  // Turned on before AUTHOR and its period are read, because reading a token also skips what
  // follows it.
  p.readingIdParagraphs = true;
  ASSERT_STREQ(p.id(), "AUTHOR");
  ASSERT_STREQ(p.dot(), ".");
  const char* entry = p.commentEntry();
  ASSERT_NE(entry, nullptr);
  // Each line but the last is kept to column 72 with its blanks, the last is cut after its text,
  // and line feeds join them. The comment line leaves no trace, and the apostrophe in the name
  // opens no literal.
  EXPECT_EQ(std::string(entry), toColumn72("J. O'BRIEN,", 16) + "\n" +
                                    toColumn72("DATA PROCESSING.", 12) + "\n" + "SECOND LINE.");
  EXPECT_EQ(coordinates(p.tokens()[2]), "1:16-4:73");
  EXPECT_STREQ(p.id(), "INSTALLATION");
  EXPECT_EQ(p.getNumErrors(), 0);
}

TEST_F(LexerTest, CommentEntryNeedsAreaB) {
  // Three blanks put JOHN in column 11, the last one of area A. The entry would need it in column
  // 12 or later, so nothing is taken and JOHN is read as a word.
  PipeParser& p = parse(line("AUTHOR.") + line("   JOHN."));
  p.readingIdParagraphs = true;
  p.id();
  p.dot();
  EXPECT_EQ(p.commentEntry(), nullptr);
  EXPECT_STREQ(p.id(), "JOHN");
}

TEST_F(LexerTest, CommentEntryEndsBeforeANonBlankIndicator) {
  // SECOND stands in area B, but its line has a D as indicator, and that alone ends the entry
  // after FIRST.
  PipeParser& p = parse(line("REMARKS. FIRST") + card('D', "    SECOND") + line("X."));
  p.readingIdParagraphs = true;
  p.id();
  p.dot();
  EXPECT_STREQ(p.commentEntry(), "FIRST");
  // The debugging line is skipped as usual.
  EXPECT_STREQ(p.id(), "X");
}

// ---------------------------------------------------------------------
// Pseudo-text words

struct TextWordCase {
  const char* name;
  std::string text;
  // When not 0, a word that was followed by a separator gets one blank at its end, so the words
  // can be joined again without running together. In "B(1) ==" this gives "B", "(", "1" and ") ".
  int addBlank;
  std::vector<std::string> words;  // up to the closing "=="
};

// Reads text the way pseudo-text is read, where literals, operators and periods all come back as
// plain words in the form they had.
class TextWordTest : public LexerTest, public ::testing::WithParamInterface<TextWordCase> {};

TEST_P(TextWordTest, ReadsWordsUpToTheClosingDelimiter) {
  const TextWordCase& c = GetParam();
  PipeParser& p = parse(line(c.text));
  std::vector<std::string> words;
  for (;;) {
    // textWord() expects to stand at a word, so the separators in front are skipped first, in each
    // round.
    p.whiteSpace0();
    Text word;
    // False at "==", which ends the loop without taking the delimiter. For an empty text that
    // happens in the first round and the list stays empty.
    if (!p.textWord(word, c.addBlank)) break;
    words.push_back(word.getData());
  }
  EXPECT_EQ(words, c.words);
  // The closing delimiter is left in place.
  EXPECT_STREQ(p.op(), "==");
}

INSTANTIATE_TEST_SUITE_P(
    Lexer, TextWordTest,
    ::testing::Values(
        TextWordCase{"WordsInUpperCase", "move-it to x ==", 0, {"MOVE-IT", "TO", "X"}},
        TextWordCase{"BlankAfterSeparatedWords", "A OF B(1) ==", 1,
                     {"A ", "OF ", "B", "(", "1", ") "}},
        TextWordCase{"LiteralsKeepTheirForm", "'IT''S' x\"0F\" n'A' bx'1' b'0' ==", 1,
                     {"'IT''S' ", "X\"0F\" ", "N'A' ", "BX'1' ", "B'0' "}},
        TextWordCase{"HyphenBeforeDigitStaysInTheWord", "WS-1 A-B ==", 0, {"WS-1", "A-B"}},
        TextWordCase{"OperatorsAndPeriod", "A + B. ==", 1, {"A ", "+ ", "B", ". "}},
        TextWordCase{"OtherCharactersAreOperators", "A#B ==", 0, {"A", "#", "B"}},
        TextWordCase{"EmptyText", "==", 0, {}}),
    [](const ::testing::TestParamInfo<TextWordCase>& info) {
      return std::string(info.param.name);
    });

// ---------------------------------------------------------------------
// Operator phrases

struct RelationCase {
  const char* source;
  // The symbol for the whole phrase. NOT turns it into its opposite, so IS NOT LESS THAN gives
  // ">=".
  const char* relation;  // null: none
  const char* next;      // the token after the phrase
};

TEST_F(LexerTest, RelationalPhrasesBecomeSymbols) {
  // Some phrases are known to be none only after a look ahead. In "GREATER OR B" the OR is read,
  // no EQUAL follows, and it is given back, leaving ">" with OR next. In "IS NUMERIC" and "NOT
  // NUMERIC" the first word is given back and there is no relation.
  const RelationCase cases[] = {
      {"= B", "=", "B"},
      {">= B", ">=", "B"},
      {"GREATER THAN OR EQUAL TO B", ">=", "B"},
      {"GREATER OR EQUAL B", ">=", "B"},
      {"GREATER OR B", ">", "OR"},
      {"LESS THAN B", "<", "B"},
      {"LESS OR EQUAL TO B", "<=", "B"},
      {"EQUAL TO B", "=", "B"},
      {"IS NOT LESS THAN B", ">=", "B"},
      {"NOT GREATER B", "<=", "B"},
      {"IS NOT EQUAL TO B", "<>", "B"},
      {"NOT = B", "<>", "B"},
      {"NOT > B", "<=", "B"},
      {"NOT < B", ">=", "B"},
      {"IS = B", "=", "B"},
      {"ARE <> B", "<>", "B"},
      {"IS GREATER B", ">", "B"},
      {"+ B", nullptr, "+"},
      {"NOT NUMERIC", nullptr, "NOT"},
      {"IS NUMERIC", nullptr, "IS"},
      {"IS + B", nullptr, "IS"},
      {"B", nullptr, "B"},
  };
  for (const RelationCase& c : cases) {
    PipeParser& p = parse(line(c.source));
    const char* relation = p.binaryRelationalOperator();
    if (c.relation == nullptr) {
      EXPECT_EQ(relation, nullptr) << c.source;
    } else {
      EXPECT_STREQ(relation, c.relation) << c.source;
    }
    // Shows how much was taken: the token after the phrase when it matched, the first token of the
    // source when it did not.
    EXPECT_STREQ(p.lastToken(), c.next) << c.source;
  }
}

// One line is read by alternating recognisers. Each null stands where the next token belongs to
// another group, and the recogniser after it proves that the refused token was left in place. The
// final "=" is relational and so refused by the arithmetic one.
TEST_F(LexerTest, LogicalAndArithmeticOperators) {
  PipeParser& p = parse(line("NOT AND OR + - * / ** = NOT"));
  EXPECT_STREQ(p.unaryLogicalOperator(), "NOT");
  EXPECT_EQ(p.unaryLogicalOperator(), nullptr);
  EXPECT_STREQ(p.binaryLogicalOperator(), "AND");
  EXPECT_STREQ(p.binaryLogicalOperator(), "OR");
  EXPECT_EQ(p.binaryLogicalOperator(), nullptr);
  EXPECT_STREQ(p.unaryArithmeticOperator(), "+");
  EXPECT_STREQ(p.unaryArithmeticOperator(), "-");
  EXPECT_EQ(p.unaryArithmeticOperator(), nullptr);
  EXPECT_STREQ(p.binaryArithmeticOperator(), "*");
  EXPECT_STREQ(p.binaryArithmeticOperator(), "/");
  EXPECT_STREQ(p.binaryArithmeticOperator(), "**");
  EXPECT_EQ(p.binaryArithmeticOperator(), nullptr);
  EXPECT_STREQ(p.lastToken(), "=");
}

// ---------------------------------------------------------------------
// Token dump

TEST_F(LexerTest, DumpWritesFileLineColumnKindAndText) {
  PipeParser& p = parse(line("MOVE 'A' TO") + line("   X(1)."));
  p.getAllTokens();
  // Reading with getAllTokens() leaves this flag set on the parser.
  EXPECT_TRUE(p.allTokens);
  std::ostringstream dump;
  p.dumpTokens(dump);
  // One line for each token: file, starting line and column, kind and text. The end coordinates
  // are not written, and a literal appears without its delimiters.
  EXPECT_EQ(dump.str(), path + " 1 8 Id MOVE\n" + path + " 1 13 AlphanumericLiteral A\n" + path +
                            " 1 17 Id TO\n" + path + " 2 11 Id X\n" + path + " 2 12 Op (\n" +
                            path + " 2 13 NumericLiteral 1\n" + path + " 2 14 Op )\n" + path +
                            " 2 15 Dot .\n");
}

TEST_F(LexerTest, DumpOfTextWithoutAFile) {
  PipeParser& p = parse("");
  p.pushEnvironment(new TextInputBox(Text("A 1")), 0);
  p.currentCobolEnvironment()->isReplacement = true;
  p.getAllTokens();
  std::ostringstream dump;
  p.dumpTokens(dump);
  EXPECT_EQ(dump.str(), "<no_file> 1 1 Id A\n<no_file> 1 3 NumericLiteral 1\n");
}

TEST_F(LexerTest, KindNames) {
  EXPECT_STREQ(CobolParser::tokenTypeName(CobolParser::AlphanumericLiteral), "AlphanumericLiteral");
  EXPECT_STREQ(CobolParser::tokenTypeName(CobolParser::XbooleanLiteral), "XbooleanLiteral");
  EXPECT_STREQ(CobolParser::tokenTypeName(CobolParser::UnsignedIntegerLiteral),
               "UnsignedIntegerLiteral");
  // Numbers that belong to no kind, below and above the valid ones, give a fixed text and not
  // null, so the result can be printed as it is.
  EXPECT_STREQ(CobolParser::tokenTypeName(0), "<unknown>");
  EXPECT_STREQ(CobolParser::tokenTypeName(17), "<unknown>");
}

// ---------------------------------------------------------------------
// A whole program, read by the compilation group's stand-in

TEST_F(LexerTest, RealProgramIsReadAsTokensToItsEnd) {
  const std::string source = std::string(LEXER_DATA_DIR) + "/stockval.cbl";
  PipeParser p(new CobolFileInputBox(source.c_str()));
  // Used in place of getAllTokens() because it asks for picture strings and comment entries where
  // they stand; the apostrophe in an author's entry would otherwise open a literal.
  lexWholeSource(p);
  EXPECT_EQ(p.getNumErrors(), 0);
  // No error is not enough: the reading must also have reached the end of the file.
  EXPECT_EQ(p.getChar(), -1);
  std::vector<std::string> read;
  for (const TokenPipeElement& token : p.tokens()) read.push_back(describe(token));
  // Samples of the kinds that are easy to get wrong, not the full list. The report title runs from
  // 46:22 to 47:28 and WS-TOTAL-QUANTITY from 228:17 to 229:20, so both are joined across a
  // continuation line.
  const std::string expected[] = {
      "CommentEntry 'M. O'HARA, STOCK CONTROL.' 3:16-3:73",
      "CommentEntry 'NONE; FOR TESTING THE COMPILER'S LEXER.' 7:18-7:73",
      "NumericLiteral '-.05' 38:58-38:62",
      "AlphanumericLiteral 'STOCK VALUATION REPORT FOR THE CENTRAL WAREHOUSE, ALL CATEGORIES' "
      "46:22-47:28",
      "PictureString '$$$,$$9.99CR' 101:47-101:59",
      "PictureString '***,**9.99DB' 110:47-110:59",
      "Id 'WS-TOTAL-QUANTITY' 228:17-229:20",
      "Op '**' 240:51-240:53",
  };
  for (const std::string& token : expected) {
    // The complete description is searched for, so a token with the right text at the wrong place
    // fails as well.
    EXPECT_NE(std::find(read.begin(), read.end(), token), read.end()) << token;
  }
  // Neither sequence numbers nor the identification area become tokens.
  for (const std::string& token : read) {
    EXPECT_EQ(token.find("000100"), std::string::npos) << token;
    EXPECT_EQ(token.find("LIMIT001"), std::string::npos) << token;
  }
}

}  // namespace
