#ifndef CGENCOMPARE_H
#define CGENCOMPARE_H

// Conditions and comparisons: every COBOL condition becomes a C++ bool
// expression. Relations take the cheapest form that gives the COBOL
// result (native values, single characters, memcmp, the runtime's
// compare, or decimal values); condition names, switch, class and sign
// conditions become tests of their own.

#include "cgen.h"

class Descriptor;

// The bool expression of a condition as the parser left it: a relation,
// AND, OR, NOT, a condition name, a switch status, a class or a sign
// condition. IF, EVALUATE, PERFORM UNTIL and SEARCH WHEN call this.
Clip* condition(Cobol::CobolNode* node);

// Whether the node is a condition rather than a value: a relation, AND,
// OR, NOT, a condition name, a switch status, a class or a sign
// condition.
bool isCondition(Cobol::CobolNode* node);

// The relation left op right. op is one of "=", "<>", "<", ">", "<=",
// ">=", "==" and "!=".
Clip* genCompare(const Descriptor& left, const Descriptor& right, const char* op);

// The test of a switch status, condition name, class or sign condition,
// or null when the operand is none of these.
Clip* conditionTest(const Descriptor& operand);

#endif
