#ifndef CGENARITHMETIC_H
#define CGENARITHMETIC_H

// Expressions of operands: the value of an operand or arithmetic
// expression as a SIDI, and plain int expressions for subscripts,
// lengths, counters and index arithmetic.

#include "cgen.h"

class Descriptor;

// The code-model node of an operand, an arithmetic expression (a SIDI
// value) or a condition (a bool).
Clip* expression(const Descriptor& operand);
// One binary operation: a relation, "**" as a call of power, AND and OR
// as && and ||, the arithmetic operators on SIDI values.
Clip* binaryOperation(const char* op, const Descriptor& left, const Descriptor& right);
// NOT as !, unary minus and plus as they are.
Clip* unaryOperation(const char* op, const Descriptor& operand);
// && or || over two conditions; an && under || gets parentheses, which
// g++ -Wall asks for.
Clip* logicalOperator(const char* op, Clip* left, Clip* right);
// An index, TALLY, RETURN-CODE or USAGE INDEX item: a native int.
bool isNativeInteger(const Descriptor& operand);
// An int-valued node: native content where the operand holds a native
// integer, a literal for a compile-time integer, else the SIDI value cut
// to an int by the runtime's integer.
Clip* integerExpression(const Descriptor& operand);
// How many times PERFORM ... TIMES runs, as a long long node: a native
// or binary integer item's value and a literal's as they are, negative
// for a negative count (the loop then never runs); any other operand's
// integer part through the runtime's timesCount, which also keeps a
// count beyond a long long at the largest one.
Clip* timesCountExpression(const Descriptor& operand);

// ---------------------------------------------------------------------
// The arithmetic framework. Every target carries its ROUNDED flag; keep
// is the last argument of a decimal store: 1 leaves an item too small
// for the value unchanged, 0 keeps the value's low-order digits. Native
// stores of binary items keep the picture's low-order digits, so a binary
// item takes them only with keep 0; a zero divisor leaves the item
// unchanged. Every fault sets bits of cblException.

// The ON SIZE ERROR and NOT ON SIZE ERROR phrases as an if on
// flagName & sizeError; nothing without a phrase.
Clip* c(Cobol::OnSizeError* phrase, const char* flagName);
// cblException = 0; then the store of a decimal value into target.
Clip* sidiMove(Clip* value, const Descriptor& target, int keep);
// The storage facts of a packed or zoned item of at least one digit and
// no P after its digits, referenced without reference modification; else
// null.
Cobol::DataInfo* decimalItem(const Descriptor& operand);
// COMPUTE target = value in 128-bit integers where that stores what the
// decimal form stores (see scaledcompute.h); null otherwise.
Clip* scaledCompute(const Descriptor& target, Cobol::Expression* value, int keep);
// target = left op right, op "+", "-" or "*", the same way; null where
// the decimal form is needed.
Clip* scaledArithmetic(const Descriptor& target, const Descriptor& left, const char* op, const Descriptor& right,
                       int keep);
// COMP-1 and COMP-2 receiving items (cgenarithmeticreal.cc): a value
// with a COMP-1 or COMP-2 operand goes to them in double precision.
bool isRealTarget(const Descriptor& target);
// Whether an operand has a double form: numbers, and + - * / over them,
// but no function or exponentiation; floating is set when a COMP-1 or
// COMP-2 item is among them. Nothing is built.
bool hasRealForm(const Descriptor& operand, bool& floating);
// The double expression of an operand that has one.
Clip* realForm(const Descriptor& operand);
// cblException = 0; then storeReal (&target, value): a value beyond the
// target's type, or no number, is the size error and leaves the item.
Clip* realStoreOf(const Descriptor& target, Clip* value);
// COMPUTE target = value, and target = left op right (op "+", "-", "*"
// or "/"), in double precision for a COMP-1 or COMP-2 target and a
// COMP-1 or COMP-2 operand; null otherwise.
Clip* realCompute(const Descriptor& target, Cobol::Expression* value);
Clip* realArithmetic(const Descriptor& target, const Descriptor& left, const char* op, const Descriptor& right);
// target op= source for op "+" or "-" (also "*" and "/") through a
// decimal store; packed and zoned pairs whose digits line up within 31
// take the core's digit form, COMP-1 and COMP-2 targets the double form.
Clip* decimalAddOrSubtract(const Descriptor& target, const Descriptor& source, const char* op,
                           int keep);
// target op= source (op "+", "-", "*" or "/"), natively where the
// operands allow, else by decimals.
Clip* genSimpleArithmetic(const Descriptor& target, const Descriptor& source, const char* op,
                          int keep);
// target = a op b.
Clip* genSimpleArithmetic(const Descriptor& target, const Descriptor& a, const Descriptor& b,
                          const char* op, int keep);
// ADD, SUBTRACT, MULTIPLY and DIVIDE of one operand into one item, as
// CORRESPONDING pairs, SET UP BY, PERFORM VARYING and SEARCH use them.
Clip* genAdd(const Descriptor& target, const Descriptor& source, int keep);
Clip* genSubtract(const Descriptor& target, const Descriptor& source, int keep);
Clip* genMultiply(const Descriptor& target, const Descriptor& source);
Clip* genDivide(const Descriptor& target, const Descriptor& source);
// target = -source natively, or null when a decimal store is needed.
Clip* negate(const Descriptor& target, const Descriptor& source);
// errorOccurred |= cblException; and cblException = 0;
Clip* orException();
Clip* clearException();
// temporary.move (target's arguments, keep): the store of a SIDI
// temporary of the generated block.
Clip* moveTemporary(const char* temporary, const Descriptor& target, int keep);

#endif
