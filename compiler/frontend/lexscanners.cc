// The lexer's character rules: what makes a word, a literal, an
// operator, a picture string, a comment entry, a separator and a word of
// pseudo-text. Each scanner reads through the reference-format reader
// (getChar) and gives the input position back when it does not match.

#include "cobolparser.h"
#include "settings.h"

namespace {

bool isQuote(int c) { return c == '"' || c == '\''; }

// c as a char for the character helpers; -1 becomes a byte that is no
// letter, no digit and no member of any set but "\xff".
char byte(int c) { return static_cast<char>(c); }

bool isWordCharacter(int c) { return c >= 0 && (isAn(byte(c)) || c == '-' || c == '_'); }

bool isHexDigit(int c) { return isN(byte(c)) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A line end, a comma or semicolon, the first character of a comment
// ("*>", "--" in EXEC SQL), or a NUL byte: what the separators' scan
// reads on through getChar.
bool mayBeginSeparator(char c) {
  return c == '\n' || c == '\r' || c == ',' || c == ';' || c == '*' || c == '-' || c == 0;
}

// The separators that end a word of pseudo-text.
bool isTextSeparator(int c) { return c == ' ' || c == ',' || c == ';' || c == '\n' || c == '\r'; }

// Picture characters that are valid wherever they stand.
const char* const pictureSymbols = "*+,-./019ABENPSVXZ";

// Where a scan began: a scan that does not match goes back there and
// takes back what it appended.
class ScanStart {
 public:
  ScanStart(CobolParser& parser, Text& text)
      : parser(parser), text(text), state(parser.getInputState()), length(text.size()) {}
  void rewind() {
    parser.setInputState(state);
    text.truncate(length);
  }
  bool fail() {
    rewind();
    return false;
  }
  bool appended() const { return text.size() > length; }

 private:
  CobolParser& parser;
  Text& text;
  const inputState state;
  const int length;
};

// A run of digits, accepted when the character after it may follow.
bool digitRun(CobolParser& parser, Text& text, bool (*isDigit)(int), bool (*mayFollow)(int)) {
  ScanStart start(parser, text);
  for (;;) {
    const inputState before = parser.getInputState();
    const int c = parser.getChar();
    if (isDigit(c)) {
      text.add(byte(c));
      continue;
    }
    parser.setInputState(before);
    return start.appended() && mayFollow(c) ? true : start.fail();
  }
}

bool isDecimalDigit(int c) { return isN(byte(c)); }
bool isOctalDigit(int c) { return c >= '0' && c <= '7'; }

}  // namespace

bool CobolParser::nextIs(int wanted) {
  const inputState here = getInputState();
  if (getChar() == wanted) return true;
  setInputState(here);
  return false;
}

int CobolParser::peekFormatted() {
  const inputState here = getInputState();
  const int c = getChar();
  setInputState(here);
  return c;
}

void CobolParser::lexicalError(const inputState& where, const char* format, int c) {
  // The report shows where the fault is, not how far reading has gone.
  const inputState here = getInputState();
  setInputState(where);
  if (c < 0) {
    printError(format);
  } else {
    printError(format, c);
  }
  setInputState(here);
}

// ---------------------------------------------------------------------
// Separators

int CobolParser::whiteSpace0() {
  int skipped = 0;
  inWhiteSpace = true;
  for (;;) {
    // In the program text, blanks are passed over at once, and a
    // character that neither separates nor may begin a comment ends the
    // separators where it stands.
    int ahead = 0;
    if (const char* line = programTextAhead(ahead)) {
      int blanks = 0;
      while (blanks < ahead && line[blanks] == ' ') ++blanks;
      if (blanks > 0) {
        skipped = 1;
        sourceBox()->skipInLine(blanks);
      }
      if (blanks < ahead && !mayBeginSeparator(line[blanks])) break;
    }
    const inputState before = getInputState();
    const int c = getChar();
    // Under DECIMAL-POINT IS COMMA a comma directly before a digit is the
    // decimal point of the literal it begins (",5"), not a separator.
    if (c == ',' && decimalPoint == ',' && !inSql && isN(byte(peekFormatted()))) {
      setInputState(before);
      break;
    }
    if (c == ' ' || c == '\n' || c == '\r' || (!inSql && (c == ',' || c == ';'))) {
      skipped = 1;
      if (c == ' ') skipBlankRun();
      continue;
    }
    // "*>" starts a comment to the end of the line, and so does "--"
    // inside EXEC SQL.
    const int commentSecond = c == '*' ? '>' : (inSql && c == '-') ? '-' : 0;
    if (commentSecond != 0 && getChar() == commentSecond) {
      for (int rest = 0; rest >= 0 && rest != '\n';) rest = getChar();
      skipped = 1;
      continue;
    }
    setInputState(before);
    break;
  }
  inWhiteSpace = false;
  return skipped;
}

// ---------------------------------------------------------------------
// Words

bool CobolParser::prefixedLiteralFollows(bool national) {
  const inputState start = getInputState();
  const char first = as(byte(getChar()));
  bool follows = false;
  if (first == 'X' || (national && first == 'N')) {
    follows = isQuote(getChar());
  } else if (first == 'B') {
    int next = getChar();
    if (as(byte(next)) == 'X') next = getChar();
    follows = isQuote(next);
  }
  setInputState(start);
  return follows;
}

bool CobolParser::id0(Text& text) {
  ScanStart start(*this, text);
  bool hasLetter = false;
  bool hasJoiner = false;  // "-" or "_"
  int last = -1;
  // Takes c into the word, or refuses it.
  auto takes = [&](int c) {
    const bool joiner = c == '-' || c == '_';
    // A byte outside the character set is taken as the letter it was
    // meant to be, in a word that has a letter of its own; the word is
    // reported where it is read (id). Bytes alone are no word.
    const bool foreign = c >= 0x80;
    // A word never begins with a joiner.
    if ((!isWordCharacter(c) && !foreign) || (last < 0 && joiner)) return false;
    hasLetter = hasLetter || isA(byte(c));
    hasJoiner = hasJoiner || joiner;
    text.add(joiner || foreign ? byte(c) : ans(byte(c)));
    last = c;
    return true;
  };
  // The word's characters in the current line are taken at once; only
  // the line end, after nothing or blanks, may still continue it.
  bool lineEndReached = true;
  int ahead = 0;
  if (const char* line = programTextAhead(ahead)) {
    int taken = 0;
    while (taken < ahead && line[taken] != '\n' && takes(static_cast<unsigned char>(line[taken]))) {
      ++taken;
    }
    sourceBox()->skipInLine(taken);
    int next = taken;
    while (next < ahead && line[next] == ' ') ++next;
    lineEndReached = next == ahead || (line[next] == '\n' && continuationMayFollow());
  }
  while (lineEndReached) {
    const inputState before = getInputState();
    if (!takes(getChar())) {
      setInputState(before);
      break;
    }
  }
  // 1234 is a number, 12-34 a word, 12- nothing.
  if (hasLetter || (hasJoiner && last != '-' && last != '_')) return true;
  return start.fail();
}

namespace {

// The length of the character that starts at text[at], a byte outside
// the character set: that of its UTF-8 sequence when one is complete
// there, otherwise 1.
int foreignCharacterLength(const Text& text, int at) {
  const unsigned char lead = static_cast<unsigned char>(text.getElement(at));
  const int length = lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (at + length > text.size()) return 1;
  for (int i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text.getElement(at + i)) & 0xC0) != 0x80) return 1;
  }
  return length;
}

}  // namespace

void CobolParser::foreignCharacterInWord(const inputState& start, const Text& word) {
  int at = 0;
  while (at < word.size() && static_cast<unsigned char>(word.getElement(at)) < 0x80) ++at;
  if (at == word.size() || !wordsWithForeignCharacters.insert(word.getData()).second) return;
  const int length = foreignCharacterLength(word, at);
  Text message("Character ");
  if (length > 1) {
    message << "'";
    for (int i = 0; i < length; ++i) message.add(word.getElement(at + i));
    message << "' (";
  }
  for (int i = 0; i < length; ++i) {
    static const char digits[] = "0123456789ABCDEF";
    const unsigned char c = static_cast<unsigned char>(word.getElement(at + i));
    message << (i > 0 ? " 0x" : "0x");
    message.add(digits[c >> 4]);
    message.add(digits[c & 15]);
  }
  message << (length > 1 ? ")" : "") << " is not allowed in a COBOL word";
  // Where the character stands: the word read again up to it, one
  // character of the input for each of the word.
  const inputState end = getInputState();
  setInputState(start);
  for (int i = 0; i < at; ++i) getChar();
  printError("%s", message.getData());
  setInputState(end);
}

void CobolParser::wordAhead(Text& text) {
  if (const TokenPipeElement* held = heldToken(tokenNumber)) {
    text.add(held->text, held->text.size());
    return;
  }
  const inputState start = getInputState();
  for (int c = getChar(); isWordCharacter(c); c = getChar()) text.add(ans(byte(c)));
  setInputState(start);
}

// ---------------------------------------------------------------------
// Numeric literals

bool CobolParser::unsignedIntegerLiteral0(Text& text) {
  // 12A and 12-34 are words, not numbers.
  return digitRun(*this, text, isDecimalDigit, [](int c) { return !isA(byte(c)) && c != '-'; });
}

bool CobolParser::integerLiteral0(Text& text) {
  ScanStart start(*this, text);
  const int c = getChar();
  if (c == '+' || c == '-') {
    text.add(byte(c));
  } else {
    start.rewind();
  }
  return unsignedIntegerLiteral0(text) || start.fail();
}

bool CobolParser::numericLiteral0(Text& text) {
  ScanStart start(*this, text);
  // The decimal point is written "." in the text, whatever the source
  // uses.
  if (integerLiteral0(text)) {
    const inputState afterInteger = getInputState();
    const int integerLength = text.size();
    if (getChar() == decimalPoint) {
      text.add('.');
      if (unsignedIntegerLiteral0(text)) return true;
    }
    // No digits after the point: it ends the sentence or separates.
    setInputState(afterInteger);
    text.truncate(integerLength);
    return true;
  }
  int c = getChar();
  if (c == '+' || c == '-') {
    text.add(byte(c));
    c = getChar();
  }
  if (c == decimalPoint) {
    text.add('.');
    if (unsignedIntegerLiteral0(text)) return true;
  }
  return start.fail();
}

bool CobolParser::octalLiteral0(Text& text) {
  if ((dialect & dialectHp3000) == 0) return false;
  ScanStart start(*this, text);
  if (getChar() == '%' &&
      digitRun(*this, text, isOctalDigit, [](int c) { return !isAn(byte(c)) && c != '-'; })) {
    return true;
  }
  return start.fail();
}

// ---------------------------------------------------------------------
// Quoted literals

// Literal texts are C strings from here on, so a NUL byte would silently
// end the literal: it is reported and dropped.
bool CobolParser::nulInLiteral(const inputState& where, int c) {
  if (c != 0) return false;
  lexicalError(where, "NUL character in literal");
  return true;
}

int CobolParser::literalChar(int quote) {
  LiteralContinuation& continuation = literalContinuation;
  continuation.joined = false;
  const int c = getChar();
  // The literal goes on as if the delimiter were there.
  if (continuation.joined && continuation.first != quote && continuation.reported.firstAt(ibox(), continuation.at)) {
    lexicalError(continuation.at, "Continuation line of a literal must begin with its delimiter %c", quote);
  }
  continuation.joined = false;
  return c;
}

// A continuation line runs on from the last nonblank character of the
// line before it, so the second delimiter of a pair may open the
// continuation line when the first ends its line. Before blanks that
// first delimiter closed the literal, and the literal goes on right after
// the second, whatever follows it: `"ABC"` and a continuation line `""`
// read `"ABC"""`, the literal ABC". In column 72 it may also be the first
// of a pair that the continuation line completes after reopening the
// literal: `""D"` there goes on with D, as programs written to COBOL 85
// split a literal at its doubled mark.
bool CobolParser::delimiterDoubled(int quote) {
  // Most literals are seen to be complete in their own line.
  int ahead = 0;
  bool inColumn72 = false;
  if (const char* line = programTextAhead(ahead)) {
    int blanks = 0;
    while (blanks < ahead && line[blanks] == ' ') ++blanks;
    if (blanks < ahead && line[blanks] != '\n' && (blanks > 0 || line[0] != quote)) return false;
    if (blanks < ahead && line[blanks] == '\n' && !continuationMayFollow()) return false;
    // Source lines are padded to column 72.
    inColumn72 = ahead > 0 && line[0] == '\n';
  }
  LiteralContinuation& continuation = literalContinuation;
  continuation.joined = false;
  int c = getChar();
  if (c == quote && !continuation.joined) return true;
  while (c == ' ' && !continuation.joined) c = getChar();
  if (!continuation.joined || continuation.first != quote) return false;
  if (!inColumn72 || c != quote) setInputState(continuation.afterFirst);
  return true;
}

bool CobolParser::alphanumericLiteral0(Text& text, bool keepForm) {
  const inputState start = getInputState();
  const int quote = getChar();
  if (!isQuote(quote)) {
    setInputState(start);
    return false;
  }
  if (keepForm) text.add(byte(quote));
  inLiteral = true;
  for (;;) {
    const inputState before = getInputState();
    const int c = literalChar(quote);
    if (c < 0) break;
    if (c == '\n') {
      // The literal ends at the line end, which stays a separator.
      setInputState(before);
      printError("Unterminated Text");
      break;
    }
    if (c == quote) {
      // A doubled delimiter stands for one delimiter character.
      const inputState afterQuote = getInputState();
      if (delimiterDoubled(quote)) {
        text.add(byte(quote));
        if (keepForm) text.add(byte(quote));
        continue;
      }
      setInputState(afterQuote);
      if (keepForm) text.add(byte(quote));
      break;
    }
    if (nulInLiteral(before, c)) continue;
    text.add(byte(c));
  }
  inLiteral = false;
  return true;
}

bool CobolParser::quotedLiteral0(Text& text, const char* prefix, bool keepForm, bool hexadecimal) {
  const inputState start = getInputState();
  for (const char* letter = prefix; *letter != 0; ++letter) {
    if (as(byte(getChar())) != *letter) {
      setInputState(start);
      return false;
    }
  }
  const int quote = getChar();
  if (!isQuote(quote)) {
    setInputState(start);
    return false;
  }
  if (keepForm) {
    text.add(prefix);
    text.add(byte(quote));
  }
  inLiteral = true;
  for (;;) {
    const inputState before = getInputState();
    const int c = literalChar(quote);
    if (c < 0) break;
    if (c == quote) {
      if (keepForm) text.add(byte(quote));
      break;
    }
    if (nulInLiteral(before, c)) continue;
    // A bad character is reported and kept.
    if (hexadecimal && !isHexDigit(c)) {
      lexicalError(before, "Invalid character in hexadecmal literal (%c)", c);
    }
    text.add(byte(c));
  }
  inLiteral = false;
  return true;
}

bool CobolParser::hexadecimalLiteral0(Text& text, bool keepForm) {
  return quotedLiteral0(text, "X", keepForm, true);
}

bool CobolParser::booleanLiteral0(Text& text, bool keepForm) {
  return quotedLiteral0(text, "B", keepForm, false);
}

bool CobolParser::xbooleanLiteral0(Text& text, bool keepForm) {
  return quotedLiteral0(text, "BX", keepForm, false);
}

bool CobolParser::nationalLiteral0(Text& text, bool keepForm) {
  return quotedLiteral0(text, "N", keepForm, false);
}

// ---------------------------------------------------------------------
// Operators and the period

bool CobolParser::op0(Text& text, bool pseudo) {
  const inputState start = getInputState();
  const int c = getChar();
  switch (c) {
    case '(':
    case ')':
    case '/':
    case '@':
      text.add(byte(c));
      return true;
    case '*':
      text.add(nextIs('*') ? "**" : "*");
      return true;
    case '+':
    case '-': {
      // Before a digit or a point the sign belongs to a numeric literal.
      const int next = peekFormatted();
      if (isN(byte(next)) || next == '.') break;
      text.add(byte(c));
      return true;
    }
    case ':':
      text.add(nextIs(':') ? "::" : ":");
      return true;
    case '<':
      text.add(nextIs('=') ? "<=" : nextIs('>') ? "<>" : "<");
      return true;
    case '>':
      text.add(nextIs('=') ? ">=" : ">");
      return true;
    case '=':
      text.add(nextIs('=') ? "==" : "=");
      return true;
    default:
      if (c == '\\' && (dialect & dialectHp3000) != 0) {
        text.add(byte(c));
        return true;
      }
      // In pseudo-text every other character that starts nothing else
      // stands for itself.
      if (pseudo && c >= 0 && !isAn(byte(c)) && !isOneOf(byte(c), "'\" ,;\r\n")) {
        text.add(byte(c));
        return true;
      }
      break;
  }
  setInputState(start);
  return false;
}

bool CobolParser::dot0(Text& text) {
  const inputState start = getInputState();
  if (getChar() == '.') {
    text.add('.');
    return true;
  }
  setInputState(start);
  return false;
}

// ---------------------------------------------------------------------
// Picture strings

// A "." or "," in a picture string is then the period of the entry or a
// separator. A separator is followed by a space, so "99.,99" is one
// picture string: the "." and "," in it are the picture's own.
bool CobolParser::pictureEndsAfter(int next) {
  return next < 0 || next == ' ' || next == '\n';
}

bool CobolParser::pictureString0(Text& text) {
  ScanStart start(*this, text);
  Text word;
  if (id0(word) && word == "IS") {
    whiteSpace0();
  } else {
    start.rewind();
  }
  bool inParentheses = false;
  for (;;) {
    const inputState before = getInputState();
    const int c = nextPictureCharacter(inParentheses);
    if (c < 0) break;
    // An HP-3000 macro call inside the string adds its expansion.
    if (byte(c) == macroKeyChar && (dialect & dialectHp3000) != 0) {
      const inputState afterKey = getInputState();
      Text name;
      Text expansion;
      if (expandDefine(name, expansion)) {
        expansion.upcast();
        text.add(expansion);
        continue;
      }
      setInputState(afterKey);
    }
    const char upper = as(byte(c));
    addPictureCharacter(text, upper != 0 ? upper : c, before, inParentheses);
  }
  return start.appended() || start.fail();
}

void CobolParser::addPictureCharacter(Text& picture, int c, const inputState& where,
                                      bool& inParentheses) {
  picture.add(byte(c));
  if (byte(c) == currencySymbol) return;
  bool valid = true;
  switch (c) {
    case '(':
      if (inParentheses) lexicalError(where, "Nested '(' not allowed in picture Text");
      inParentheses = true;
      return;
    case ')':
      if (!inParentheses) lexicalError(where, "Unexpected ')' in picture Text");
      inParentheses = false;
      return;
    case 'C':
    case 'D': {
      // Only as CR and DB.
      const char second = c == 'C' ? 'R' : 'B';
      const inputState afterFirst = getInputState();
      if (as(byte(getChar())) == second) {
        picture.add(second);
      } else {
        setInputState(afterFirst);
        valid = false;
      }
      break;
    }
    default:
      valid = (c >= '2' && c <= '8') ? inParentheses : c != 0 && isOneOf(byte(c), pictureSymbols);
      break;
  }
  if (!valid) lexicalError(where, "Invalid character in picture Text (%c)", c);
}

// ---------------------------------------------------------------------
// Comment entries

bool CobolParser::commentEntry0(Text& text) {
  // An entry starts in area B.
  if (getInputState().column <= 11) return false;
  ScanStart start(*this, text);
  // At a line end: whether the next line continues the entry, with the
  // input at its column 12. Comment lines are passed over.
  auto entryContinues = [this]() {
    for (;;) {
      for (int column = 1; column < 7; ++column) {
        const int c = rawChar();
        if (c < 0 || c == '\n') return false;
      }
      const int indicator = rawChar();
      if (indicator == '*') {
        if (skipRestOfLine() < 0) return false;
        continue;
      }
      if (indicator != ' ') return false;
      for (int column = 8; column <= 11; ++column) {
        if (rawChar() != ' ') return false;
      }
      return true;
    }
  };
  for (;;) {
    inputState atLineEnd;
    int c;
    for (;;) {
      atLineEnd = getInputState();
      c = rawChar();
      if (c < 0 || c == '\n') break;
      text.add(byte(c));
    }
    if (c < 0 || !entryContinues()) {
      // The line end after the entry stays a separator.
      setInputState(atLineEnd);
      break;
    }
    text.add('\n');
  }
  while (start.appended() && text.getElement(text.size() - 1) == ' ') {
    text.truncate(text.size() - 1);
  }
  return start.appended() || start.fail();
}

// ---------------------------------------------------------------------
// Pseudo-text

int CobolParser::textWord(Text& text, int addBlank) {
  const inputState start = getInputState();
  // A hyphen before a letter starts a word, as in the -STATUS of
  // WS-:TAG:-STATUS: the hyphen is no separator, so STATUS alone is no
  // text word there.
  const bool hyphenedWord = getChar() == '-' && isA(byte(peekFormatted()));
  setInputState(start);
  Text piece;
  if (!hyphenedWord && op0(piece, true)) {
    // "==" closes the pseudo-text.
    if (piece == "==") {
      setInputState(start);
      return 0;
    }
  } else if (!alphanumericLiteral0(piece, true) && !booleanLiteral0(piece, true) &&
             !hexadecimalLiteral0(piece, true) && !nationalLiteral0(piece, true) &&
             !xbooleanLiteral0(piece, true) && !dot0(piece)) {
    piece.clear();
  }
  if (piece.size() > 0) {
    text.add(piece);
    if (addBlank && isTextSeparator(peekFormatted())) text.add(' ');
    return 1;
  }

  // A word: up to a separator or to where an operator, a literal or a
  // period starts; a "-" before a letter belongs to the word.
  auto somethingStarts = [this]() {
    const inputState here = getInputState();
    Text probe;
    const bool starts =
        op0(probe, true) || isQuote(peekFormatted()) || prefixedLiteralFollows(true);
    setInputState(here);
    return starts;
  };
  const int length = text.size();
  for (;;) {
    const inputState before = getInputState();
    const int c = getChar();
    // A hyphen inside a word belongs to it, also the one that ends the
    // word before a tag (the WS- of WS-:TAG: or WS-(TAG)).
    if (c == '-' && (isA(byte(peekFormatted())) ||
                     (text.size() > length && isOneOf(byte(peekFormatted()), ":(")))) {
      text.add('-');
      continue;
    }
    setInputState(before);
    if (c < 0 || somethingStarts()) break;
    if (isTextSeparator(c)) {
      if (addBlank && text.size() > length) text.add(' ');
      break;
    }
    getChar();
    const char upper = as(byte(c));
    text.add(upper != 0 ? upper : byte(c));
  }
  return text.size() > length ? 1 : 0;
}
