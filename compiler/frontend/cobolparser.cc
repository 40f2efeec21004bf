#include "cobolparser.h"

#include <cstdio>
#include <cstring>

#include "cobolmodule.h"
#include "settings.h"

// ---------------------------------------------------------------------
// Source reader

CobolFileInputBox::CobolFileInputBox(const char* path) : BufferedFileInputBox(path) {
  holdsLines = true;  // a line is listed only when it is first read
}

int CobolFileInputBox::readPhysicalLine(Text& line) {
  line.clear();
  for (;;) {
    // The buffered bytes before the next line feed or TAB go in at once;
    // those two, and the end of the buffer, take the step below.
    const unsigned char* const from = buffer + bufferIndex;
    const unsigned char* const end = buffer + filled;
    const unsigned char* plain = from;
    while (plain < end && *plain != '\n' && *plain != '\t') ++plain;
    if (plain != from) {
      line.add(reinterpret_cast<const char*>(from), static_cast<int>(plain - from));
      bufferIndex += static_cast<unsigned int>(plain - from);
    }
    // Checked once a buffer, so a line without end is read no further
    // than a buffer past the limit.
    if (line.size() > lineLimit) return -2;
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
  const unsigned start = getPos();
  state.position = static_cast<int>(start);
  currentLine.clear();
  // The input ends where a refused line starts.
  if (fault != nullptr && start >= faultPosition) {
    faultReached = true;
    return;
  }
  const char* refused = nullptr;
  int end = 0;
  if (start >= fileSizeLimit) {
    refused = "Source file larger than 268435456 bytes";
  } else {
    end = readPhysicalLine(currentLine);
    if (end == -2) refused = "Source line longer than 65535 characters";
  }
  if (refused != nullptr) {
    fault = refused;
    faultPosition = start;
    faultReached = true;
    currentLine.clear();
    return;
  }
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

const char* CobolFileInputBox::takeFault() {
  if (!faultReached || faultTaken) return nullptr;
  faultTaken = true;
  return fault;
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
  pushSourceEnvironment(box);
}

void CobolParser::pushSourceEnvironment(CobolFileInputBox* box) {
  box->setListingSwitch(&wantList);
  pushSourceFile(box);
}

void CobolParser::reportReaderFault() {
  CobolFileInputBox* source = currentCobolEnvironment()->sourceBox;
  if (source == nullptr) return;
  if (const char* fault = source->takeFault()) printError("%s", fault);
}

CobolParser::~CobolParser() {
  for (auto& entry : defines) delete entry.second;
  clearSqlWhenever();
  TreeNode::deleteTree(pendingProgramId);
  // A register that no program took: a reference read on its own.
  TreeNode::deleteTree(pendingTally);
}

Parser::ParserEnvironment* CobolParser::buildEnvironment() { return new CobolParserEnvironment; }

void CobolParser::pushSourceFile(CobolFileInputBox* box) {
  pushEnvironment(box, 1);
  currentCobolEnvironment()->sourceBox = box;
}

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
  settings.alphabets = alphabets;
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
  alphabets = settings.alphabets;
}

// ---------------------------------------------------------------------
// Character reader

namespace {

// Reads on in a line whose indicator is blank up to its first character
// that is not a blank in the program text, columns 8 to 72: returns that
// character, the '\n' that ends a blank line, or -1 at the end of the
// input.
int programTextAfterBlanks(InputBox& box) {
  for (;;) {
    const int c = box.getChar();
    if (c < 0 || c == '\n') return c;
    // Beyond column 72 (in a macro's text, whose lines are not cut) is
    // the identification area.
    if (c != ' ' && box.getColumnNumber() <= CobolFileInputBox::lineWidth + 1) return c;
  }
}

}  // namespace

int CobolParser::getChar() {
  // In the program text most characters are delivered as they stand.
  int ahead = 0;
  if (const char* line = programTextAhead(ahead)) {
    const char c = line[0];
    if (c != ' ' && c != '\n') {
      sourceBox()->skipInLine(1);
      return static_cast<unsigned char>(c);
    }
    if (c == ' ') {
      // A run of blanks that the line goes on after is one blank.
      int blanks = 1;
      if (!inWhiteSpace && !inLiteral) {
        while (blanks < ahead && line[blanks] == ' ') ++blanks;
      }
      if (blanks < ahead && line[blanks] != '\n') {
        sourceBox()->skipInLine(blanks);
        return ' ';
      }
    }
    if (!inWhiteSpace) {
      // The line end, after nothing or (outside a literal) blanks, when
      // no continuation can follow: the next line is entered up to its
      // indicator, which is read next time, as lineEnd leaves it.
      int end = 0;
      if (!inLiteral) {
        while (end < ahead && line[end] == ' ') ++end;
      }
      if (end < ahead && line[end] == '\n' && !continuationMayFollow()) {
        CobolFileInputBox* box = sourceBox();
        box->skipInLine(end);
        box->getChar();
        box->skipInLine(6);
        return '\n';
      }
    }
  }
  InputBox* box = ibox();
  if (box == nullptr) return -1;
  if (getIsReplacement()) return box->getChar();
  // The sequence area, at once when the source line holds it.
  if (box == sourceBox() && box->getColumnNumber() < 7) {
    int ahead = 0;
    const char* line = sourceBox()->lineAhead(ahead);
    const int sequence = 7 - box->getColumnNumber();
    if (line != nullptr && ahead > sequence && std::memchr(line, '\n', sequence) == nullptr) {
      sourceBox()->skipInLine(sequence);
    }
  }
  while (box->getColumnNumber() < 7) {
    if (box->getChar() < 0) return -1;
  }
  int c;
  if (box->getColumnNumber() == 7) {
    c = fixedPreprocess();
    // An HP-3000 card may have switched the input.
    box = ibox();
  } else {
    c = box->getChar();
  }
  if (inWhiteSpace) return c;
  if (c == ' ' && !inLiteral) {
    // A run of blanks arrives as one blank; at the end of a line it
    // disappears.
    box->skipBlanks();
    const inputState beforeNonBlank = box->getInputState();
    c = box->getChar();
    if (c < 0) return -1;
    if (c != '\n') {
      box->setInputState(beforeNonBlank);
      return ' ';
    }
  }
  if (c == '\n') return lineEnd();
  return c;
}

int CobolParser::lineEnd() {
  // Comment lines and blank lines may stand between a line and its
  // continuation line; when no continuation line comes, they are read
  // again as they stand.
  InputBox* box = ibox();
  const inputState nextLine = box->getInputState();
  if (indicatorPastCommentLines(*box, nullptr) == '-') return continuationStart();
  box->setInputState(nextLine);
  return '\n';
}

int CobolParser::indicatorPastCommentLines(InputBox& box, inputState* indicatorAt) {
  for (;;) {
    // The sequence area; a line that ends in it is blank.
    int c = 0;
    while (box.getColumnNumber() < 7 && c != '\n') {
      c = box.getChar();
      if (c < 0) return -1;
    }
    if (c == '\n') continue;
    if (indicatorAt != nullptr) *indicatorAt = box.getInputState();
    const int indicator = box.getChar();
    if (indicator == ' ') {
      // A blank line holds nothing but blanks up to column 72.
      c = programTextAfterBlanks(box);
      if (c != '\n') return c < 0 ? -1 : indicator;
    } else if (commentLineIndicator(indicator)) {
      if (skipRestOfLine(box) < 0) return -1;
    } else if (indicator != '\n') {  // a line that ends at its indicator is blank
      return indicator;
    }
  }
}

bool CobolParser::commentLineIndicator(int indicator) const {
  switch (indicator) {
    case '*':
    case '/':
      return true;
    case 'D':
    case 'd':
      return !debuggingMode;
    default:
      // A $ line is a card in every dialect, acted on or (outside the
      // HP-3000 dialect) passed over where it stands: no line runs on
      // across it.
      return false;
  }
}

int CobolParser::continuationStart() {
  // The continued word or literal runs on directly; a literal's
  // continuation starts after its reopening delimiter, which the literal
  // scanners check.
  inputState at;
  const int c = skipBlanks(at);
  if (!inLiteral || c < 0 || c == '\n') return c;
  literalContinuation.joined = true;
  literalContinuation.at = at;
  literalContinuation.first = c;
  if (c != '"' && c != '\'') return c;
  literalContinuation.afterFirst = ibox()->getInputState();
  return rawChar();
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
    case '$': {
      if (dialect & dialectHp3000) return cobol3000DollarCard();
      const int c = skipRestOfLine();
      warnContinuationAfterCard(*ibox());
      return c;
    }
    case 'D':
    case 'd':
      if (!debuggingMode && !seeDebuggingLines) return skipRestOfLine();
      break;
    default:
      break;
  }
  if (skipping()) return skipRestOfLine();
  return ' ';
}

int CobolParser::skipBlanks(inputState& at) {
  int c;
  do {
    at = ibox()->getInputState();
    c = rawChar();
  } while (c == ' ');
  return c;
}

bool CobolParser::continuationMayFollow() const {
  const CobolFileInputBox* box = sourceBox();
  // The indicator is the seventh character when no TAB or line end
  // comes before it.
  for (int k = 0; k < 7; ++k) {
    const int c = box->peekPastLine(k);
    if (c < 0 || c == '\t' || c == '\n' || c == '\r') return true;
  }
  const int indicator = box->peekPastLine(6);
  if (indicator != ' ') return indicator != 0 && std::strchr("-*/Dd", indicator) != nullptr;
  // A blank line may stand between a line and its continuation too.
  for (int k = 7; k < CobolFileInputBox::lineWidth; ++k) {
    const int c = box->peekPastLine(k);
    if (c < 0 || c == '\t' || c == '\n' || c == '\r') return true;
    if (c != ' ') return false;
  }
  return true;
}

void CobolParser::skipBlankRun() {
  InputBox* box = ibox();
  if (box != nullptr && (getIsReplacement() || box->getColumnNumber() > 7)) box->skipBlanks();
}

int CobolParser::skipRestOfLine() { return skipRestOfLine(*ibox()); }

int CobolParser::skipRestOfLine(InputBox& box) {
  int c;
  do {
    c = box.getChar();
  } while (c >= 0 && c != '\n');
  return c;
}

// ---------------------------------------------------------------------
