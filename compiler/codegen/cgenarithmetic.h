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

#endif
