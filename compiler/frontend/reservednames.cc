// A reserved word written as the name of a file, data item, condition or
// index (SELECT RF, 01 RD PIC X, 88 ON VALUE 1, INDEXED BY NEXT). It
// cannot name anything, and is reported once where it is declared; from
// there on it is taken as the name it was meant to be wherever a name is
// read, so that the statements that use it are read as written and draw
// no message of their own.
//
// A word that begins a clause (01 TYPE PIC X, 01 INDEX PIC 9) may also
// begin an entry without a name, which COBOL allows. It is taken as the
// name only where the entry read the other way would be wrong: the
// clause it begins cannot go on with what follows it, or, for a clause
// complete in its word alone, the rest of the entry contradicts it.

#include <cstring>
#include <initializer_list>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "generic.h"
#include "picture.h"
#include "settings.h"

const char* CobolParser::nameWord() {
  if (const char* word = dataName()) return word;
  if (reservedWordsAsNames.empty()) return nullptr;
  const ParserState start = getParserState();
  const char* word = reservedWord();
  if (word != nullptr && takenAsName(word)) return word;
  setParserState(start);
  return nullptr;
}

void CobolParser::takeReservedWordAsName(const char* word, const char* what, TreeNode* node, const ParserState& at) {
  printErrorAt(at, "%s is a reserved word and cannot name %s", word, what);
  addSymbol(word, node);
  reservedWordsAsNames.insert(word);
}

namespace {

bool is(const char* word, const char* wanted) { return std::strcmp(word, wanted) == 0; }

// The usage of the usage word next, or null; consumes the word.
Cobol::Usage* quietUsage(CobolParser& parser) {
  const bool warnings = wantWarnings;
  wantWarnings = false;
  Cobol::Usage* usage = parser.parseUsage();
  wantWarnings = warnings;
  return usage;
}

// Whether a usage word is next. Consumes nothing.
bool usageFollows(CobolParser& parser) {
  const ParserState start = parser.getParserState();
  Cobol::Usage* usage = quietUsage(parser);
  parser.setParserState(start);
  TreeNode::deleteTree(usage);
  return usage != nullptr;
}

// Whether a clause of a data description entry starts here: one of the
// words the entry's recovery resumes at, or a usage without USAGE
// (BINARY-LONG, COMP-X). Consumes nothing, and warns of nothing.
bool clauseFollows(CobolParser& parser) {
  DataRecordRecoverer clauseWord;
  return clauseWord.recover(parser) != 0 || usageFollows(parser);
}

// Whether a clause of a screen entry starts here. Consumes nothing.
bool screenClauseFollows(CobolParser& parser) {
  ScreenDescriptionRecoverer clauseWord;
  return clauseWord.recover(parser) != 0 || usageFollows(parser);
}

// The same for a data entry or, with screen, a screen entry.
bool entryClauseFollows(CobolParser& parser, bool screen) {
  return screen ? screenClauseFollows(parser) : clauseFollows(parser);
}

// Whether the entry goes on after a name here: its period or a clause.
bool entryGoesOn(CobolParser& parser, bool screen = false) {
  const ParserState start = parser.getParserState();
  const bool period = parser.dot() != nullptr;
  parser.setParserState(start);
  return period || entryClauseFollows(parser, screen);
}

// Whether the clause word next is the whole of its clause: a usage,
// GLOBAL, SYNC, LEADING and the like. Consumes nothing.
bool completeInItsWord(CobolParser& parser) {
  static const char* const alone[] = {"GLOBAL",    "EXTERNAL", "JUST",    "JUSTIFIED", "SYNC",
                                      "SYNCHRONIZED", "LEADING", "TRAILING", "TYPEDEF", "PROPERTY"};
  const ParserState start = parser.getParserState();
  const char* word = parser.reservedWord();
  parser.setParserState(start);
  if (word == nullptr) return false;
  for (const char* each : alone) {
    if (is(word, each)) return true;
  }
  return usageFollows(parser);
}

// Whether the clause that word began goes on with the clause word next:
// IS after most of them (VALUE IS), a usage after USAGE, LEADING after
// SIGN and so on; in a screen entry SCREEN or LINE after BLANK. Consumes
// nothing.
bool clauseGoesOn(CobolParser& parser, const char* word, bool screen = false) {
  const ParserState start = parser.getParserState();
  auto next = [&parser](std::initializer_list<const char*> words) {
    for (const char* each : words) {
      if (parser.optionalReserved(each) != nullptr) return true;
    }
    return false;
  };
  bool goesOn = false;
  if (is(word, "IS")) {
    goesOn = next({"GLOBAL", "EXTERNAL", "TYPEDEF"});
  } else if (next({"IS", "ARE"})) {
    goesOn = true;
  } else if (is(word, "USAGE")) {
    goesOn = usageFollows(parser) || next({"POINTER", "PROGRAM-POINTER"});
  } else if (is(word, "SIGN")) {
    goesOn = next({"LEADING", "TRAILING"});
  } else if (is(word, "CLASS")) {
    goesOn = next({"NUMERIC", "ALPHABETIC", "ALPHABETIC-LOWER", "ALPHABETIC-UPPER", "BOOLEAN"});
  } else if (is(word, "WITH")) {
    goesOn = next({"POINTER"});
  } else if (is(word, "BLANK") && screen) {
    goesOn = next({"SCREEN", "LINE"});
  }
  parser.setParserState(start);
  return goesOn;
}

// After PIC or PICTURE: whether a clause word stands where its
// character-string should, read as characters so that a picture string
// is not made a word. Screen clause words need not be reserved.
bool clauseWordForPicture(CobolParser& parser, bool screen = false) {
  Text word;
  parser.wordAhead(word);
  if (word.size() == 0 || is(word.getData(), "IS")) return false;
  if (screen) return screenClauseWord(word.getData());
  return parser.checkReservedWord(word.getData()) != nullptr && dataClauseWord(word.getData());
}

// Whether a picture holds nothing but digit positions, a sign, an assumed
// decimal point and scaling positions.
bool numericPicture(const Cobol::Picture* picture, bool decimalPointIsComma, char currencySymbol) {
  Pic pic(picture->getPicture());
  if (!pic.compile(decimalPointIsComma, currencySymbol)) return false;
  const std::uint32_t mask = pic.getPictureMask();
  const std::uint32_t numericMask = picMask9 | picMaskSign | picMaskV | picMaskP;
  return (mask & picMask9) != 0 && (mask & ~numericMask) == 0;
}

// Whether a picture has an operational sign.
bool signedPicture(const Cobol::Picture* picture, bool decimalPointIsComma, char currencySymbol) {
  Pic pic(picture->getPicture());
  return pic.compile(decimalPointIsComma, currencySymbol) && (pic.getPictureMask() & picMaskSign) != 0;
}

}  // namespace

const char* CobolParser::reservedWordNamingEntry(bool screen) {
  const ParserState start = getParserState();
  const bool clauseWord = entryClauseFollows(*this, screen);
  // Such a clause is judged with the rest of the entry.
  if (clauseWord && completeInItsWord(*this)) return nullptr;
  const char* word = reservedWord();
  if (word == nullptr || is(word, "FILLER")) {
    setParserState(start);
    return nullptr;
  }
  const ParserState afterWord = getParserState();
  bool named = false;
  if (!clauseWord) {
    named = entryGoesOn(*this, screen);
  } else if (is(word, "PIC") || is(word, "PICTURE")) {
    named = clauseWordForPicture(*this, screen);
  } else if (!screen && (is(word, "POINTER") || is(word, "PROGRAM-POINTER"))) {
    // Usages this compiler does not take, whole in their word: only a
    // picture, which they never have, says they were meant as a name.
    named = optionalReserved("PIC") != nullptr || optionalReserved("PICTURE") != nullptr;
  } else {
    named = entryGoesOn(*this, screen) && !clauseGoesOn(*this, word, screen);
  }
  setParserState(named ? afterWord : start);
  return named ? word : nullptr;
}

bool CobolParser::reservedWordAsItemName(Cobol::DataRecord* entry) {
  const ParserState start = getParserState();
  const char* word = reservedWordNamingEntry(false);
  if (word != nullptr) nameEntryByReservedWord(entry, word, start);
  return word != nullptr;
}

void CobolParser::clauseWordAsItemName(Cobol::DataRecord* entry, const ParserState& at) {
  const ParserState after = getParserState();
  setParserState(at);
  const bool usageWord = usageFollows(*this);
  const char* read = reservedWord();
  setParserState(after);
  if (read == nullptr || entry->getName() != nullptr) return;
  const Text word(read);
  const Cobol::Picture* picture = entry->getPicture();
  const bool comma = groupingCharacter == '.';
  bool contradicted = false;
  if (is(word.getData(), "GLOBAL") || is(word.getData(), "EXTERNAL")) {
    // Both are given to a record by its name.
    contradicted = true;
    entry->setGlobal(0);
    entry->setExternal(0);
  } else if ((is(word.getData(), "LEADING") || is(word.getData(), "TRAILING")) && entry->getSign() != nullptr) {
    contradicted = picture != nullptr && !signedPicture(picture, comma, currencySymbol);
    if (contradicted) {
      TreeNode::deleteTree(entry->getSign());
      entry->sign = nullptr;
    }
  } else if (const Cobol::Usage* usage = usageWord ? entry->getUsage() : nullptr) {
    // INDEX and the floating-point usages take no picture; the binary and
    // packed ones a numeric one.
    const char* stored = usage->getName();
    const bool noPicture = is(stored, "INDEX") || is(stored, "FLOAT-SHORT") || is(stored, "FLOAT-LONG") ||
                           is(stored, "FLOAT-EXTENDED");
    const bool numeric = is(stored, "BINARY") || is(stored, "COMPUTATIONAL") || is(stored, "COMPUTATIONAL-4") ||
                         is(stored, "COMPUTATIONAL-5") || is(stored, "PACKED-DECIMAL") || is(stored, "NUMERIC");
    contradicted = picture != nullptr && (noPicture || (numeric && !numericPicture(picture, comma, currencySymbol)));
    if (contradicted) {
      TreeNode::deleteTree(entry->getUsage());
      entry->usage = nullptr;
    }
  }
  if (contradicted) nameEntryByReservedWord(entry, word.getData(), at);
}

void CobolParser::nameEntryByReservedWord(Cobol::DataRecord* entry, const char* word, const ParserState& at) {
  entry->setName(word);
  takeReservedWordAsName(word, "a data item", entry, at);
}

bool CobolParser::reservedWordNamesEntry(Cobol::DataDescription* entry, std::initializer_list<const char*> clauses,
                                         const char* what) {
  const ParserState start = getParserState();
  // FILLER says there is no name: it keeps the message of a missing one.
  const char* word = reservedWord();
  bool named = word != nullptr && !is(word, "FILLER");
  if (named) {
    named = false;
    for (const char* clause : clauses) named = named || optionalReserved(clause) != nullptr;
  }
  setParserState(start);
  if (!named) return false;
  const Text name(reservedWord());
  entry->setName(name.getData());
  takeReservedWordAsName(name.getData(), what, entry, start);
  return true;
}

Cobol::Index* CobolParser::reservedWordAsIndexName(bool first) {
  const ParserState start = getParserState();
  // A clause word after the first index name ends the list; in the
  // first place it is a name before the period or the next clause only,
  // and PIC never (what follows it is a picture string).
  const bool clauseWord = clauseFollows(*this);
  if (clauseWord && !first) return nullptr;
  const char* word = reservedWord();
  if (word == nullptr || is(word, "PIC") || is(word, "PICTURE")) {
    setParserState(start);
    return nullptr;
  }
  const Text name(word);
  const ParserState afterWord = getParserState();
  const bool named = entryGoesOn(*this) || (!clauseWord && dataName() != nullptr);
  setParserState(afterWord);
  if (!named) {
    setParserState(start);
    return nullptr;
  }
  auto* index = new Cobol::Index;
  index->setName(name.getData());
  takeReservedWordAsName(name.getData(), "an index", index, start);
  setCoordinates(index, start);
  return index;
}

bool CobolParser::reservedWordAsScreenName(Cobol::ScreenDescription* entry) {
  const ParserState start = getParserState();
  const char* word = reservedWordNamingEntry(true);
  if (word == nullptr) return false;
  entry->setName(word);
  takeReservedWordAsName(word, "a screen item", entry, start);
  return true;
}
