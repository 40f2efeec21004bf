/*
 * Keeps symbols in a linked stack of lexical levels, each with its own hash chains. Adding hashes
 * the name, picks the level through chooseLevel and links the symbol at the head of one chain;
 * searching looks under the same bucket index in one level after another, going outward. Each
 * symbol remembers its level and bucket, so it can be unlinked without a search and a later search
 * can resume from it. Leaving a level frees its symbols, so pointers to them end with it.
 */
#include "comp_symboltable.h"

#include <cstring>

#include "comp_panic.h"
#include "comp_text.h"

// One lexical level: a stack entry with its own hash chains.
class LexLevel {
 public:
  LexLevel* inner = nullptr;  // null for the innermost level
  LexLevel* outer = nullptr;  // null for the outermost level
  Symbol* buckets[SymbolTable::bucketCount] = {};
};

SymbolTable::SymbolTable() : outermost(nullptr), innermost(nullptr), levelCount(0) {}

SymbolTable::~SymbolTable() {
  while (levelCount > 0) leaveLexLevel();
}

void SymbolTable::addLexLevel() {
  auto* level = new LexLevel;
  level->outer = innermost;
  if (innermost != nullptr) {
    innermost->inner = level;
  } else {
    outermost = level;
  }
  innermost = level;
  ++levelCount;
}

void SymbolTable::enterLexLevel() {
  if (levelCount == 0) addLexLevel();
  addLexLevel();
}

void SymbolTable::leaveLexLevel() {
  if (levelCount == 0) PANIC("Trying to leave lex level 0");
  LexLevel* left = innermost;
  innermost = left->outer;
  if (innermost != nullptr) {
    innermost->inner = nullptr;
  } else {
    outermost = nullptr;
  }
  --levelCount;
  // Names go back to the pool with the size they were taken with, NUL included, and next is read
  // before its symbol is deleted.
  for (Symbol* head : left->buckets) {
    while (head != nullptr) {
      Symbol* next = head->next;
      sfree(head->name, head->length + 1);
      delete head;
      head = next;
    }
  }
  delete left;
}

int SymbolTable::getLexLevelNumber() const { return levelCount > 0 ? levelCount : 1; }

// Turns both numbering schemes into a number counted from 1 at the outermost level, then walks
// inward to it. With three levels, -1 gives 3 - 1 = 2, while -3 gives 0 and returns null.
LexLevel* SymbolTable::chooseLevel(int level, int* number) const {
  *number = level <= 0 ? levelCount + level : level;
  if (*number < 1 || *number > levelCount) return nullptr;
  LexLevel* chosen = outermost;
  for (int i = 1; i < *number; ++i) chosen = chosen->inner;
  return chosen;
}

Symbol* SymbolTable::addSymbol(const void* name, int length, SymbolData data, int level) {
  // The length is kept in 16 bits.
  if (length < 0 || length > maxNameLength) PANIC("Invalid symbol name length %d", length);
  // The level must exist before chooseLevel runs: on a fresh table level 0 then resolves to 1,
  // whereas level 2 still panics.
  if (levelCount == 0) addLexLevel();
  int number;
  LexLevel* chosen = chooseLevel(level, &number);
  if (chosen == nullptr) PANIC("Trying to add Symbol at wrong lex level");

  auto* s = new Symbol;
  s->name = smemdup(name, length);
  s->length = static_cast<std::uint16_t>(length);
  s->hash = getHashValue(name, length);
  s->bucket = static_cast<std::uint16_t>(s->hash & (bucketCount - 1));
  s->data = data;
  s->level = chosen;
  s->lexLevelNumber = number;
  // At the head of its chain, so the newest declaration is found first.
  Symbol*& head = chosen->buckets[s->bucket];
  s->previous = nullptr;
  s->next = head;
  if (head != nullptr) head->previous = s;
  head = s;
  return s;
}

void SymbolTable::deleteSymbol(Symbol* s) {
  if (s == nullptr) return;
  if (s->previous != nullptr) {
    s->previous->next = s->next;
  } else {
    // No predecessor means that s heads its chain, so the bucket itself must move on to the next
    // symbol.
    s->level->buckets[s->bucket] = s->next;
  }
  if (s->next != nullptr) s->next->previous = s->previous;
  sfree(s->name, s->length + 1);
  delete s;
}

Symbol* SymbolTable::matchInChain(Symbol* s, const void* name, int length, std::uint32_t hash) {
  for (; s != nullptr; s = s->next) {
    if (s->hash == hash && s->length == length && std::memcmp(s->name, name, length) == 0) {
      return s;
    }
  }
  return nullptr;
}

Symbol* SymbolTable::findSymbol(const void* name, int length, Symbol* after) const {
  if (levelCount == 0) return nullptr;
  const std::uint32_t hash = getHashValue(name, length);
  const int bucket = static_cast<int>(hash & (bucketCount - 1));
  // after must hold the same name: its chain continues in the bucket computed here, and the outer
  // levels are searched under that index too.
  LexLevel* level = after != nullptr ? after->level : innermost;
  Symbol* start = after != nullptr ? after->next : level->buckets[bucket];
  for (;;) {
    Symbol* found = matchInChain(start, name, length, hash);
    if (found != nullptr) return found;
    level = level->outer;
    if (level == nullptr) return nullptr;
    start = level->buckets[bucket];
  }
}

Symbol* SymbolTable::findSymbolInLevel(const void* name, int length, Symbol* after,
                                       int level) const {
  if (levelCount == 0) return nullptr;
  const std::uint32_t hash = getHashValue(name, length);
  // A resumed search stays in the chain of after and ignores the level argument, which is not
  // checked then.
  if (after != nullptr) return matchInChain(after->next, name, length, hash);
  int number;
  LexLevel* chosen = chooseLevel(level, &number);
  if (chosen == nullptr) PANIC("Trying to find Symbol in wrong lex level");
  return matchInChain(chosen->buckets[hash & (bucketCount - 1)], name, length, hash);
}
