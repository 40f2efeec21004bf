#include "cobolparser.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "cobolmodule.h"
#include "settings.h"

// ---------------------------------------------------------------------
// Source reader

CobolFileInputBox::CobolFileInputBox(const char* path) : BufferedFileInputBox(path) {}

int CobolFileInputBox::readPhysicalLine(Text& line) {
  line.clear();
  for (;;) {
    const int c = readChar();
    if (c < 0 || c == '\n') return c;
    if (c == '\t') {
      do {
        line.add(' ');
      } while (line.size() % 8 != 0);
    } else {
      line.add(static_cast<char>(c));
    }
  }
}

void CobolFileInputBox::readLine() {
  const int lineNumber = getLineNumber();
  state.position = static_cast<int>(getPos());
  const int end = readPhysicalLine(currentLine);
  // An empty buffer is the end of the input.
  if (end < 0 && currentLine.size() == 0) return;
  while (currentLine.size() > 0 && currentLine.getElement(currentLine.size() - 1) == '\r') {
    currentLine.truncate(currentLine.size() - 1);
  }
  if (lineNumber > lastListedLine) {
    lastListedLine = lineNumber;
    if (listingSwitch != nullptr && *listingSwitch) writeListing(lineNumber, currentLine);
  }
  // The identification area, columns 73 and beyond, never reaches the
  // parser.
  currentLine.pad(lineWidth, ' ');
  currentLine.truncate(lineWidth);
  currentLine.add('\n');
}

void CobolFileInputBox::writeListing(int lineNumber, const Text& line) {
  Text listed(line);
  listed.stripTrailing(' ');
  std::fprintf(stdout, "%5d: ", lineNumber);
  std::fwrite(listed.getData(), 1, listed.size(), stdout);
  std::fputc('\n', stdout);
}

// ---------------------------------------------------------------------
// Parser object and environments

CobolParser::CobolParserEnvironment::~CobolParserEnvironment() {
  delete inputBox;
  TreeNode::deleteTree(copy);
  TreeNode::deleteTree(replace);
}

CobolParser::CobolParser(CobolFileInputBox* box)
    : inLiteral(false),
      inWhiteSpace(false),
      wantList(false),
      inSql(false),
      allTokens(false),
      dialect(dialectStandard),
      macroKeyChar('%'),
      macroParmChar('!'),
      macroDelimiterChar('#'),
      xSwitches() {
  resetLexicalSettings();
  box->setListingSwitch(&wantList);
  pushEnvironment(box, 1);
}

CobolParser::~CobolParser() {
  for (auto& entry : defines) delete entry.second;
}

Parser::ParserEnvironment* CobolParser::buildEnvironment() { return new CobolParserEnvironment; }

void CobolParser::resetLexicalSettings() { setLexicalSettings(LexicalSettings()); }

CobolParser::LexicalSettings CobolParser::lexicalSettings() const {
  LexicalSettings settings;
  settings.decimalPoint = decimalPoint;
  settings.groupingCharacter = groupingCharacter;
  settings.currencySymbol = currencySymbol;
  settings.debuggingMode = debuggingMode;
  settings.defaultSign = defaultSign;
  settings.cursorItem = cursorItem;
  settings.crtStatusItem = crtStatusItem;
  return settings;
}

void CobolParser::setLexicalSettings(const LexicalSettings& settings) {
  decimalPoint = settings.decimalPoint;
  groupingCharacter = settings.groupingCharacter;
  currencySymbol = settings.currencySymbol;
  debuggingMode = settings.debuggingMode;
  defaultSign = settings.defaultSign;
  cursorItem = settings.cursorItem;
  crtStatusItem = settings.crtStatusItem;
}

// ---------------------------------------------------------------------
// Character reader

int CobolParser::getChar() {
  if (ibox() == nullptr) return -1;
  if (getIsReplacement()) return rawChar();
  // The sequence area.
  while (ibox()->getColumnNumber() < 7) {
    if (rawChar() < 0) return -1;
  }
  int c = ibox()->getColumnNumber() == 7 ? fixedPreprocess() : rawChar();
  if (inWhiteSpace) return c;
  if (c == ' ' && !inLiteral) {
    // A run of blanks arrives as one blank; at the end of a line it
    // disappears.
    inputState beforeNonBlank;
    do {
      beforeNonBlank = ibox()->getInputState();
      c = rawChar();
    } while (c == ' ');
    if (c < 0) return -1;
    if (c != '\n') {
      ibox()->setInputState(beforeNonBlank);
      return ' ';
    }
  }
  if (c == '\n') return lineEnd();
  return c;
}

int CobolParser::lineEnd() {
  for (;;) {
    while (ibox()->getColumnNumber() < 7) {
      const int c = rawChar();
      if (c < 0 || c == '\n') return '\n';
    }
    const inputState atIndicator = ibox()->getInputState();
    const int indicator = rawChar();
    if (indicator == '*') {
      // Comment lines between a line and its continuation are passed
      // over.
      if (skipRestOfLine() < 0) {
        ibox()->setInputState(atIndicator);
        return '\n';
      }
      continue;
    }
    if (indicator == '-') {
      // The continued word or literal runs on directly; a literal's
      // continuation starts after its reopening quote.
      int c = skipBlanks();
      if (inLiteral && (c == '"' || c == '\'')) c = rawChar();
      return c;
    }
    // The indicator is read again, through fixedPreprocess, next time.
    ibox()->setInputState(atIndicator);
    return '\n';
  }
}

int CobolParser::fixedPreprocess() {
  const int indicator = rawChar();
  switch (indicator) {
    case -1:
      return -1;
    case '-':
      // A continuation line that follows no line read here reads as an
      // ordinary line.
      return ' ';
    case '*':
    case '/':
      return skipRestOfLine();
    case '$':
      if (dialect & dialectHp3000) return cobol3000DollarCard();
      return skipRestOfLine();
    case 'D':
    case 'd':
      if (!debuggingMode) return skipRestOfLine();
      break;
    default:
      break;
  }
  if (skipping()) return skipRestOfLine();
  return ' ';
}

int CobolParser::skipBlanks() {
  int c;
  do {
    c = rawChar();
  } while (c == ' ');
  return c;
}

int CobolParser::skipRestOfLine() {
  int c;
  do {
    c = rawChar();
  } while (c >= 0 && c != '\n');
  return c;
}

// ---------------------------------------------------------------------
// Stand-ins until the HP-3000 card handler and the compilation-group
// parser exist: a card is passed over like a comment line, and a
// compilation group is read to the end of the source as tokens without
// being parsed, so that the listing, the reference-format handling and
// the lexical checks already work.

int CobolParser::cobol3000DollarCard() { return skipRestOfLine(); }

namespace {

bool isOneOfWords(const char* word, std::initializer_list<const char*> words) {
  for (const char* each : words) {
    if (std::strcmp(word, each) == 0) return true;
  }
  return false;
}

// STAND-IN for the program parsers: reads every token to the end of the
// source. Picture strings and comment entries are read where the
// parsers will read them, so that their text is not taken for words and
// literals.
void lexWholeSource(CobolParser& parser) {
  parser.whiteSpace();
  Text skipped;
  for (;;) {
    if (const char* word = parser.id()) {
      if (isOneOfWords(word, {"PIC", "PICTURE"})) {
        parser.pictureString();
      } else if (isOneOfWords(word, {"AUTHOR", "INSTALLATION", "DATE-WRITTEN", "DATE-COMPILED",
                                     "SECURITY", "REMARKS"}) &&
                 parser.dot() != nullptr) {
        parser.commentEntry();
      }
      continue;
    }
    skipped.clear();
    if (!parser.getToken(skipped)) return;
  }
}

}  // namespace

Cobol::CompilationGroup* CobolParser::parseCompilationGroup() {
  auto* group = new Cobol::CompilationGroup;
  lexWholeSource(*this);
  return group;
}
