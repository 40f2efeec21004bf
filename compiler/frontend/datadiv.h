#ifndef DATADIV_H
#define DATADIV_H

// What the data division parsers share beyond CobolParser's members.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cobolparser.h"
#include "comp_parser.h"
#include "comp_syntaxnode.h"
#include "comp_text.h"

// A walk over every symbol of one name, in the symbol table's own order
// (innermost level first, the newest first within a level).
class SymbolIteratorBase {
 public:
  explicit SymbolIteratorBase(const char* name) : name(name) {}
  virtual ~SymbolIteratorBase() = default;
  SymbolIteratorBase(const SymbolIteratorBase&) = delete;
  SymbolIteratorBase& operator=(const SymbolIteratorBase&) = delete;

  // The node of the next symbol, or null when there is none left.
  virtual TreeNode* getNext() = 0;

 protected:
  Text name;
  Symbol* last = nullptr;  // the symbol returned last; null at the start
};

class SymbolIterator final : public SymbolIteratorBase {
 public:
  SymbolIterator(Parser& parser, const char* name) : SymbolIteratorBase(name), parser(parser) {}

  TreeNode* getNext() override;

 private:
  Parser& parser;
};

// The value of a text of digits (an unsigned integer literal); false
// when it does not fit in 32 bits, where a plain conversion would wrap.
bool unsignedValue(const char* digits, std::uint32_t& value);
// The same, the largest 32-bit value standing for any that does not fit.
inline std::uint32_t saturatedValue(const char* digits) {
  std::uint32_t value = 0;
  return unsignedValue(digits, value) ? value : UINT32_MAX;
}

// A count, line or column number of a clause: an unsigned integer that
// fits in 32 bits, into value. False, with nothing consumed, when none is
// next; one too large is reported with what at its place, passed over,
// and read as 0.
bool numberOperand(CobolParser& parser, const char* what, std::uint32_t& value);

// The loop over the entries of a section or description: tryEntry
// parses one entry and answers whether there was one. Otherwise the
// token is skipped by recovery, and the first token of a run of
// unusable ones is reported with expected(what); a found entry ends the
// run, unless oneReportInAll keeps it to one report for the whole loop.
// The loop ends where an open construct may resume or at the end of the
// input.
template <class TryEntry>
void entryLoop(CobolParser& parser, const char* what, TryEntry tryEntry,
               bool oneReportInAll = false) {
  bool reported = false;
  for (;;) {
    const ParserState turn = parser.getParserState();
    if (tryEntry()) {
      if (!oneReportInAll) reported = false;
      continue;
    }
    if (parser.recover() == nullptr) return;
    if (reported) continue;
    // The report names the first unusable token, which the next turn
    // skips again.
    parser.setParserState(turn);
    parser.expected(what);
    reported = true;
  }
}

// Whether word is one of the words.
template <std::size_t n>
bool among(const char* word, const char* const (&words)[n]) {
  for (const char* w : words) {
    if (std::strcmp(word, w) == 0) return true;
  }
  return false;
}
// Hangs a new entry into a level hierarchy: under the nearest entry on
// the previous entry's chain of ancestors whose level is below its own,
// or at the top of owner (a data section, a CD, an RD) when the walk
// leaves the entries of class Entry. Levels 1 and above 49 (77) always go
// to the top.
template <class Owner, class Entry>
void placeByLevel(Owner* owner, Entry* previous, Entry* entry) {
  const int level = entry->getLevel();
  if (previous != nullptr && level > 1 && level <= 49) {
    SyntaxNode* node = previous;
    while (node != nullptr && node->isKindOf(Entry::classNumber) &&
           static_cast<Entry*>(node)->getLevel() >= level) {
      node = node->getParent();
    }
    if (node != nullptr && node->isKindOf(Entry::classNumber)) {
      static_cast<Entry*>(node)->addSubRecords(entry);
      return;
    }
  }
  owner->addRecords(entry);
}
#endif
