// HP-3000 compiler-directing cards ("$" in the indicator column) and
// macro calls.
//
// A card is read raw from its box as soon as the reference-format reader
// reaches its indicator, and gives back the character that the reader
// delivers in its place. The cards include sources, define macros, set
// and test the compile switches X0 to X9, change the macro characters
// and set code-generation options. A macro call (the key character and
// a name) is expanded between tokens and read as an input environment
// of its own, or inline inside a picture string.

#include <cstdio>
#include <cstring>
#include <vector>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "settings.h"

namespace {

// Only the first characters of a macro name count.
const int macroNameLength = 15;
// Expansions nested deeper than this are refused: a macro that calls
// itself through others would otherwise expand without end.
const int maximumMacroNesting = 32;

char byte(int c) { return static_cast<char>(c); }

bool atCardEnd(InputBox& card) {
  const int c = card.peekChar();
  return c < 0 || c == '\n';
}

void skipCardBlanks(InputBox& card) {
  while (card.peekChar() == ' ') card.getChar();
}

// Letters and digits, letters upper-cased.
Text cardWord(InputBox& card) {
  Text word;
  while (isAn(byte(card.peekChar()))) word.add(ans(byte(card.getChar())));
  return word;
}

// Reads to and including the line end; returns it, or -1 at the end of
// the input.
int restOfCard(InputBox& card) {
  int c;
  do {
    c = card.getChar();
  } while (c >= 0 && c != '\n');
  return c;
}

// Consumes the next character when it is wanted (letters in either
// case).
bool cardChar(InputBox& card, char wanted) {
  const int c = card.peekChar();
  if (c < 0 || (byte(c) != wanted && as(byte(c)) != wanted)) return false;
  card.getChar();
  return true;
}

// "Xn" then blanks, "=" and blanks: the switch number, or -1.
int switchAssignment(InputBox& card) {
  if (!cardChar(card, 'X')) return -1;
  const int digit = card.peekChar();
  if (!isN(byte(digit))) return -1;
  card.getChar();
  skipCardBlanks(card);
  if (!cardChar(card, '=')) return -1;
  skipCardBlanks(card);
  return digit - '0';
}

// A macro name after its first letter's place: letters and digits,
// upper-cased, of which only the first ones count.
Text macroName(InputBox& box) {
  Text name = cardWord(box);
  if (name.size() > macroNameLength) name.truncate(macroNameLength);
  return name;
}

}  // namespace

// ---------------------------------------------------------------------
// Cards

int CobolParser::cobol3000DollarCard() {
  InputBox* card = ibox();
  const Text word = cardWord(*card);
  skipCardBlanks(*card);
  if (word == "INCLUDE") return includeCard(card);
  int c;
  if (word == "DEFINE") {
    c = defineCard(card);
  } else if (word == "IF") {
    c = ifCard(card);
  } else if (word == "SET") {
    c = setCard(card);
  } else if (word == "PREPROCESSOR") {
    c = preprocessorCard(card);
  } else if (word == "CONTROL") {
    c = controlCard(card);
  } else {
    // Cards of other compilers are passed over.
    c = restOfCard(*card);
  }
  warnContinuationAfterCard(*card);
  return c;
}

void CobolParser::warnContinuationAfterCard(InputBox& card) {
  const inputState afterCard = card.getInputState();
  inputState indicatorAt;
  if (indicatorPastCommentLines(card, &indicatorAt) == '-') {
    card.setInputState(indicatorAt);
    printWarning("Continuation line after a $ card is read as an ordinary line: no line runs on across a card");
  }
  card.setInputState(afterCard);
}

int CobolParser::includeCard(InputBox* card) {
  const inputState atName = card->getInputState();
  Text name;
  while (!atCardEnd(*card) && card->peekChar() != ' ') name.add(byte(card->getChar()));
  const int lineEnd = restOfCard(*card);
  // The included source is read next, so the line after the card is
  // looked at now.
  warnContinuationAfterCard(*card);
  Cobol::Copy* copy;
  Cobol::Replace* replace;
  newChainedRecords(copy, replace);
  memberRefused = false;
  CobolFileInputBox* opened = openFile(name);
  if (opened == nullptr && !memberRefused) {
    const char* point = std::strchr(name.getData(), '.');
    if (point != nullptr) opened = openFile(Text(name.getData(), static_cast<int>(point - name.getData())));
  }
  if (opened == nullptr) {
    TreeNode::deleteTree(copy);
    TreeNode::deleteTree(replace);
    // The report stands at the card, not at the line after it.
    const inputState after = card->getInputState();
    card->setInputState(atName);
    if (memberRefused) {
      printError("Copy member '%s' nested too deeply", name);
    } else {
      printError("Unable to open include '%s'", name);
    }
    card->setInputState(after);
    return lineEnd;
  }
  setCopy(copy);
  setReplace(replace);
  // The included source stands in the card's place: its first character
  // is the card's. An empty file ends at once, and reading goes on after
  // the card.
  const int first = getChar();
  if (first >= 0) return first;
  delete popEnvironment();
  return lineEnd;
}

int CobolParser::defineCard(InputBox* card) {
  if (!cardChar(*card, macroKeyChar)) {
    printError("Missing macro key char");
    return restOfCard(*card);
  }
  if (!isA(byte(card->peekChar()))) {
    printError("Macro name must start with an alphabetic character");
    return restOfCard(*card);
  }
  const Text name = macroName(*card);
  skipCardBlanks(*card);
  if (!cardChar(*card, '=')) printError("Missing '=' after macro name");
  auto* define = new Define;
  const inputState bodyStart = card->getInputState();
  define->line = bodyStart.line;
  define->column = bodyStart.column;
  define->parameterChar = macroParmChar;
  // The body is raw text and may run over several lines.
  for (int c = card->getChar(); c >= 0 && byte(c) != macroDelimiterChar; c = card->getChar()) {
    define->body.add(byte(c));
  }
  auto entry = defines.find(name);
  if (entry != defines.end()) {
    delete entry->second;
    entry->second = define;
  } else {
    defines[name] = define;
  }
  return restOfCard(*card);
}

int CobolParser::ifCard(InputBox* card) {
  CobolParserEnvironment* environment = currentCobolEnvironment();
  // IF alone ends the skipped region; IFs do not nest.
  if (atCardEnd(*card)) {
    environment->skipping = false;
    return restOfCard(*card);
  }
  bool complete = false;
  const int number = switchAssignment(*card);
  if (number >= 0 && cardChar(*card, 'O')) {
    if (cardChar(*card, 'N')) {
      environment->skipping = !xSwitches[number];
      complete = true;
    } else if (cardChar(*card, 'F')) {
      // OF is enough for OFF.
      environment->skipping = xSwitches[number];
      complete = true;
      cardChar(*card, 'F');
    }
  }
  if (complete) skipCardBlanks(*card);
  if (!complete || !atCardEnd(*card)) printError("Syntax error in $IF command");
  return restOfCard(*card);
}

int CobolParser::setCard(InputBox* card) {
  if (atCardEnd(*card)) {
    for (bool& on : xSwitches) on = false;
    return restOfCard(*card);
  }
  for (;;) {
    const int number = switchAssignment(*card);
    if (number < 0 || !cardChar(*card, 'O')) break;
    if (cardChar(*card, 'N')) {
      xSwitches[number] = true;
    } else if (cardChar(*card, 'F') && cardChar(*card, 'F')) {
      xSwitches[number] = false;
    } else {
      break;
    }
    skipCardBlanks(*card);
    if (!cardChar(*card, ',')) break;
    skipCardBlanks(*card);
  }
  if (!atCardEnd(*card)) printError("Syntax error in $SET command");
  return restOfCard(*card);
}

int CobolParser::preprocessorCard(InputBox* card) {
  while (!atCardEnd(*card)) {
    const Text keyword = cardWord(*card);
    skipCardBlanks(*card);
    if (!cardChar(*card, '=')) {
      printError("Expected '='");
      break;
    }
    // The new character is the one right after "=", a blank included.
    if (atCardEnd(*card)) {
      printError("Expected character");
      break;
    }
    const char character = byte(card->getChar());
    if (keyword == "KEYCHAR") {
      macroKeyChar = character;
    } else if (keyword == "PARMCHAR") {
      macroParmChar = character;
    } else if (keyword == "DELIMITER") {
      macroDelimiterChar = character;
    } else {
      printError("Expected KEYCHAR, PARMCHAR or DELIMITER");
      break;
    }
    skipCardBlanks(*card);
    cardChar(*card, ',');
    skipCardBlanks(*card);
  }
  return restOfCard(*card);
}

int CobolParser::controlCard(InputBox* card) {
  while (!atCardEnd(*card)) {
    const Text option = cardWord(*card);
    if (option == "DYNAMIC") {
      wantMainProgram = false;
      wantRecursive = true;
    } else if (option == "SUBPROGRAM") {
      wantMainProgram = false;
    } else if (option == "ANSISUB") {
      wantMainProgram = false;
      wantRecursive = false;
    } else if (option == "SYNC16") {
      syncBits = 16;
    } else if (option == "SYNC32") {
      syncBits = 32;
    }
    // Whatever else the option holds is passed over.
    while (!atCardEnd(*card) && card->peekChar() != ',') card->getChar();
    if (cardChar(*card, ',')) skipCardBlanks(*card);
  }
  return restOfCard(*card);
}

// ---------------------------------------------------------------------
// Macro calls

void CobolParser::macroError(const char* format, const Text& name, const inputState& where) {
  if (macroReported.firstAt(ibox(), where)) {
    const inputState here = getInputState();
    setInputState(where);
    printError(format, name);
    setInputState(here);
  }
}

bool CobolParser::expandDefine(Text& name, Text& text) {
  InputBox* box = ibox();
  if (!isA(byte(box->peekChar()))) return false;
  const inputState atName = getInputState();
  name = macroName(*box);
  const auto entry = defines.find(name);
  if (entry == defines.end()) {
    macroError("Macro '%s' is not defined", name, atName);
    return false;
  }
  const Define& define = *entry->second;
  std::vector<Text> arguments;
  if (box->peekChar() == '(') {
    box->getChar();
    for (;;) {
      Text argument;
      int c;
      for (c = box->getChar(); c >= 0 && byte(c) != macroDelimiterChar; c = box->getChar()) {
        argument.add(byte(c));
      }
      arguments.push_back(argument);
      if (c < 0) break;
      // Up to the "," or ")" after the delimiter; a new line's sequence
      // area is no part of the call.
      do {
        c = box->getChar();
        if (c == '\n') {
          for (int column = 1; column < 7 && box->peekChar() >= 0; ++column) box->getChar();
        }
      } while (c >= 0 && c != ',' && c != ')');
      if (c != ',') break;
    }
  }
  const Text& body = define.body;
  for (int i = 0; i < body.size(); ++i) {
    const char c = body.getElement(i);
    if (c == define.parameterChar && i + 1 < body.size() && isN(body.getElement(i + 1))) {
      const size_t number = static_cast<size_t>(body.getElement(++i) - '0');
      if (number >= 1 && number <= arguments.size()) text.add(arguments[number - 1]);
      continue;
    }
    text.add(c);
  }
  return true;
}

bool CobolParser::expandDefine() {
  const inputState atKey = getInputState();
  getChar();
  const inputState atName = getInputState();
  Text name;
  Text expansion;
  if (!expandDefine(name, expansion)) {
    setInputState(atKey);
    return false;
  }
  // A macro whose expansion is still being read would expand again
  // without end.
  int nesting = 0;
  bool active = false;
  for (int i = 0; i < getEnvironmentCount(); ++i) {
    const auto* environment = static_cast<CobolParserEnvironment*>(
        i < environmentStack.size() ? environmentStack[i] : currentEnvironment);
    if (environment->expandedMacro.size() == 0) continue;
    ++nesting;
    active = active || environment->expandedMacro == name;
  }
  if (active || nesting >= maximumMacroNesting) {
    macroError("Macro '%s' nested too deeply", name, atName);
    setInputState(atKey);
    return false;
  }
  const Define& define = *defines[name];
  Cobol::Copy* copy;
  Cobol::Replace* replace;
  newChainedRecords(copy, replace);
  // The expansion is read as source that stands where the body was
  // written: the reference format applies after each of its line ends.
  auto* box = new TextInputBox(expansion);
  box->setInputState({0, define.line, define.column});
  pushEnvironment(box, 0);
  CobolParserEnvironment* environment = currentCobolEnvironment();
  environment->copy = copy;
  environment->replace = replace;
  environment->expandedMacro = name;
  if (wantList) {
    std::fwrite(expansion.getData(), 1, expansion.size(), stdout);
    std::fputc('\n', stdout);
  }
  return true;
}
