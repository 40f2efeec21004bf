// The lexer's token side: the recognisers that parse routines call, the
// token pipe that lets them back up and ask again, the retyping of words
// and numbers, getToken for recovery and messages, and the token dump.
//
// A token is read from the characters only once. The first recogniser
// that matches records it in the pipe with its kind; after a backtrack
// the same token is served from the pipe, to the recognisers that accept
// that kind, and no character is read again.

#include <cstring>
#include <initializer_list>
#include <ostream>

#include "cobolparser.h"
#include "picture.h"
#include "settings.h"

namespace {

unsigned kindBit(int kind) { return kind > 0 && kind < 32 ? 1u << kind : 0; }

const unsigned wordKinds =
    kindBit(CobolParser::Id) | kindBit(CobolParser::DataName) | kindBit(CobolParser::ReservedWord);
const unsigned numberKinds = kindBit(CobolParser::NumericLiteral) |
                             kindBit(CobolParser::IntegerLiteral) |
                             kindBit(CobolParser::UnsignedIntegerLiteral);

bool isOneOfWords(const char* word, std::initializer_list<const char*> words) {
  for (const char* each : words) {
    if (std::strcmp(word, each) == 0) return true;
  }
  return false;
}

bool consistsOf(const char* text, const char* characters) {
  for (; *text != 0; ++text) {
    if (!isOneOf(*text, characters)) return false;
  }
  return true;
}

}  // namespace

const char* CobolParser::tokenTypeName(int kind) {
  static const char* const names[] = {
      "<unknown>",
      "AlphanumericLiteral",
      "BooleanLiteral",
      "CommentEntry",
      "DataName",
      "Dot",
      "HexadecimalLiteral",
      "Id",
      "IntegerLiteral",
      "NationalLiteral",
      "NumericLiteral",
      "OctalLiteral",
      "Op",
      "PictureString",
      "ReservedWord",
      "UnsignedIntegerLiteral",
      "XbooleanLiteral",
  };
  return kind >= AlphanumericLiteral && kind <= XbooleanLiteral ? names[kind] : names[0];
}

// ---------------------------------------------------------------------
// The token pipe

const char* CobolParser::addPipeElement(int kind, const inputState& start, const Text& text) {
  const inputState end = getInputState();
  TokenPipeElement token;
  token.sourceFile = getSourceFile();
  token.line = static_cast<std::uint32_t>(start.line);
  token.column = static_cast<std::uint16_t>(start.column);
  token.endLine = static_cast<std::uint32_t>(end.line);
  token.endColumn = static_cast<std::uint16_t>(end.column);
  token.kind = static_cast<std::uint16_t>(kind);
  token.number = tokenNumber;
  token.text = text;
  pipe.push_back(token);
  ++tokenNumber;
  // Interned texts do not move when the pipe grows.
  return pipe.back().text;
}

const char* CobolParser::acceptHeld(const TokenPipeElement& token, unsigned acceptedKinds) {
  if ((kindBit(token.kind) & acceptedKinds) == 0) return nullptr;
  ++tokenNumber;
  return token.text;
}

template <typename Scan>
const char* CobolParser::replayOrScan(unsigned acceptedKinds, TokenKind kind, Scan scan) {
  if (const TokenPipeElement* held = heldToken(tokenNumber)) {
    return acceptHeld(*held, acceptedKinds);
  }
  const inputState start = getInputState();
  Text text;
  if (!scan(text)) return nullptr;
  const char* recorded = addPipeElement(kind, start, text);
  // Only a freshly read token runs the step between tokens, so every
  // directive is handled once.
  whiteSpace();
  return recorded;
}

int CobolParser::whiteSpace() {
  // The separators end at a debugging line's word, which the hook leaves
  // out once the operands in force had their chance at it.
  seeDebuggingLines = !allTokens && debuggingLinesMatched();
  const int skipped = whiteSpace0();
  if (!allTokens) handleDirectivesBetweenTokens();
  seeDebuggingLines = false;
  return skipped;
}

// At the place where the next token would start: ends exhausted input
// environments, acts on COPY, REPLACE, EXEC SQL INCLUDE and macro calls,
// and applies the replacements in force once per token start (again
// only after separators, an ended environment, a directive or removed
// text moved that start).
//
// Its caller has just passed over the separators: the first round does
// not look for them again.
void CobolParser::handleDirectivesBetweenTokens() {
  bool replacementsTried = false;
  for (bool firstRound = true;; firstRound = false) {
    if (!firstRound) {
      seeDebuggingLines = debuggingLinesMatched();
      if (whiteSpace0()) replacementsTried = false;
    }
    // A character of the program text that stands in the current line is
    // what getChar would deliver next; the input has not ended there.
    int ahead = 0;
    const char* line = programTextAhead(ahead);
    const bool inLine = line != nullptr && line[0] != ' ' && line[0] != '\n';
    if (!inLine && matchEof()) {
      reportReaderFault();
      if (getEnvironmentCount() <= 1) return;
      delete popEnvironment();
      replacementsTried = false;
      continue;
    }
    if (allTokens) return;
    if (debuggingWordNext()) {
      // A debugging line's word is no statement: the operands match it,
      // and what they leave of it is left out.
      if (!replacementsTried) {
        replacementsTried = !applyReplacements();
      } else {
        dropWord();
        replacementsTried = false;
      }
      continue;
    }
    // A comment entry is free text, and a picture string is read whole
    // by its own reader, macro calls included.
    if (commentEntryFollows()) return;
    if (!replacementsTried && pictureWordFollows()) return;
    const inputState start = getInputState();
    const int c = inLine ? static_cast<unsigned char>(line[0]) : peekFormatted();
    if (static_cast<char>(c) == macroKeyChar && c >= 0 && (dialect & dialectHp3000) != 0 &&
        expandDefine()) {
      replacementsTried = false;
      continue;
    }
    const char first = as(static_cast<char>(c));
    bool goOn = true;
    // The statements read no debugging line but in pseudo-text.
    const bool seeing = seeDebuggingLines;
    seeDebuggingLines = false;
    if (first == 'C' && optionalTextWord("COPY")) {
      goOn = copyStatement();
    } else if (first == 'R' && optionalTextWord("REPLACE")) {
      replaceStatement();
    } else if (first == 'E' && optionalTextWord("EXEC") && whiteSpace0() &&
               optionalTextWord("SQL") && whiteSpace0() && optionalTextWord("INCLUDE")) {
      goOn = execSqlInclude();
    } else {
      seeDebuggingLines = seeing;
      setInputState(start);
      if (replacementsTried) return;
      // Without operands in force nothing can be replaced, and another
      // round would find what this one found.
      const CobolParserEnvironment* environment = currentCobolEnvironment();
      if (environment->copy == nullptr && environment->replace == nullptr) return;
      replacementsTried = !applyReplacements();
      continue;
    }
    if (!goOn) return;
    replacementsTried = false;
  }
}

bool CobolParser::commentEntryFollows() {
  // An entry starts in area B; in area A the next paragraph begins.
  if (pipe.empty() || getInputState().column <= 11) return false;
  const TokenPipeElement& last = pipe.back();
  if (last.kind == Dot && pipe.size() >= 2) {
    const char* paragraph = pipe[pipe.size() - 2].text;
    if ((dialect & dialectHp3000) != 0 && std::strcmp(paragraph, "OBJECT-COMPUTER") == 0) return true;
    // Elsewhere the word may be a data item (MOVE X TO REMARKS.) and
    // what follows the period is program text.
    return readingIdParagraphs && isCommentParagraph(paragraph);
  }
  // The period after the paragraph name may be left out.
  return readingIdParagraphs && last.kind == Id && isCommentParagraph(last.text);
}

bool CobolParser::isCommentParagraph(const char* word) {
  return isOneOfWords(word, {"AUTHOR", "INSTALLATION", "DATE-WRITTEN", "DATE-COMPILED", "SECURITY",
                             "REMARKS"});
}

// ---------------------------------------------------------------------
// Recognisers

CobolParser::NoWordPlace CobolParser::currentPlace() {
  NoWordPlace place;
  place.box = ibox();
  place.environments = getEnvironmentCount();
  place.state = getInputState();
  place.tokens = pipe.size();
  place.dialect = dialect;
  place.inLiteral = inLiteral;
  place.inWhiteSpace = inWhiteSpace;
  place.inSql = inSql;
  place.debuggingMode = debuggingMode;
  place.seeDebuggingLines = seeDebuggingLines;
  return place;
}

const char* CobolParser::id() {
  auto scan = [this](Text& t) {
    const inputState start = getInputState();
    if (!id0(t)) return false;
    foreignCharacterInWord(start, t);
    return true;
  };
  if (heldToken(tokenNumber) != nullptr) return replayOrScan(wordKinds, Id, scan);
  // A character of the program text that is no letter or digit starts
  // no word: the parse asks here for every word it tries. A letter or
  // digit other than X or B begins no prefixed literal. A byte outside
  // the character set begins the word it was meant to.
  int ahead = 0;
  bool prefixMayFollow = true;
  if (const char* line = programTextAhead(ahead)) {
    const char first = line[0];
    const bool foreign = static_cast<unsigned char>(first) >= 0x80;
    if (!isAn(first) && !foreign && first != ' ' && first != '\n') return nullptr;
    prefixMayFollow = !isAn(first) || as(first) == 'X' || as(first) == 'B';
  }
  const NoWordPlace here = currentPlace();
  if (here == noWordAt) return nullptr;
  // X"1F", B"1" and BX"1F" are literals, never the word X, B or BX
  // followed by an alphanumeric literal.
  const bool prefixed = prefixMayFollow && prefixedLiteralFollows(false);
  const char* word = prefixed ? nullptr : replayOrScan(wordKinds, Id, scan);
  if (word == nullptr) noWordAt = here;
  return word;
}

const char* CobolParser::alphanumericLiteral() {
  return replayOrScan(kindBit(AlphanumericLiteral), AlphanumericLiteral,
                      [this](Text& t) { return alphanumericLiteral0(t); });
}

const char* CobolParser::numericLiteral() {
  return replayOrScan(numberKinds, NumericLiteral, [this](Text& t) {
    const inputState start = getInputState();
    if (!numericLiteral0(t)) return false;
    // The decimal type holds 32 digits: more would be cut silently.
    int digits = 0;
    for (int i = 0; i < t.size(); ++i) digits += isN(t.getElement(i)) ? 1 : 0;
    if (digits > Pic::maxDigitPositions) lexicalError(start, "Numeric literal has more than 32 digits");
    return true;
  });
}

const char* CobolParser::octalLiteral() {
  return replayOrScan(kindBit(OctalLiteral), OctalLiteral,
                      [this](Text& t) { return octalLiteral0(t); });
}

const char* CobolParser::booleanLiteral() {
  return replayOrScan(kindBit(BooleanLiteral), BooleanLiteral,
                      [this](Text& t) { return booleanLiteral0(t); });
}

const char* CobolParser::xbooleanLiteral() {
  return replayOrScan(kindBit(XbooleanLiteral), XbooleanLiteral,
                      [this](Text& t) { return xbooleanLiteral0(t); });
}

const char* CobolParser::hexadecimalLiteral() {
  return replayOrScan(kindBit(HexadecimalLiteral), HexadecimalLiteral,
                      [this](Text& t) { return hexadecimalLiteral0(t); });
}

const char* CobolParser::nationalLiteral() {
  return replayOrScan(kindBit(NationalLiteral), NationalLiteral,
                      [this](Text& t) { return nationalLiteral0(t); });
}

const char* CobolParser::op() {
  return replayOrScan(kindBit(Op), Op, [this](Text& t) { return op0(t); });
}

const char* CobolParser::dot() {
  const size_t before = pipe.size();
  const char* period = replayOrScan(kindBit(Dot), Dot, [this](Text& t) { return dot0(t); });
  if (period != nullptr && pipe.size() > before) skipRedundantPeriods();
  return period;
}

// Sources written for other compilers double the separator period (`01 A
// VALUE 1..`, `DISPLAY A..`) or give a paragraph a lone period for a body.
// Such a period ends nothing the period before it has not ended, so it is
// dropped before any parse routine sees it. A comment entry is free text,
// and a point before a digit starts a number.
void CobolParser::skipRedundantPeriods() {
  while (!allTokens && !commentEntryFollows()) {
    const inputState at = getInputState();
    Text period;
    if (!dot0(period)) return;
    const int next = peekFormatted();
    if (next >= 0 && isN(static_cast<char>(next))) {
      setInputState(at);
      return;
    }
    if (wantWarnings) {
      setInputState(at);
      printWarning("Redundant period ignored");
      dot0(period);
    }
    whiteSpace();
  }
}

const char* CobolParser::pictureString() {
  return replayOrScan(kindBit(PictureString), PictureString,
                      [this](Text& t) { return pictureString0(t); });
}

const char* CobolParser::recordScanned(unsigned acceptedKinds, TokenKind kind,
                                       bool (CobolParser::*scan)(Text&)) {
  return replayOrScan(acceptedKinds, kind, [this, scan](Text& t) { return (this->*scan)(t); });
}

const char* CobolParser::commentEntry() {
  return replayOrScan(kindBit(CommentEntry), CommentEntry,
                      [this](Text& t) { return commentEntry0(t); });
}

// ---------------------------------------------------------------------
// Retyping: a word is classified by the reserved-word table, a number by
// its characters, the first time a recogniser of the finer kind looks at
// it. The kind then stays, whatever the dialect does later.

TokenPipeElement* CobolParser::nextInPipe(Recogniser read) {
  if (heldToken(tokenNumber) == nullptr) {
    if ((this->*read)() == nullptr) return nullptr;
    --tokenNumber;
  }
  return &pipe[tokenNumber - 1];
}

TokenPipeElement* CobolParser::classifiedWord() {
  TokenPipeElement* token = nextInPipe(&CobolParser::id);
  if (token != nullptr && token->kind == Id) {
    bool reserved = checkReservedWord(token->text) != nullptr;
    if (!reserved && readingFileControl) {
      reserved = fileControlWord(token->text);
      token = &pipe[tokenNumber - 1];  // reading ahead may have moved the pipe
    }
    token->kind = reserved ? ReservedWord : DataName;
  }
  return token;
}

namespace {

// The token's text, consumed by moving the token number on, when taken.
const char* consumeIf(bool taken, TokenPipeElement* token, std::uint32_t& tokenNumber) {
  if (!taken) return nullptr;
  ++tokenNumber;
  return token->text;
}

}  // namespace

const char* CobolParser::dataName() {
  TokenPipeElement* token = classifiedWord();
  return consumeIf(token != nullptr && token->kind == DataName, token, tokenNumber);
}

const char* CobolParser::reservedWord() {
  TokenPipeElement* token = classifiedWord();
  return consumeIf(token != nullptr && token->kind == ReservedWord, token, tokenNumber);
}

const char* CobolParser::verb() {
  TokenPipeElement* token = classifiedWord();
  const reservedWordDefinition* row = nullptr;
  if (token != nullptr && token->kind == ReservedWord) row = checkReservedWord(token->text);
  return consumeIf(row != nullptr && row->isVerb != 0, token, tokenNumber);
}

const char* CobolParser::functionName() {
  const char* word = id();
  if (word == nullptr || checkFunctionName(word) != nullptr) return word;
  --tokenNumber;
  return nullptr;
}

const char* CobolParser::integerLiteral() {
  TokenPipeElement* token = nextInPipe(&CobolParser::numericLiteral);
  if (token != nullptr && token->kind == NumericLiteral &&
      consistsOf(token->text, "+-0123456789")) {
    token->kind = IntegerLiteral;
  }
  const bool taken =
      token != nullptr && (token->kind == IntegerLiteral || token->kind == UnsignedIntegerLiteral);
  return consumeIf(taken, token, tokenNumber);
}

const char* CobolParser::unsignedIntegerLiteral() {
  TokenPipeElement* token = nextInPipe(&CobolParser::numericLiteral);
  if (token != nullptr && (token->kind == NumericLiteral || token->kind == IntegerLiteral) &&
      consistsOf(token->text, "0123456789")) {
    token->kind = UnsignedIntegerLiteral;
  }
  return consumeIf(token != nullptr && token->kind == UnsignedIntegerLiteral, token, tokenNumber);
}

// ---------------------------------------------------------------------
// Any token

int CobolParser::getToken(Text& text) {
  if (const TokenPipeElement* held = heldToken(tokenNumber)) {
    text.add(held->text, held->text.size());
    ++tokenNumber;
    return 1;
  }
  // National literals are left out: outside pseudo-text N"..." is the
  // word N and an alphanumeric literal.
  static const Recogniser kinds[] = {
      &CobolParser::id,
      &CobolParser::hexadecimalLiteral,
      &CobolParser::booleanLiteral,
      &CobolParser::xbooleanLiteral,
      &CobolParser::numericLiteral,
      &CobolParser::alphanumericLiteral,
      &CobolParser::op,
      &CobolParser::dot,
  };
  for (Recogniser recogniser : kinds) {
    if ((this->*recogniser)() != nullptr) {
      const TokenPipeElement& read = pipe[tokenNumber - 2];
      text.add(read.text, read.text.size());
      return 1;
    }
  }
  if (whiteSpace()) return 1;
  // A character that starts no token is skipped alone, unrecorded.
  return any(text);
}

// ---------------------------------------------------------------------
// Token dump

void CobolParser::getAllTokens() {
  allTokens = true;
  for (;;) {
    if (const char* word = id()) {
      if (std::strcmp(word, "PIC") == 0 || std::strcmp(word, "PICTURE") == 0) pictureString();
      continue;
    }
    if (hexadecimalLiteral() || booleanLiteral() || xbooleanLiteral() || numericLiteral() ||
        alphanumericLiteral() || op() || dot() || whiteSpace()) {
      continue;
    }
    Text skipped;
    if (!any(skipped)) break;
  }
}

void CobolParser::dumpTokens(std::ostream& out) {
  for (const TokenPipeElement& token : pipe) {
    const char* file = token.sourceFile != nullptr ? token.sourceFile->getName() : nullptr;
    out << (file != nullptr ? file : "<no_file>") << ' ' << token.line << ' ' << token.column << ' '
        << tokenTypeName(token.kind) << ' ' << token.text << '\n';
  }
}
