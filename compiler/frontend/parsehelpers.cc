// The words every parse routine is written with: optional and required
// reserved words, operators and plain words, the required period, and
// the "expected" report. A required element that is missing is reported
// once; then tokens are skipped until it comes after all, or until a
// construct that is open says that parsing may resume (generic.h).

#include <cstring>

#include "cobolparser.h"

namespace {

// The first characters decide almost every comparison.
bool sameText(const char* token, const char* wanted) {
  return token != nullptr && token[0] == wanted[0] && std::strcmp(token, wanted) == 0;
}

}  // namespace

// The next token when recognise reads it and its text is wanted;
// otherwise none, with the position given back.
const char* CobolParser::optionalToken(Recogniser recognise, const char* wanted) {
  const std::uint32_t start = tokenNumber;
  const char* token = (this->*recognise)();
  if (sameText(token, wanted)) return token;
  tokenNumber = start;
  return nullptr;
}

// A parse tries one word after another at the same place, so the token
// is nearly always in the pipe already: it is taken, or refused, there.
// A word not classified yet, and a token still to be read, go the
// recogniser's way.
const char* CobolParser::optionalReserved(const char* word) {
  if (const TokenPipeElement* token = heldToken(tokenNumber)) {
    if (token->kind == ReservedWord) return takenWhenSame(*token, word);
    if (token->kind != Id) return nullptr;
  }
  return optionalToken(&CobolParser::reservedWord, word);
}

const char* CobolParser::optionalOp(const char* op) {
  if (const TokenPipeElement* token = heldToken(tokenNumber)) {
    return token->kind == Op ? takenWhenSame(*token, op) : nullptr;
  }
  return optionalToken(&CobolParser::op, op);
}

const char* CobolParser::optionalId(const char* word) {
  if (const TokenPipeElement* token = heldToken(tokenNumber)) {
    const bool isWord = token->kind == Id || token->kind == DataName || token->kind == ReservedWord;
    return isWord ? takenWhenSame(*token, word) : nullptr;
  }
  return optionalToken(&CobolParser::id, word);
}

const char* CobolParser::takenWhenSame(const TokenPipeElement& token, const char* wanted) {
  if (!sameText(token.text, wanted)) return nullptr;
  ++tokenNumber;
  return token.text;
}

// After the report, each recovery step skips one token; the element is
// looked for again after every skipped token.
const char* CobolParser::requiredToken(OptionalForm optional, const char* wanted) {
  if (const char* token = (this->*optional)(wanted)) return token;
  if (!nestingOverflow && !endOfInputReported() && !errorReportedHere()) {
    printErrorAt(reportPlace(), "Missing '%s'", wanted);
  }
  while (recover() != nullptr) {
    if (const char* token = (this->*optional)(wanted)) return token;
  }
  return nullptr;
}

const char* CobolParser::requiredReserved(const char* word) {
  return requiredToken(&CobolParser::optionalReserved, word);
}

const char* CobolParser::requiredOp(const char* op) {
  return requiredToken(&CobolParser::optionalOp, op);
}

const char* CobolParser::requiredId(const char* word) {
  return requiredToken(&CobolParser::optionalId, word);
}

const char* CobolParser::requiredDot() {
  if (dot() != nullptr) return ".";
  expected("'.'");
  while (recover() != nullptr) {
    if (dot() != nullptr) return ".";
  }
  return nullptr;
}

const char* CobolParser::previousIsDot() {
  if (tokenNumber < 2) return nullptr;
  const TokenPipeElement* previous = heldToken(tokenNumber - 1);
  return previous != nullptr && previous->kind == Dot ? "." : nullptr;
}

bool CobolParser::startsLineAfterNoPeriod() {
  if (tokenNumber < 2 || previousIsDot() != nullptr) return false;
  const TokenPipeElement* previous = heldToken(tokenNumber - 1);
  return previous != nullptr && static_cast<int>(previous->endLine) < getLineNumber();
}

bool CobolParser::headerAfterMissingPeriod() {
  // Area A is columns 8 to 11, and a header starts its line.
  if (getColumnNumber() > 11 || !startsLineAfterNoPeriod()) return false;
  const ParserState start = getParserState();
  const bool header = (dataName() != nullptr || unsignedIntegerLiteral() != nullptr) && dot() != nullptr;
  setParserState(start);
  return header;
}

void CobolParser::expected(const char* what) {
  // What levels that gave up leave missing is not reported as well.
  if (nestingOverflow) return;
  // The next token is read first, so that the report stands at its
  // place.
  const char* found = lastToken();
  if (atEndOfInput()) {
    if (!endOfInputReported()) printErrorAt(reportPlace(), "Expected %s, found the end of the file", what);
  } else if (!errorReportedHere()) {
    // One message at a word: what a construct missed there, the
    // constructs around it miss for the same reason.
    printError("Expected %s, found '%s'", what, found != nullptr ? found : "");
  }
}

bool CobolParser::atEndOfInput() {
  lastToken();
  return heldToken(tokenNumber) == nullptr;
}

bool CobolParser::endOfInputReported() {
  if (!atEndOfInput()) return false;
  // Every construct still open when the input ends misses its end for
  // the same reason: the first report says it.
  const bool reported = endReported;
  endReported = true;
  return reported;
}

ParserState CobolParser::reportPlace() {
  // The line after the last one is no place to look at: at the end of
  // the input a report stands at the last token of the file.
  return atEndOfInput() ? stateOfToken(tokenNumber - 1) : getParserState();
}

ParserState CobolParser::stateAt(const SyntaxNode* node) {
  for (std::uint32_t k = tokenNumber; k > 1; --k) {
    const TokenPipeElement* token = heldToken(k - 1);
    if (token->sourceFile == node->sourceFile && token->line == node->line && token->column == node->column) {
      return stateOfToken(k - 1);
    }
  }
  return getParserState();
}

ParserState CobolParser::stateOfToken(std::uint32_t k) {
  ParserState state = getParserState();
  if (const TokenPipeElement* token = heldToken(k)) {
    state.position = static_cast<int>(k);
    state.line = static_cast<int>(token->line);
    state.column = token->column;
    state.sourceFile = token->sourceFile;
  }
  return state;
}

void CobolParser::notHonoured(const char* construct, const char* consequence) {
  // Without -W too: a program must not be built silently to do less than
  // its source says.
  printWarning("%s is accepted but not honoured: %s", construct, consequence);
}

// ---------------------------------------------------------------------
// Nesting depth

CobolParser::NestingLevel::NestingLevel(CobolParser& parser, const ParserState& start)
    : parser(parser) {
  if (++parser.nesting > maxNesting) parser.nestingTooDeep(start, "Nested more than 1000 levels deep");
}

CobolParser::NestingLevel::~NestingLevel() {
  --parser.nesting;
  parser.nestingClosed();
}

CobolParser::ExpressionSpan::ExpressionSpan(CobolParser& parser)
    : parser(parser), outermost(parser.expressionStart == 0) {
  if (outermost) parser.expressionStart = parser.tokenNumber;
}

CobolParser::ExpressionSpan::~ExpressionSpan() {
  if (!outermost) return;
  parser.expressionStart = 0;
  parser.nestingClosed();
}

bool CobolParser::expressionDepthFits(const ParserState& start) {
  if (nestingOverflow) return false;
  const std::uint32_t tokens = expressionStart != 0 ? tokenNumber - expressionStart : 0;
  if (nesting + static_cast<long long>(tokens) / 2 <= maxNesting) return true;
  nestingTooDeep(start, "Expression nested more than 1000 levels deep");
  return false;
}

void CobolParser::nestingTooDeep(const ParserState& start, const char* message) {
  if (nestingOverflow) return;
  const ParserState here = getParserState();
  setParserState(start);
  printError(message);
  setParserState(here);
  nestingOverflow = true;
}

void CobolParser::nestingClosed() {
  if (nesting > 0 || expressionStart != 0 || !nestingOverflow) return;
  skipToPeriod();
  nestingOverflow = false;
}

void CobolParser::skipToPeriod() {
  Text skipped;
  for (;;) {
    const ParserState here = getParserState();
    if (dot() != nullptr) {
      setParserState(here);
      return;
    }
    skipped.clear();
    if (getToken(skipped) == 0) return;
  }
}
