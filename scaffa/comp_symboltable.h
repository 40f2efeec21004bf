#ifndef COMP_SYMBOLTABLE_H
#define COMP_SYMBOLTABLE_H

// The symbol table maps names to syntax nodes in nested lexical levels.
// The parser opens a level for each program, so the names of a nested
// program stay local to it.
//
// A name may be declared any number of times. A search returns the
// newest declaration of the innermost level that has one, and can be
// resumed from a found symbol to reach the older and outer ones. Names
// are byte strings compared exactly: case matters.
//
// Level arguments of 0 or less count outward from the innermost level
// (0 is the innermost, -1 the one around it); above 0 they count inward
// from the outermost (1 is the outermost).

#include <cstddef>
#include <cstdint>

#include "comp_alloc.h"

class TreeNode;
typedef TreeNode* SymbolData;

class LexLevel;

class Symbol {
 public:
  // Symbols live in the pool.
  static void* operator new(std::size_t size) { return smalloc(static_cast<int>(size)); }
  static void operator delete(void* p, std::size_t size) { sfree(p, static_cast<int>(size)); }

  // NUL-terminated copy of the name.
  const char* getName() const { return name; }
  int getLength() const { return length; }
  SymbolData getData() const { return data; }
  // The number of the level that held it when it was added.
  int getLexLevelNumber() const { return lexLevelNumber; }

 private:
  friend class SymbolTable;
  Symbol() = default;

  Symbol* next;      // in its bucket chain
  Symbol* previous;  // null at the head of the chain
  char* name;        // pool block of length + 1 bytes
  SymbolData data;
  LexLevel* level;
  std::uint16_t length;
  std::uint16_t bucket;  // hash & 0x1FF
  std::uint32_t hash;
  std::int32_t lexLevelNumber;
};

class SymbolTable {
 public:
  static const int bucketCount = 512;
  static const int maxNameLength = 0xFFFF;

  SymbolTable();
  ~SymbolTable();  // leaves every level
  SymbolTable(const SymbolTable&) = delete;
  SymbolTable& operator=(const SymbolTable&) = delete;

  // Adds a new innermost level.
  void addLexLevel();
  // Adds a new innermost level; on a table without levels it adds the
  // outermost one first, so the first call makes levels 1 and 2.
  void enterLexLevel();
  // Drops the innermost level with all its symbols.
  void leaveLexLevel();
  // The number of levels, or 1 while there is none.
  int getLexLevelNumber() const;

  // Adds name (length bytes) for data to the chosen level, which is
  // created first when the table has no level, and returns the symbol.
  Symbol* addSymbol(const void* name, int length, SymbolData data, int level);
  // Unlinks s and frees it with its name.
  void deleteSymbol(Symbol* s);
  // The first declaration of name, the innermost level first; given a
  // symbol found before (after), the next one after it.
  Symbol* findSymbol(const void* name, int length, Symbol* after) const;
  // The same within one level: after's level, or the chosen one.
  Symbol* findSymbolInLevel(const void* name, int length, Symbol* after, int level) const;
  SymbolData getData(Symbol* s) const { return s->data; }

 private:
  // The level that a level argument names; null when there is none.
  LexLevel* chooseLevel(int level, int* number) const;
  // The first symbol from s on along its chain that holds name.
  static Symbol* matchInChain(Symbol* s, const void* name, int length, std::uint32_t hash);

  LexLevel* outermost;
  LexLevel* innermost;
  int levelCount;
};

#endif
