#ifndef DESCRIPTORHELPERS_H
#define DESCRIPTORHELPERS_H

// Small pieces the operand descriptor's files share.

#include <cstring>
#include <initializer_list>

#include "cgenarithmetic.h"
#include "cgenfunction.h"
#include "descriptor.h"
#include "settings.h"

// Whether a function call or special register has one of the names,
// compared exactly (upper case with hyphens).
template <class Named>
bool isNamed(Named* node, std::initializer_list<const char*> names) {
  const char* name = node->getName();
  if (name == nullptr) return false;
  for (const char* candidate : names) {
    if (std::strcmp(name, candidate) == 0) return true;
  }
  return false;
}

inline bool isHp3000() { return (dialect & dialectHp3000) != 0; }

// The integer expression of an operand node given bare.
inline Clip* integerOf(Cobol::CobolNode* node) {
  return integerExpression(Descriptor(node, nullptr, nullptr, 0));
}

// An attribute word as generated code writes it: "0x" and hex digits.
inline Clip* hexWord(unsigned int word) { return new CNumericLiteral(word, 16); }

// The value of an intrinsic function call.
inline Clip* functionValue(Cobol::CobolNode* call) {
  return genFunction(Descriptor(call, nullptr, nullptr, 0));
}

#endif
