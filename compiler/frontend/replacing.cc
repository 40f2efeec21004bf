// Text replacement for COPY ... REPLACING and REPLACE: reading the
// operands, matching them at a token start, and pushing the replacement
// as text that the lexer reads in place of what was matched.
//
// Matching works on text words. A run of words with no separator inside
// it (A(B). or WS-X.) is handled as a whole: when any part of it is
// matched, or when the run holds more than one word, the whole run up to
// the next separator is read back from replacement text, its matched
// parts replaced and the others copied as read. The pieces join as the
// text they stand for joined in the source, so a tag inside a name is
// replaced within the name: WS-:TAG:-STATUS with :TAG: replaced by
// SHOP-FILE reads WS-SHOP-FILE-STATUS.

#include <cstring>
#include <initializer_list>
#include <vector>

#include "cobolmodule.h"
#include "cobolparser.h"

namespace {

bool isClass(const Cobol::CobolNode* node, int classNumber) {
  return node->getClassNumber() == classNumber;
}

// word without the one blank that a separator after it added.
Text withoutBlank(const Text& word) {
  Text bare(word);
  if (bare.size() > 0 && bare.getElement(bare.size() - 1) == ' ') bare.truncate(bare.size() - 1);
  return bare;
}

// A text word that is a COBOL word: letters, digits and hyphens, at
// least one letter, not beginning with a hyphen. Literals, operators and
// periods are not.
bool isPlainWord(const Text& word) {
  const Text bare = withoutBlank(word);
  if (bare.size() == 0 || !isAn(bare.getElement(0))) return false;
  bool letter = false;
  for (int i = 0; i < bare.size(); ++i) {
    const char c = bare.getElement(i);
    if (!isAn(c) && c != '-') return false;
    if (isA(c)) letter = true;
  }
  return letter;
}

Cobol::TextWord* textWordNode(const Text& text) {
  auto* node = new Cobol::TextWord;
  node->setName(text);
  return node;
}

template <class Literal>
Cobol::CobolNode* literalNode(const Text& text) {
  auto* node = new Literal;
  node->setName(text);
  return node;
}

// The operand classes that matching and replacing know; others are
// reported once, when the operand is read.
bool isReplaceable(const Cobol::CobolNode* element) {
  return isClass(element, Cobol::TextWord::classNumber) ||
         isClass(element, Cobol::AlphanumericLiteral::classNumber) ||
         isClass(element, Cobol::NumericLiteral::classNumber);
}

// The replacement text of one element of a right part.
void addReplacement(const Cobol::CobolNode* element, Text& out) {
  if (isClass(element, Cobol::TextWord::classNumber)) {
    out.add(static_cast<const Cobol::TextWord*>(element)->getName());
  } else if (isClass(element, Cobol::NumericLiteral::classNumber)) {
    out.add(static_cast<const Cobol::NumericLiteral*>(element)->getName());
    out.add(' ');
  } else if (isClass(element, Cobol::AlphanumericLiteral::classNumber)) {
    out.add('"');
    for (const char* c = static_cast<const Cobol::AlphanumericLiteral*>(element)->getName();
         *c != 0; ++c) {
      if (*c == '"') out.add('"');
      out.add(*c);
    }
    out.add("\" ");
  }
}

bool endsWith(const Text& word, const char* part, int length) {
  return std::memcmp(word.getData() + word.size() - length, part, length) == 0;
}

// The text a run is read back as, in pieces: what remains of a
// debugging line's words stays apart from the rest, to be left out as
// the line is.
class ReadBack {
 public:
  struct Piece {
    Text text;
    bool debugging;
  };
  // Appends text, joined to what stands before it as in the source, or
  // apart from it when apart is set.
  void add(const Text& text, bool apart, bool debugging) {
    if (text.size() == 0) return;
    if (pieces.empty() || pieces.back().debugging != debugging) pieces.push_back(Piece{Text(), debugging});
    Text& out = pieces.back().text;
    if (apart && out.size() > 0 && out.getElement(out.size() - 1) != ' ') out.add(' ');
    out.add(text);
  }
  bool empty() const { return pieces.empty(); }
  const std::vector<Piece>& all() const { return pieces; }

 private:
  std::vector<Piece> pieces;
};

}  // namespace

// ---------------------------------------------------------------------
// Operands

Cobol::Replacing* CobolParser::parseReplacing() {
  const inputState start = getInputState();
  whiteSpace0();
  // The period that ends the statement. It is not looked past: at a line
  // end that would read the next line before the member opened by the
  // statement.
  if (peekFormatted() == '.') {
    setInputState(start);
    return nullptr;
  }
  const bool trailing = optionalTextWord("TRAILING");
  if (trailing || optionalTextWord("LEADING")) return partialReplacing(trailing);

  std::vector<Cobol::CobolNode*> from;
  const int left = operandPart(from, 0, true);
  if (left == 0) {
    setInputState(start);
    return nullptr;
  }
  auto* operand = new Cobol::ReplacingPseudoText;
  for (Cobol::CobolNode* element : from) {
    operand->addFrom(element);
    if (!isReplaceable(element)) {
      printError("Unimplemented '%s' in replacing (left part)", element->getClassName());
    }
  }
  // Empty pseudo-text would match everywhere without reading anything:
  // such an operand never matches.
  if (left == 1 && from.empty()) printError("Expected text word");
  if (left == 2) return operand;
  whiteSpace0();
  if (!optionalTextWord("BY")) {
    printError("Expected 'BY'");
    return operand;
  }
  whiteSpace0();
  std::vector<Cobol::CobolNode*> to;
  if (operandPart(to, 1, false) == 0) printError("Expected replacing text");
  for (Cobol::CobolNode* element : to) {
    operand->addTo(element);
    if (!isReplaceable(element)) {
      printError("Unimplemented '%s' in replacing (right part)", element->getClassName());
    }
  }
  return operand;
}

// LEADING|TRAILING ==word== BY ==[word]==, after its first word. An
// error ends the operand where it was found.
Cobol::Replacing* CobolParser::partialReplacing(bool trailing) {
  auto* operand = new Cobol::PartialReplacing;
  operand->setTrailing(trailing ? 1 : 0);
  auto delimiter = [this]() {
    whiteSpace0();
    if (pseudoTextDelimiter()) {
      whiteSpace0();
      return true;
    }
    printError("Expected '=='");
    return false;
  };
  if (!delimiter()) return operand;
  Text from;
  if (textWord(from, 0)) {
    operand->setFrom(from);
  } else {
    printError("Expected partial word to replace");
  }
  if (!delimiter()) return operand;
  if (!optionalTextWord("BY")) {
    printError("Expected 'BY'");
    return operand;
  }
  if (!delimiter()) return operand;
  Text to;
  if (textWord(to, 0)) operand->setTo(to);
  delimiter();
  return operand;
}

int CobolParser::operandPart(std::vector<Cobol::CobolNode*>& list, int addBlank, bool matched) {
  if (replacingId(list, addBlank)) return 1;
  if (Cobol::CobolNode* word = replaceWord(addBlank)) {
    list.push_back(word);
    return 1;
  }
  if (!pseudoTextDelimiter()) return 0;
  // The words of debugging lines between the "==" of a left part are
  // matched as if the D were not there.
  const bool seeing = seeDebuggingLines;
  seeDebuggingLines = seeing || matched;
  for (;;) {
    whiteSpace0();
    Text word;
    if (!textWord(word, addBlank)) break;
    list.push_back(textWordNode(word));
  }
  seeDebuggingLines = seeing;
  if (!pseudoTextDelimiter()) {
    printError("Expected '=='");
    return 2;
  }
  return 1;
}

bool CobolParser::replacingId(std::vector<Cobol::CobolNode*>& list, int addBlank) {
  if (prefixedLiteralFollows(true)) return false;
  const inputState start = getInputState();
  Text word;
  if (!textWord(word, addBlank) || !isPlainWord(word)) {
    setInputState(start);
    return false;
  }
  list.push_back(textWordNode(word));
  replacingIdQualifiers(list, addBlank);
  replacingIdParentheses(list, addBlank);
  return true;
}

void CobolParser::replacingIdQualifiers(std::vector<Cobol::CobolNode*>& list, int addBlank) {
  for (;;) {
    const inputState before = getInputState();
    whiteSpace0();
    Text qualifier;
    if (!textWord(qualifier, addBlank) ||
        (withoutBlank(qualifier) != "IN" && withoutBlank(qualifier) != "OF")) {
      setInputState(before);
      return;
    }
    list.push_back(textWordNode(qualifier));
    whiteSpace0();
    const inputState atWord = getInputState();
    Text word;
    if (!textWord(word, addBlank) || !isPlainWord(word)) {
      setInputState(atWord);
      printError("missing identifier");
      return;
    }
    list.push_back(textWordNode(word));
  }
}

void CobolParser::replacingIdParentheses(std::vector<Cobol::CobolNode*>& list, int addBlank) {
  const inputState before = getInputState();
  whiteSpace0();
  Text open;
  if (!op0(open) || open != "(") {
    setInputState(before);
    return;
  }
  if (addBlank && separatorFollows()) open.add(' ');
  list.push_back(textWordNode(open));
  for (;;) {
    whiteSpace0();
    Text op;
    if (op0(op)) {
      const bool closing = op == ")";
      if (addBlank && separatorFollows()) op.add(' ');
      list.push_back(textWordNode(op));
      if (closing) return;
    } else if (Cobol::CobolNode* word = replaceWord(addBlank)) {
      list.push_back(word);
    } else {
      printError("Expected text word");
      return;
    }
  }
}

Cobol::CobolNode* CobolParser::replaceWord(int addBlank) {
  Text text;
  if (alphanumericLiteral0(text)) return literalNode<Cobol::AlphanumericLiteral>(text);
  if (hexadecimalLiteral0(text)) return literalNode<Cobol::HexadecimalLiteral>(text);
  if (xbooleanLiteral0(text)) return literalNode<Cobol::HexBooleanLiteral>(text);
  if (booleanLiteral0(text)) return literalNode<Cobol::BooleanLiteral>(text);
  if (nationalLiteral0(text)) return literalNode<Cobol::NationalLiteral>(text);
  if (numericLiteral0(text)) return literalNode<Cobol::NumericLiteral>(text);
  // A period ends the operands; it is never a replacement by itself.
  if (peekFormatted() == '.') return nullptr;
  if (textWord(text, addBlank)) return textWordNode(text);
  return nullptr;
}

// ---------------------------------------------------------------------
// Matching

bool CobolParser::matchElement(Cobol::CobolNode* element, Text& written) {
  const inputState start = getInputState();
  Text read;
  bool same = false;
  if (isClass(element, Cobol::TextWord::classNumber)) {
    same = textWord(read, 0) && read == static_cast<Cobol::TextWord*>(element)->getName();
    written = read;
    return same;
  }
  if (isClass(element, Cobol::AlphanumericLiteral::classNumber)) {
    same = alphanumericLiteral0(read) && read == static_cast<Cobol::AlphanumericLiteral*>(element)->getName();
  } else if (isClass(element, Cobol::NumericLiteral::classNumber)) {
    same = numericLiteral0(read) && read == static_cast<Cobol::NumericLiteral*>(element)->getName();
  }
  if (!same) return false;
  // The literal as written, quotes and all.
  const inputState end = getInputState();
  setInputState(start);
  textWord(written, 0);
  setInputState(end);
  return true;
}

CobolParser::Match CobolParser::matchOperand(Cobol::Replacing* operand, Cobol::CopyReplace* list, Text& out,
                                             bool& separated) {
  if (isClass(operand, Cobol::PartialReplacing::classNumber)) {
    const auto* partial = static_cast<Cobol::PartialReplacing*>(operand);
    const char* from = partial->getFrom();
    const int length = from != nullptr ? static_cast<int>(std::strlen(from)) : 0;
    Text word;
    if (length == 0 || !textWord(word, 0) || word.size() < length) return Match::no;
    const char* to = partial->getTo() != nullptr ? partial->getTo() : "";
    if (partial->getTrailing()) {
      if (!endsWith(word, from, length)) return Match::no;
      out.add(word.getData(), word.size() - length);
      out.add(to);
    } else {
      if (std::memcmp(word.getData(), from, length) != 0) return Match::no;
      out.add(to);
      out.add(word.getData() + length);
    }
    separated = whiteSpace0() != 0;
    return Match::yes;
  }
  const auto* whole = static_cast<Cobol::ReplacingPseudoText*>(operand);
  if (whole->from.empty()) return Match::no;
  const inputState start = getInputState();
  TextEdges edges;
  if (isClass(list, Cobol::Replace::classNumber) && !insideMatch) {
    edges.list = list;
    edges.producer = currentCobolEnvironment()->producer;
  }
  for (size_t k = 0; k < whole->from.size(); ++k) {
    if (k > 0 && edges.list != nullptr) {
      const Match way = nextWordOfMatch(edges, start);
      if (way != Match::yes) return way;
    }
    Text written;
    edges.readDebugging = edges.readDebugging || debuggingWordNext();
    if (!matchElement(whole->from[k], written)) {
      undoEdges(edges);
      return Match::no;
    }
    edges.read.add(written);
    separated = whiteSpace0() != 0;
    if (separated) edges.read.add(' ');
  }
  const bool crossed = !edges.steps.empty();
  dropEdges(edges);
  for (const Cobol::CobolNode* element : whole->to) addReplacement(element, out);
  return crossed ? Match::acrossEdges : Match::yes;
}

CobolParser::Replaced CobolParser::doReplace(Cobol::CopyReplace* list) {
  if (list == nullptr || list->replacing.empty()) return Replaced::nothing;
  const inputState start = getInputState();
  ReadBack out;
  // The start of the current pass: matching is tried at every text-word
  // boundary of a run.
  inputState pass = start;
  // A match ran over an edge of the text: the walk starts again where
  // it ended.
  bool crossed = false;
  // Text taken away with nothing in its place leaves the text after it
  // at the position, which no list has seen yet: the lists before this
  // one in the walk, and this one, come to it first.
  auto takenAway = [&]() {
    const inputState end = getInputState();
    return end.position != start.position || end.line != start.line || end.column != start.column;
  };
  auto pushed = [&]() {
    // The first piece is read first: it goes on top.
    for (auto piece = out.all().rbegin(); piece != out.all().rend(); ++piece) {
      pushReplacementText(piece->text, start, list);
      currentCobolEnvironment()->debugging = piece->debugging;
    }
    if (out.empty()) return takenAway() ? Replaced::walkAgain : Replaced::nothing;
    return crossed ? Replaced::walkAgain : Replaced::text;
  };
  for (;;) {
    bool separated = false;
    Match match = Match::no;
    Text replacement;
    // A period ends the word before it: what replaces it is a text word
    // of its own ('A'. with the period replaced by 'B' . is 'A' 'B' .,
    // not the one literal 'A''B', and KX. with KY . is KX KY .).
    setInputState(pass);
    const bool afterEndedWord = peekFormatted() == '.';
    for (Cobol::Replacing* operand : list->replacing) {
      setInputState(pass);
      match = matchOperand(operand, list, replacement, separated);
      if (match != Match::no) break;
    }
    if (match == Match::copyFirst) {
      // What the run gave so far comes before the words put back.
      pushed();
      return Replaced::walkAgain;
    }
    if (match != Match::no) {
      crossed = crossed || match == Match::acrossEdges;
      out.add(replacement, afterEndedWord, false);
      if (separated) return pushed();
      pass = getInputState();
      continue;
    }
    setInputState(pass);
    Text word;
    if (out.empty()) {
      // A single word that nothing matches stays in the source as it is.
      if (textWord(word, 0) && separatorFollows()) {
        setInputState(pass);
        return crossed || takenAway() ? Replaced::walkAgain : Replaced::nothing;
      }
      setInputState(pass);
      word.clear();
    }
    const bool debugging = debuggingWordNext();
    const bool last = !textWord(word, 0) || separatorFollows();
    out.add(word, false, debugging);
    if (last) return pushed();
    pass = getInputState();
  }
}

// ---------------------------------------------------------------------
// Replacement text

void CobolParser::pushReplacementText(const Text& text, const inputState& at,
                                      Cobol::CopyReplace* producer) {
  pushText(text, at, currentCobolEnvironment(), producer);
}

void CobolParser::pushText(const Text& text, const inputState& at, const CobolParserEnvironment* recordsOf,
                           Cobol::CopyReplace* producer) {
  // The links only refer: the records belong to their environments.
  auto* copy = new Cobol::Copy;
  copy->previous = recordsOf->copy;
  auto* replace = new Cobol::Replace;
  replace->previous = recordsOf->replace;
  // Its tokens stand where the replaced text began; they name no file.
  auto* box = new TextInputBox(text);
  box->setInputState({0, at.line, at.column});
  pushEnvironment(box, 0);
  CobolParserEnvironment* environment = currentCobolEnvironment();
  environment->isReplacement = true;
  environment->producer = producer;
  environment->copy = copy;
  environment->replace = replace;
  whiteSpace0();
}

// ---------------------------------------------------------------------
// A picture string is one word: its commas, periods and parentheses do
// not split it into text words, so an operand matches it only as a
// whole (or, with LEADING or TRAILING, at its start or end).

namespace {

// The text the operand's left part stands for when read as one word;
// false when it holds anything a picture string cannot.
bool operandAsOneWord(const Cobol::ReplacingPseudoText* operand, Text& word) {
  if (operand->from.empty()) return false;
  for (const Cobol::CobolNode* element : operand->from) {
    if (isClass(element, Cobol::TextWord::classNumber)) {
      word.add(withoutBlank(static_cast<const Cobol::TextWord*>(element)->getName()));
    } else if (isClass(element, Cobol::NumericLiteral::classNumber)) {
      word.add(static_cast<const Cobol::NumericLiteral*>(element)->getName());
    } else {
      return false;
    }
  }
  return true;
}

// True when the operand matches the whole word; its replacement is then
// in out.
bool matchWholeWord(Cobol::Replacing* operand, const Text& word, Text& out) {
  if (isClass(operand, Cobol::PartialReplacing::classNumber)) {
    const auto* partial = static_cast<Cobol::PartialReplacing*>(operand);
    const char* from = partial->getFrom();
    const int length = from != nullptr ? static_cast<int>(std::strlen(from)) : 0;
    if (length == 0 || word.size() < length) return false;
    const char* to = partial->getTo() != nullptr ? partial->getTo() : "";
    if (partial->getTrailing()) {
      if (!endsWith(word, from, length)) return false;
      out.add(word.getData(), word.size() - length);
      out.add(to);
    } else {
      if (std::memcmp(word.getData(), from, length) != 0) return false;
      out.add(to);
      out.add(word.getData() + length);
    }
    return true;
  }
  const auto* whole = static_cast<Cobol::ReplacingPseudoText*>(operand);
  Text from;
  if (!operandAsOneWord(whole, from) || !(from == word)) return false;
  for (const Cobol::CobolNode* element : whole->to) addReplacement(element, out);
  return true;
}

}  // namespace

int CobolParser::nextPictureCharacter(bool inParentheses) {
  for (;;) {
    const inputState before = getInputState();
    const int c = getChar();
    if (c == ' ' && inParentheses) continue;
    if (c < 0 || c == ' ' || c == '\n' || c == ';' ||
        ((c == '.' || c == ',') && pictureEndsAfter(peekFormatted()))) {
      setInputState(before);
      return -1;
    }
    return c;
  }
}

bool CobolParser::pictureWordFollows() {
  if (pipe.empty()) return false;
  const TokenPipeElement& last = pipe.back();
  if (last.kind != Id && last.kind != ReservedWord && last.kind != DataName) return false;
  // Asked after every token: most words are told apart by their first letter.
  const char* word = last.text;
  if (word[0] != 'P' || (std::strcmp(word, "PIC") != 0 && std::strcmp(word, "PICTURE") != 0)) {
    return false;
  }
  // Replacement text has been through the operands already.
  if (!getIsReplacement()) replacePictureWord();
  return true;
}

void CobolParser::replacePictureWord() {
  const inputState start = getInputState();
  Text is;
  if (id0(is) && is == "IS") {
    whiteSpace0();
  } else {
    setInputState(start);
  }
  const inputState at = getInputState();
  Text picture;
  bool inParentheses = false;
  for (int c; (c = nextPictureCharacter(inParentheses)) >= 0;) {
    if (c == '(') inParentheses = true;
    if (c == ')') inParentheses = false;
    const char upper = as(static_cast<char>(c));
    picture.add(upper != 0 ? upper : static_cast<char>(c));
  }
  CobolParserEnvironment* environment = currentCobolEnvironment();
  Cobol::CopyReplace* copyList = environment->copy;
  Cobol::CopyReplace* replaceList = environment->replace;
  // In the order of the walk between tokens: at each level the COPY
  // operands first.
  while (copyList != nullptr || replaceList != nullptr) {
    for (Cobol::CopyReplace* list : {copyList, replaceList}) {
      if (list == nullptr) continue;
      for (Cobol::Replacing* operand : list->replacing) {
        Text out;
        if (matchWholeWord(operand, picture, out)) {
          pushReplacementText(out, at, list);
          return;
        }
      }
    }
    if (copyList != nullptr) copyList = copyList->previous;
    if (replaceList != nullptr) replaceList = replaceList->previous;
  }
  setInputState(start);
}
