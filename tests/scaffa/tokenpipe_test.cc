/*
 * Checks that a parser can return to an earlier token and serve it again from its token store,
 * with positions, errors and node coordinates taken from that token and not from where the box has
 * got to. A small word lexer fills whichever store its base class has, and the typed tests run
 * once for each base. A typical test saves a ParserState, reads on, restores the state and
 * compares what follows; the lexer's count of box reads tells a replayed token from a fresh one.
 * Separate tests cover a token's printed form and the wrapping of the ring.
 */
#include <sstream>
#include <string>
#include <type_traits>

#include "captured_output.h"
#include "comp_parser.h"
#include "gtest/gtest.h"
#include "panic_report.h"

namespace {

const int wordKind = 7;

// A lexer of words separated by blanks and newlines, over either kind of
// token store. As the COBOL lexer does, it serves a token from the store
// while the store holds it, and otherwise reads it from the box, records
// it once and skips the separators after it.
template <class Base>
class WordParser : public Base {
 public:
  explicit WordParser(InputBox* box) : Base(box) {}

  // Returns 1 with the word put into t, or 0 at the end of the input. tokenNumber is the number of
  // the next token to serve: it advances by one whichever source the token came from, and stays
  // put at the end.
  int getToken(Text& t) override {
    if (const TokenPipeElement* held = this->heldToken(this->tokenNumber)) {
      t << held->text;
      ++this->tokenNumber;
      return 1;
    }
    skipSeparators();
    if (this->peekChar() < 0) return 0;
    TokenPipeElement token;
    token.sourceFile = this->getSourceFile();
    // Taken after the separators, so this is the word's first character. The Parser:: qualifier
    // goes past any override in Base, which may answer from a held token; here the box's position
    // is wanted.
    token.line = this->Parser::getLineNumber();
    token.column = static_cast<std::uint16_t>(this->Parser::getColumnNumber());
    Text word;
    while (this->peekChar() > ' ') word.add(static_cast<char>(this->getChar()));
    // The box now stands just after the word, so the recorded end is one past the last character:
    // MOVE in columns 1 to 4 gets endColumn 5.
    token.endLine = this->Parser::getLineNumber();
    token.endColumn = static_cast<std::uint16_t>(this->Parser::getColumnNumber());
    token.kind = wordKind;
    token.number = this->tokenNumber++;
    token.text = word;
    record(token);
    ++readFromBox;
    // Leaves the box at the next word, so that a state saved now carries that word's position:
    // column 6 after MOVE, not 5.
    skipSeparators();
    t << word;
    return 1;
  }

  // The next token's text, consumed.
  std::string next() {
    Text t;
    return this->getToken(t) ? std::string(t.getData()) : std::string("<end>");
  }

  std::uint32_t getTokenNumber() const { return this->tokenNumber; }

  int readFromBox = 0;

 private:
  void skipSeparators() {
    while (this->peekChar() == ' ' || this->peekChar() == '\n') this->getChar();
  }

  // The choice must be made with if constexpr, because pipe and ring belong to different bases and
  // the branch not taken would not compile.
  void record(const TokenPipeElement& token) {
    if constexpr (std::is_base_of_v<AllTokenParser, Base>) {
      this->pipe.push_back(token);
    } else {
      // Overwrites the token ringSize numbers earlier: with 256 slots, token 300 replaces token 44
      // in slot 44.
      this->ring[token.number % TokenParser::ringSize] = token;
      this->lastTokenRead = token.number;
    }
  }
};

class NamedText : public TextInputBox {
 public:
  NamedText(const char* text, const char* name) : TextInputBox(Text(text)) { setName(name); }
};

class TestNode : public SyntaxNode {
 public:
  const char* getClassName() const override { return "Test::Node"; }
  int getClassNumber() const override { return 1; }
  bool isKindOf(int classNumber) const override { return classNumber == 1; }
};

struct Span {
  std::uint32_t line;
  std::uint16_t column;
  std::uint32_t endLine;
  std::uint16_t endColumn;
};

bool operator==(const Span& a, const Span& b) {
  return a.line == b.line && a.column == b.column && a.endLine == b.endLine &&
         a.endColumn == b.endColumn;
}

// Lets a failed EXPECT_EQ show a span readably, for example 1(11)-2(9).
std::ostream& operator<<(std::ostream& out, const Span& s) {
  return out << s.line << "(" << s.column << ")-" << s.endLine << "(" << s.endColumn << ")";
}

Span spanOf(const SyntaxNode& node) {
  return {node.line, node.column, node.endLine, node.endColumn};
}

//                       1         2
//              12345678901234567890
const char source[] = "MOVE A TO B.\n  DISPLAY   B";

}  // namespace

// ---------------------------------------------------------------------
// Behaviour common to both token stores

template <class Base>
class TokenStoreTest : public testing::Test {
 protected:
  TokenStoreTest() : box(source, "prog.cbl"), parser(&box) {}

  int boxPosition() { return box.getInputState().position; }

  // Declared before parser, which is given its address: the box is built first and destroyed last.
  NamedText box;
  WordParser<Base> parser;
};

using TokenStores = testing::Types<AllTokenParser, TokenParser>;
TYPED_TEST_SUITE(TokenStoreTest, TokenStores);

// The three words after the restore must come from the store, so the box stays put and the count
// remains 4. DISPLAY has not been read before and takes it to 5.
TYPED_TEST(TokenStoreTest, ReplaysTokensAfterARestoreWithoutReadingTheBox) {
  auto& parser = this->parser;
  EXPECT_EQ(parser.next(), "MOVE");
  const ParserState beforeA = parser.getParserState();
  // Tokens are numbered from 1 and a state holds the number of the next one, so after MOVE it is
  // 2.
  EXPECT_EQ(beforeA.position, 2);
  EXPECT_EQ(parser.next(), "A");
  EXPECT_EQ(parser.next(), "TO");
  EXPECT_EQ(parser.next(), "B.");
  const int positionAfter = this->boxPosition();
  parser.setParserState(beforeA);
  EXPECT_EQ(parser.next(), "A");
  EXPECT_EQ(parser.next(), "TO");
  EXPECT_EQ(parser.next(), "B.");
  EXPECT_EQ(this->boxPosition(), positionAfter);
  EXPECT_EQ(parser.readFromBox, 4);
  EXPECT_EQ(parser.next(), "DISPLAY");
  EXPECT_EQ(parser.readFromBox, 5);
}

TYPED_TEST(TokenStoreTest, PositionsComeFromTheNextTokenWhenItIsHeld) {
  auto& parser = this->parser;
  const ParserState start = parser.getParserState();
  EXPECT_EQ(start.position, 1);
  EXPECT_STREQ(start.sourceFile->getName(), "prog.cbl");
  EXPECT_EQ(parser.next(), "MOVE");
  const ParserState beforeA = parser.getParserState();
  // Not held yet: where the box stands, past MOVE and its separator.
  EXPECT_EQ(beforeA.line, 1);
  EXPECT_EQ(beforeA.column, 6);
  parser.next();
  parser.next();
  parser.next();
  parser.next();  // DISPLAY, on line 2
  parser.setParserState(beforeA);
  // Held now: A's own start, though the box is on line 2.
  const ParserState restored = parser.getParserState();
  EXPECT_EQ(restored.position, 2);
  EXPECT_EQ(restored.line, 1);
  EXPECT_EQ(restored.column, 6);
  EXPECT_EQ(restored.sourceFile, start.sourceFile);
  EXPECT_EQ(parser.getLineNumber(), 1);
  EXPECT_EQ(parser.getColumnNumber(), 6);
  EXPECT_EQ(this->box.getLineNumber(), 2);
}

TYPED_TEST(TokenStoreTest, AnErrorAfterARestoreIsPositionedAtTheRestoredToken) {
  auto& parser = this->parser;
  parser.next();
  const ParserState beforeA = parser.getParserState();
  while (parser.next() != "<end>") {
  }
  parser.setParserState(beforeA);
  CapturedOutput output;
  parser.printError("Expected %s", "a data name");
  EXPECT_EQ(output.text(), "prog.cbl: Error at 1(6):Expected a data name\n");
}

// The start comes from the saved state and the end from the token consumed last. If nothing was
// consumed since the state was saved, the end fields keep their old values, which the 99s make
// visible.
TYPED_TEST(TokenStoreTest, StampsNodesFromTheirFirstTokenToTheLastCharacterOfTheirLast) {
  auto& parser = this->parser;
  TestNode beforeAnyToken;
  beforeAnyToken.endLine = 99;
  beforeAnyToken.endColumn = 99;
  const ParserState start = parser.getParserState();
  parser.setCoordinates(&beforeAnyToken, start);
  EXPECT_EQ(beforeAnyToken.sourceFile, start.sourceFile);
  EXPECT_EQ(spanOf(beforeAnyToken), (Span{1, 1, 99, 99}));  // no token consumed: no end

  TestNode oneToken;
  parser.next();
  parser.setCoordinates(&oneToken, start);
  // The token's recorded endColumn is 5, one past MOVE; the node gets 4, the last character
  // itself.
  EXPECT_EQ(spanOf(oneToken), (Span{1, 1, 1, 4}));

  parser.next();
  parser.next();
  const ParserState beforeB = parser.getParserState();
  TestNode acrossLines;
  parser.next();
  parser.next();
  parser.setCoordinates(&acrossLines, beforeB);
  EXPECT_EQ(spanOf(acrossLines), (Span{1, 11, 2, 9}));

  // Stamped where its routine consumed nothing, after earlier tokens: the
  // previous token's end would lie before the node's own start.
  TestNode nothingConsumed;
  nothingConsumed.endLine = 99;
  nothingConsumed.endColumn = 99;
  const ParserState here = parser.getParserState();
  parser.setCoordinates(&nothingConsumed, here);
  EXPECT_GT(here.position, 1);
  EXPECT_EQ(spanOf(nothingConsumed), (Span{static_cast<std::uint32_t>(here.line),
                                           static_cast<std::uint16_t>(here.column), 99, 99}));

  parser.setCoordinates(nullptr, start);
}

TYPED_TEST(TokenStoreTest, LastTokenLooksAheadWithoutConsuming) {
  auto& parser = this->parser;
  EXPECT_STREQ(parser.lastToken(), "MOVE");
  EXPECT_EQ(parser.getTokenNumber(), 1u);
  EXPECT_EQ(parser.readFromBox, 1);
  EXPECT_STREQ(parser.lastToken(), "MOVE");
  EXPECT_EQ(parser.readFromBox, 1);
  EXPECT_EQ(parser.next(), "MOVE");
  // Consumes A, TO, B., DISPLAY and B, so no token is left to look at.
  for (int i = 0; i < 5; ++i) parser.next();
  const ParserState atEnd = parser.getParserState();
  EXPECT_STREQ(parser.lastToken(), "");
  const ParserState after = parser.getParserState();
  EXPECT_EQ(after.position, atEnd.position);
  EXPECT_EQ(after.line, atEnd.line);
  EXPECT_EQ(after.column, atEnd.column);
  // Position 0 lies before the first token and gives null, unlike the end of the input, which
  // gives an empty string.
  parser.setParserState({atEnd.sourceFile, 0, 0, 0});
  EXPECT_EQ(parser.lastToken(), nullptr);
}

// ---------------------------------------------------------------------
// Token records

TEST(TokenPipeElementTest, PrintsWhereItStandsItsKindAndItsText) {
  SourceFile file("prog.cbl");
  TokenPipeElement token;
  EXPECT_EQ(token.text, nullptr);
  token.sourceFile = &file;
  token.line = 3;
  token.column = 8;
  token.kind = wordKind;
  token.text = "MOVE";
  std::ostringstream out;
  out << token;
  token.sourceFile = nullptr;
  out << token;
  EXPECT_EQ(out.str(), "prog.cbl@3(8) 7 'MOVE'\n?@3(8) 7 'MOVE'\n");
  const TokenPipeElement copy = token;
  // The copy refers to the same text entry as the original.
  EXPECT_EQ(copy.text.getEntry(), token.text.getEntry());
}

// ---------------------------------------------------------------------
// The ring of TokenParser

TEST(TokenParserTest, KeepsTheLast256Tokens) {
  std::string words;
  for (int i = 1; i <= 300; ++i) words += "W" + std::to_string(i) + " ";
  TextInputBox box{Text(words.c_str())};
  WordParser<TokenParser> parser(&box);
  const ParserState first = parser.getParserState();
  while (parser.next() != "<end>") {
  }
  // W1 to W300 are tokens 1 to 300, so the next is 301 and its slot is 301 % 256 = 45. That slot
  // still holds token 45, the oldest one left.
  EXPECT_EQ(parser.currentTokenIndex(), 301u % 256);
  EXPECT_EQ(parser.tokenIndex(300), 300u % 256);
  parser.setParserState({first.sourceFile, 45, 0, 0});
  EXPECT_EQ(parser.next(), "W45");
  EXPECT_EQ(parser.readFromBox, 300);
  // Token 44 lost its slot to token 300. Restoring the position is accepted; the panic comes when
  // the token is looked up. EXPECT_DEATH runs its statement in a child process, so both lookups
  // can be checked.
  parser.setParserState({first.sourceFile, 44, 0, 0});
  EXPECT_DEATH(parser.getParserState(), panicMessage("Token not in pipe"));
  EXPECT_DEATH(parser.tokenIndex(44), panicMessage("Token not in pipe"));
}
