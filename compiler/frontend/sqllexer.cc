// The tokens of embedded SQL, between EXEC SQL and END-EXEC: identifiers
// without hyphens (or delimited by quotation marks), string literals in
// apostrophes, hexadecimal and numeric literals and SQL operators.
//
// They share the token pipe, the reference-format reader and the step
// between tokens with the COBOL lexer, so backtracking, COPY and REPLACE
// and continuation lines work inside SQL as they do outside it.

#include <cstring>

#include "cobolparser.h"

namespace {

char byte(int c) { return static_cast<char>(c); }

unsigned kindBit(int kind) { return 1u << kind; }

bool isHexDigit(int c) { return isN(byte(c)) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool isIdentifierCharacter(int c) { return c >= 0 && (isAn(byte(c)) || c == '_'); }

}  // namespace

// ---------------------------------------------------------------------
// Recognisers

const char* CobolParser::sqlId() {
  // X'1F' is a literal, never the identifier X.
  if (heldToken(tokenNumber) == nullptr) {
    const inputState start = getInputState();
    const bool hexadecimal = as(byte(getChar())) == 'X' && getChar() == '\'';
    setInputState(start);
    if (hexadecimal) return nullptr;
  }
  return recordScanned(kindBit(Id) | kindBit(DataName) | kindBit(ReservedWord), Id,
                       &CobolParser::sqlId0);
}

const char* CobolParser::sqlOp() { return recordScanned(kindBit(Op), Op, &CobolParser::sqlOp0); }

const char* CobolParser::sqlStringLiteral() {
  return recordScanned(kindBit(AlphanumericLiteral), AlphanumericLiteral,
                       &CobolParser::sqlStringLiteral0);
}

const char* CobolParser::sqlHexadecimalLiteral() {
  return recordScanned(kindBit(HexadecimalLiteral), HexadecimalLiteral,
                       &CobolParser::sqlHexadecimalLiteral0);
}

const char* CobolParser::sqlNumericLiteral() {
  return recordScanned(kindBit(NumericLiteral), NumericLiteral, &CobolParser::sqlNumericLiteral0);
}

const char* CobolParser::optionalSqlId(const char* word) {
  return optionalToken(&CobolParser::sqlId, word);
}

const char* CobolParser::optionalSqlOp(const char* op) {
  return optionalToken(&CobolParser::sqlOp, op);
}

const char* CobolParser::requiredSqlId(const char* word) {
  return requiredToken(&CobolParser::optionalSqlId, word);
}

const char* CobolParser::requiredSqlOp(const char* op) {
  return requiredToken(&CobolParser::optionalSqlOp, op);
}

// ---------------------------------------------------------------------
// Scanners

bool CobolParser::sqlId0(Text& text) {
  const inputState start = getInputState();
  // END-EXEC is a COBOL word: it is read as one, with the SQL rules off
  // for the attempt, although "-" is no SQL identifier character.
  inSql = false;
  Text word;
  const bool endExec = id0(word) && word == "END-EXEC";
  inSql = true;
  if (endExec) {
    text.add(word);
    return true;
  }
  setInputState(start);
  // A delimited identifier keeps its case; it is read as a literal is.
  if (peekFormatted() == '"') return alphanumericLiteral0(text);
  const int first = getChar();
  if (first < 0 || !(isA(byte(first)) || first == '_')) {
    setInputState(start);
    return false;
  }
  text.add(first == '_' ? '_' : as(byte(first)));
  for (;;) {
    const inputState before = getInputState();
    const int c = getChar();
    if (!isIdentifierCharacter(c)) {
      setInputState(before);
      return true;
    }
    text.add(c == '_' ? '_' : ans(byte(c)));
  }
}

bool CobolParser::sqlOp0(Text& text) {
  const inputState start = getInputState();
  const int c = getChar();
  switch (c) {
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case '-':
    case '/':
    case ':':
    case '=':
      text.add(byte(c));
      return true;
    case '!':
      text.add(nextIs('=') ? "!=" : "!");
      return true;
    case '<':
      text.add(nextIs('=') ? "<=" : nextIs('>') ? "<>" : "<");
      return true;
    case '>':
      text.add(nextIs('=') ? ">=" : ">");
      return true;
    case '^':
    case '~':
      if (!nextIs('=')) break;
      text.add(byte(c));
      text.add('=');
      return true;
    case '|':
      if (!nextIs('|')) break;
      text.add("||");
      return true;
    case '.': {
      if (nextIs('.')) {
        text.add("..");
        return true;
      }
      // A point before a digit begins a number.
      if (isN(byte(peekFormatted()))) break;
      text.add('.');
      return true;
    }
    default:
      break;
  }
  setInputState(start);
  return false;
}

bool CobolParser::sqlStringLiteral0(Text& text) {
  return peekFormatted() == '\'' && alphanumericLiteral0(text);
}

bool CobolParser::sqlHexadecimalLiteral0(Text& text) {
  const inputState start = getInputState();
  if (as(byte(getChar())) != 'X' || getChar() != '\'') {
    setInputState(start);
    return false;
  }
  inLiteral = true;
  for (;;) {
    const inputState before = getInputState();
    const int c = getChar();
    if (c < 0 || c == '\'') break;
    // A bad character, a line end among them, is reported and kept.
    if (!isHexDigit(c)) lexicalError(before, "Invalid character in hexadecmal literal (%c)", c);
    text.add(byte(c));
  }
  inLiteral = false;
  return true;
}

bool CobolParser::sqlNumericLiteral0(Text& text) {
  const inputState start = getInputState();
  const int length = text.size();
  int digits = 0;
  // Appends the characters for which accept holds; leaves the first
  // other one unread.
  auto take = [this, &text](bool (*accept)(int)) {
    int taken = 0;
    for (;;) {
      const inputState before = getInputState();
      const int c = getChar();
      if (!accept(c)) {
        setInputState(before);
        return taken;
      }
      text.add(byte(c));
      ++taken;
    }
  };
  auto isDigit = [](int c) { return isN(byte(c)); };
  const inputState beforeSign = getInputState();
  const int sign = getChar();
  if (sign == '+' || sign == '-') {
    text.add(byte(sign));
  } else {
    setInputState(beforeSign);
  }
  digits += take(isDigit);
  const inputState beforePoint = getInputState();
  if (getChar() == '.') {
    text.add('.');
    digits += take(isDigit);
  } else {
    setInputState(beforePoint);
  }
  if (digits == 0) {
    setInputState(start);
    text.truncate(length);
    return false;
  }
  const inputState beforeExponent = getInputState();
  if (as(byte(getChar())) == 'E') {
    text.add('E');
    take(isDigit);
  } else {
    setInputState(beforeExponent);
  }
  return true;
}

// ---------------------------------------------------------------------
// Any SQL token

int CobolParser::getSqlToken(Text& text) {
  if (const TokenPipeElement* held = heldToken(tokenNumber)) {
    text.add(held->text, held->text.size());
    ++tokenNumber;
    return 1;
  }
  if (const char* identifier = sqlId()) {
    text.add(identifier);
    return 1;
  }
  if (const char* digits = sqlHexadecimalLiteral()) {
    text.add("X'");
    text.add(digits);
    text.add('\'');
    return 1;
  }
  if (const char* number = sqlNumericLiteral()) {
    text.add(number);
    return 1;
  }
  if (const char* content = sqlStringLiteral()) {
    text.add('\'');
    for (const char* c = content; *c != 0; ++c) {
      if (*c == '\'') text.add('\'');
      text.add(*c);
    }
    text.add('\'');
    return 1;
  }
  if (const char* op = sqlOp()) {
    text.add(op);
    return 1;
  }
  const int environments = getEnvironmentCount();
  if (whiteSpace() || getEnvironmentCount() != environments) {
    text.add(' ');
    return 1;
  }
  return any(text);
}
