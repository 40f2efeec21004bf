// Multiplication and division, each in two forms that give the same
// value and the same cblException bits for every pair both take.
//
// The long forms work a digit at a time and take every pair of
// operands. The binary forms work on the digits as 64-bit integers and
// are several times faster, but take only non-zero operands with a
// non-zero digit 0 and at most 19 significant digits; for any other
// pair they return false and leave the result alone. The operators try
// the binary form first; the tests hold it to the long one.
//
// Internal to the core: generated code never sees this header.
#ifndef SIDI_MULDIV_H
#define SIDI_MULDIV_H

#include "bcd128.h"
#include "sidi.h"

SIDI longProduct(SIDI const& a, SIDI const& b);
SIDI longQuotient(SIDI const& a, SIDI const& b);
bool binaryProduct(SIDI const& a, SIDI const& b, SIDI& product);
bool binaryQuotient(SIDI const& a, SIDI const& b, SIDI& quotient);

namespace sidiParts {

// A value from its members, the digits as one 128-bit integer.
inline SIDI makeValue(int sign, int exponent, u128 mantissa) {
  SIDI value;
  value.sign = sign;
  value.exponent = exponent;
  value.mantissa = bcd128::split(mantissa);
  return value;
}

inline int productSign(SIDI const& a, SIDI const& b) { return a.sign == b.sign ? 1 : -1; }

}  // namespace sidiParts

#endif
