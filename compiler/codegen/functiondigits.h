#ifndef FUNCTIONDIGITS_H
#define FUNCTIONDIGITS_H

// The text of a numeric intrinsic function, where an alphanumeric
// operand is expected (MOVE to an alphanumeric, alphanumeric-edited or
// group item, a comparison with text, a STRING operand): an integer
// function sends the unsigned digits of its value, as MOVE of a numeric
// integer item sends its digits. How many:
// - LENGTH of an item of fixed size: the digits of the length as a
//   literal has them, no leading zeros;
// - DATE-OF-INTEGER 8 (YYYYMMDD), DAY-OF-INTEGER 7 (YYYYDDD);
// - MAX, MIN and ABS of integers: those the chosen argument sends;
// - any other: 9, more when the value has more.
// A function whose value need not be an integer has no such text: a
// generator error.
//
// The digits are made where they are used: a FunctionDigits gives the
// statements that put them into block-local temporaries, which the
// operand's address and length then name while it lives.

#include <string>

#include "cgen.h"

// Whether the node is a call of a function whose value is a number.
bool isNumericFunction(Cobol::CobolNode* node);
// Whether the call's value is an integer: by the function's definition,
// or, for MAX, MIN, RANGE, SUM and ABS, because every argument is one.
bool isIntegerFunction(Cobol::FunctionCall* call);

class FunctionDigits {
 public:
  // A call whose value need not be an integer is reported here.
  explicit FunctionDigits(Cobol::FunctionCall* call);
  ~FunctionDigits();
  FunctionDigits(const FunctionDigits&) = delete;
  FunctionDigits& operator=(const FunctionDigits&) = delete;

  // False when the call has no digits (reported).
  bool ready() const { return number != 0 || !constant.empty(); }
  // The number of the temporaries "_tmp_" and "_len_" that hold the
  // digits; 0 when there are none.
  unsigned temporaries() const { return number; }
  // The digits of a value known now (LENGTH of an item of fixed size),
  // else empty.
  std::string constant;
  // The statements that make the digits, which the caller places before
  // their use in the same block; null when none are needed. The caller
  // owns them.
  Clip* statements = nullptr;

 private:
  Cobol::FunctionCall* call;
  unsigned number = 0;
  FunctionDigits* previousHolder;  // of the same call, restored at the end
};

// The address and length of a numeric function's digits, as
// Descriptor gives them: the temporaries a FunctionDigits made, or a
// literal; a call without digits at hand is reported as an operand that
// cannot be alphanumeric.
Clip* digitsAddress(Cobol::FunctionCall* call);
Clip* digitsLength(Cobol::FunctionCall* call);
// Their length when known now, else -1.
int digitsLengthValue(Cobol::FunctionCall* call);

#endif
