#ifndef CGENFUNCTION_H
#define CGENFUNCTION_H

// Intrinsic function calls used as values, and the temporaries a
// statement declares before its code for the functions whose result is
// a character string or a position.

#include "cgen.h"

class Descriptor;
class HeldValues;

// The number of the last temporary of the file; a new one is taken by
// incrementing it first. Reset for every source file.
extern unsigned int tmpSequence;

// Whether genFunction makes the value of the call: a numeric function
// it knows with a number of arguments the function takes.
bool hasValueCode(Cobol::FunctionCall* call);
// The value of the function call that the operand's node is.
Clip* genFunction(const Descriptor& operand);
// FUNCTION MEAN, SUM, MIN, MAX ... as a statement expression over an
// accumulator.
Clip* genStatistic(Cobol::FunctionCall* call);
// FUNCTION ORD-MAX and ORD-MIN: the position of the extreme argument.
Clip* genOrdMinMax(Cobol::FunctionCall* call);
// FUNCTION MAX and MIN of alphanumeric arguments: statements, placed
// before the statement that uses the value, that leave the chosen
// argument's address and length in "_tmp_" n and "_len_" n.
Clip* genMinMax(Cobol::FunctionCall* call);
// The statements of genMinMax that choose the argument, without the
// declarations.
Clip* minMaxSelection(Cobol::FunctionCall* call);
// The choices of every MAX and MIN of texts, and the trimming of every
// TRIM, within a function-call operand, made again; null when it holds
// none. A condition that is tested again and again (PERFORM UNTIL, SEARCH
// WHEN) makes them before each test, as the arguments may have changed
// since the statement began.
Clip* remadeTextValues(Cobol::CobolNode* operand);

// The declarations every function call below the statement needs
// before the statement runs, in the order of the calls. The calls the
// statement evaluates once before its code (all but those in its
// conditions and the operands of the arithmetic statements) go into
// held, each after the calls in its arguments.
Clip* functionTemporaries(Cobol::ProcedureStatement* statement, HeldValues& held);

// The declaration of the buffer "_tmp_" n that holds the call's value of
// at most size bytes (at least one), numbered anew.
Clip* textBuffer(Cobol::FunctionCall* call, int size);

// Nests in body one loop per ALL subscript of the data reference, over
// the counters "_inx_" position, each to the entries its table holds;
// returns the innermost body, or body itself without ALL subscripts.
Clip* allSubscriptLoops(Clip* body, Cobol::CobolNode* reference);

#endif
