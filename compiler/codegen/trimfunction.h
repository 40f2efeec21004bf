#ifndef TRIMFUNCTION_H
#define TRIMFUNCTION_H

// FUNCTION TRIM (argument [LEADING | TRAILING]): its value is the
// argument's characters without the leading or trailing spaces, or
// both, so its length is known only at run time, and is 0 for an
// argument of spaces only. The statement that uses it declares a buffer
// of the argument's most bytes, "_tmp_" n, and its length, "_len_" n,
// which the operand's address and length then name; a step before the
// code that reads them, the trimming, fills both:
//   _len_n = TRIM (_tmp_n, (const char *) argument, argument length);
// The value is a copy: MOVE FUNCTION TRIM (W) TO W gives W its own
// characters trimmed.

#include "cgen.h"

// The declarations of the call's buffer of size bytes and of its
// length, numbered anew; null, reported as a construct not translated,
// when size is not known (-1). An argument that is a number is an error
// reported here.
Clip* trimDeclarations(Cobol::FunctionCall* call, int size);
// The trimming of the argument into the buffer, after trimDeclarations;
// null when the argument is a number.
Clip* trimming(Cobol::FunctionCall* call);

#endif
