#ifndef DATADIV_H
#define DATADIV_H

// What the data division parsers share beyond CobolParser's members.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "comp_parser.h"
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

// Whether word is one of the words.
template <std::size_t n>
bool among(const char* word, const char* const (&words)[n]) {
  for (const char* w : words) {
    if (std::strcmp(word, w) == 0) return true;
  }
  return false;
}
#endif
