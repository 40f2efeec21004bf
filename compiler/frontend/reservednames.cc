// A reserved word written as the name of a file or data item (SELECT
// RF, 01 RD PIC X). It cannot name anything, and is reported once where
// it is declared; from there on it is taken as the name it was meant to
// be wherever a name is read, so that the statements that use it are
// read as written and draw no message of their own.

#include <cstring>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "generic.h"
#include "settings.h"

const char* CobolParser::nameWord() {
  if (const char* word = dataName()) return word;
  if (reservedWordsAsNames.empty()) return nullptr;
  const ParserState start = getParserState();
  const char* word = reservedWord();
  if (word != nullptr && reservedWordsAsNames.count(word) != 0) return word;
  setParserState(start);
  return nullptr;
}

void CobolParser::takeReservedWordAsName(const char* word) { reservedWordsAsNames.insert(word); }

namespace {

// Whether a clause of a data description entry starts here: one of the
// words the entry's recovery resumes at, or a usage without USAGE
// (BINARY-LONG, COMP-X). Consumes nothing, and warns of nothing.
bool clauseFollows(CobolParser& parser) {
  DataRecordRecoverer clauseWord;
  if (clauseWord.recover(parser) != 0) return true;
  const ParserState start = parser.getParserState();
  const bool warnings = wantWarnings;
  wantWarnings = false;
  Cobol::Usage* usage = parser.parseUsage();
  wantWarnings = warnings;
  parser.setParserState(start);
  TreeNode::deleteTree(usage);
  return usage != nullptr;
}

}  // namespace

bool CobolParser::reservedWordAsItemName(Cobol::DataRecord* entry) {
  const ParserState start = getParserState();
  if (clauseFollows(*this)) return false;
  const char* word = reservedWord();
  if (word == nullptr || std::strcmp(word, "FILLER") == 0) {
    setParserState(start);
    return false;
  }
  const Text name(word);
  const ParserState afterWord = getParserState();
  const bool entryGoesOn = dot() != nullptr || clauseFollows(*this);
  setParserState(afterWord);
  if (!entryGoesOn) {
    setParserState(start);
    return false;
  }
  printErrorAt(start, "%s is a reserved word and cannot name a data item", name.getData());
  entry->setName(name.getData());
  addSymbol(name.getData(), entry);
  takeReservedWordAsName(name.getData());
  return true;
}
