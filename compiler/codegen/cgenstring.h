#ifndef CGENSTRING_H
#define CGENSTRING_H

// The string statements: INSPECT and EXAMINE (cgeninspect.cc), STRING
// (cgenstring.cc) and UNSTRING (cgenunstring.cc). Their generated code
// works in a block of its own with fixed-name locals (_src, _srcSize,
// _pointer, _mvSize ...), which never clash with program names.

#include <initializer_list>

#include "cgen.h"

Clip* c(Cobol::InspectStatement* statement);
Clip* c(Cobol::ExamineStatement* statement);
Clip* c(Cobol::StringStatement* statement);
Clip* c(Cobol::UnstringStatement* statement);

// Small builders the four generators share.
namespace stringcode {

inline Clip* name(const char* text) { return new CName(text); }
inline Clip* number(long long value) { return new CNumericLiteral(value); }

// "type name = value", "type name" without a value; the type text
// ends in a blank or "*" ("int ", "char *").
Clip* declare(const char* type, const char* variable, Clip* value = nullptr);
inline Clip* declareInt(const char* variable, Clip* value = nullptr) {
  return declare("int ", variable, value);
}
// left op right as a statement.
inline Clip* assign(const char* op, Clip* left, Clip* right) {
  return new CAssignStatement(op, left, right);
}
inline Clip* binary(const char* op, Clip* left, Clip* right) {
  return new CBinaryOperator(op, left, right);
}
CFunctionCall* callOf(const char* function, std::initializer_list<Clip*> arguments);
CCallStatement* callStatement(const char* function, std::initializer_list<Clip*> arguments);
// move0 of the value into the item: the item's argument form, then it.
CCallStatement* storeInto(Cobol::CobolNode* item, Clip* value);
// if (condition) then-branch, with an else-branch when given.
Clip* ifThen(Clip* condition, Clip* thenBranch, Clip* elseBranch = nullptr);
// A block holding the statements; a standalone one (a statement of its
// own, not a branch) starts on a line of its own.
CBody* block(std::initializer_list<Clip*> statements);
CBody* standaloneBlock(std::initializer_list<Clip*> statements);

// The code of ON OVERFLOW and NOT ON OVERFLOW: the ON phrase when
// overflowed holds, the NOT phrase otherwise; null without either.
Clip* overflowPhrases(Cobol::OnOverflow* phrases, Clip* overflowed, Clip* notOverflowed);

}  // namespace stringcode

#endif
