#ifndef DATADIV_H
#define DATADIV_H

// What the data division parsers share beyond CobolParser's members.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "cobolmodule.h"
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

// Withdraws the symbol by which name finds node, so that no lookup meets
// the node once it is freed.
void withdrawSymbol(Parser& parser, const char* name, TreeNode* node);

// Withdraws the symbols of the index names of a clause about to be freed
// (an OCCURS clause or a destination table that a later one replaces).
void withdrawIndexNames(Parser& parser, const std::vector<Cobol::Index*>& indexes);

// A later clause replaces an earlier one of its kind: the earlier node is
// freed, so that only the clause in force hangs under the entry.
inline void replaceClause(TreeNode* old) { TreeNode::deleteTree(old); }
// The same after the duplicate report, at the later clause's place.
inline void replaceClause(CobolParser& parser, TreeNode* old, const char* duplicateMessage, const ParserState& at) {
  if (old == nullptr) return;
  parser.printErrorAt(at, duplicateMessage);
  TreeNode::deleteTree(old);
}

// The entry that a new entry of the level given becomes subordinate to:
// the nearest of class Entry, climbing from the previous entry, whose
// level is below it. Null when the climb leaves the entries, and for
// level 01 and levels above 50, which start a new top-level entry.
template <class Entry>
Entry* superiorEntry(Entry* previous, int level) {
  if (previous == nullptr || level <= 1 || level > 50) return nullptr;
  SyntaxNode* node = previous;
  while (node != nullptr && node->isKindOf(Entry::classNumber) &&
         static_cast<Entry*>(node)->getLevel() >= level) {
    node = node->getParent();
  }
  return node != nullptr && node->isKindOf(Entry::classNumber) ? static_cast<Entry*>(node)
                                                               : nullptr;
}

// The clause loop of an entry, up to and including its period: each turn
// reads one clause with readClause(signAlone). An unusable token is
// reported once per run ("data record clause") and skipped; a sign
// phrase without SIGN does not end the run. False when a resumption
// point cut the entry short before its period. A level number at the
// start of a line ends the entry as its period would, the missing
// period reported.
template <class ReadClause>
bool entryClauses(CobolParser& parser, ReadClause readClause) {
  bool errorMark = false;
  for (;;) {
    bool signAlone = false;
    if (readClause(signAlone)) {
      if (!signAlone) errorMark = false;
      continue;
    }
    if (parser.dot() != nullptr) return true;
    // The next entry, after this one's last clause: the period is all
    // that is missing, and the next entry is read as written.
    if (parser.entryAfterMissingPeriod()) {
      if (!errorMark) parser.expected("'.'");
      return true;
    }
    if (!errorMark) parser.expected("data record clause");
    errorMark = true;
    if (parser.recover() == nullptr) return false;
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
// The level of the entry that a new entry of the level given closes,
// climbing from the previous entry like superiorEntry: the last entry
// passed on the way to the superior one. Its level must be the new
// one's, for the new entry to be its sibling; 0 when the climb passes
// none, the new entry then being subordinate to the previous one, and
// when no superior entry is reached.
template <class Entry>
int closedLevel(Entry* previous, int level) {
  if (previous == nullptr || level <= 1 || level > 50) return 0;
  Entry* passed = nullptr;
  SyntaxNode* node = previous;
  while (node != nullptr && node->isKindOf(Entry::classNumber) &&
         static_cast<Entry*>(node)->getLevel() >= level) {
    passed = static_cast<Entry*>(node);
    node = node->getParent();
  }
  const bool superior = node != nullptr && node->isKindOf(Entry::classNumber);
  return passed != nullptr && superior ? passed->getLevel() : 0;
}

// Hangs a new entry into a level hierarchy: under its superior entry
// (superiorEntry), or at the top of owner (a data section, a file
// description, a CD, an RD).
template <class Owner, class Entry>
void placeByLevel(Owner* owner, Entry* previous, Entry* entry) {
  if (Entry* superior = superiorEntry(previous, entry->getLevel())) {
    superior->addSubRecords(entry);
  } else {
    owner->addRecords(entry);
  }
}
#endif
