#ifndef CGENARITHMETIC_H
#define CGENARITHMETIC_H

// Expressions of operands: the value of an operand or arithmetic
// expression as a SIDI, and plain int expressions for subscripts,
// lengths, counters and index arithmetic.

#include "cgen.h"

class Descriptor;

// The code-model node of an operand or an index expression; operators
// and conditions are not translated yet and take the not-implemented
// path.
Clip* expression(const Descriptor& operand);
// An int-valued node: native content where the operand holds a native
// integer, a literal for a compile-time integer, else the SIDI value cut
// to an int by the runtime's integer.
Clip* integerExpression(const Descriptor& operand);

#endif
