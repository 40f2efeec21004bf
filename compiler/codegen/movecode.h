#ifndef MOVECODE_H
#define MOVECODE_H

// Small code-model builders the move, initialisation and data statement
// generators share; their own namespace keeps the short names to them.

#include <initializer_list>
#include <string>

#include "cgen.h"
#include "descriptor.h"

namespace moveCode {

inline Clip* number(long long value) { return new CNumericLiteral(value); }
inline Clip* text(const std::string& bytes) {
  return new CStringLiteral(bytes.data(), static_cast<int>(bytes.size()));
}
inline Clip* character(char c) { return new CCharLiteral(c); }
inline Clip* cast(const char* type, Clip* operand) { return new CCast(type, operand); }
inline Clip* assign(Clip* left, Clip* right) { return new CAssignStatement("=", left, right); }

// name (arguments...);
inline CCallStatement* call(const char* name, std::initializer_list<Clip*> arguments) {
  auto* statement = new CCallStatement(name);
  for (Clip* argument : arguments) statement->addArgument(argument);
  return statement;
}

// The address of the byte count bytes into the target.
inline Clip* offsetAddress(const Descriptor& target, int count) {
  return new CBinaryOperator("+", cast("char *", target.address(false)), number(count));
}

}  // namespace moveCode

#endif
