// SIDI: the decimal floating number of every computation.
//
// The value is sign x d0.d1d2...d31 x 10^exponent over a 32-digit BCD
// mantissa. A normal value is either zero (sign 0, exponent 0, all digits
// zero) or has a non-zero sign, a non-zero digit 0 and an exponent from
// -99 to 99; every operator yields a normal value from normal operands.
// Faults set bits of cblException and never stop the computation.
#ifndef SIDI_H
#define SIDI_H

#include <cstdint>
#include <iosfwd>

#include "bcd.h"
#include "cblexception.h"

class SIDI {
 public:
  int32_t sign;      // -1 negative, 0 zero, 1 positive
  int32_t exponent;  // power of ten of mantissa digit 0
  BCD mantissa;

  SIDI() : sign(0), exponent(0), mantissa() {}

  // Brings the value to normal form: a zero leading digit is shifted out
  // before the exponent is held within -99 to 99 (bits 0x1 and 0x2).
  SIDI& normalize();
  // Drops the digits after the given number of decimal places, toward
  // zero (0 keeps the integer part).
  SIDI& truncate(int decimals);

  void negate() { sign = -sign; }
  int getSign() const { return sign; }
  SIDI operator-() const {
    SIDI result(*this);
    result.negate();
    return result;
  }
};

// Exact but for truncation to 32 digits; nothing is ever rounded.
SIDI operator+(SIDI const& a, SIDI const& b);
SIDI operator-(SIDI const& a, SIDI const& b);
SIDI operator*(SIDI const& a, SIDI const& b);
// A zero divisor sets bit 0x4 and gives zero.
SIDI operator/(SIDI const& a, SIDI const& b);

inline bool operator>(SIDI const& a, SIDI const& b) {
  if (a.sign != b.sign) return a.sign > b.sign;
  if (a.sign == 0) return false;
  int magnitude = a.exponent != b.exponent ? (a.exponent > b.exponent ? 1 : -1)
                                           : compare(a.mantissa, b.mantissa);
  return a.sign > 0 ? magnitude > 0 : magnitude < 0;
}

// Normal values are equal exactly when their members are.
inline bool operator==(SIDI const& a, SIDI const& b) {
  return a.sign == b.sign && a.exponent == b.exponent && a.mantissa == b.mantissa;
}
inline bool operator>=(SIDI const& a, SIDI const& b) { return a == b || a > b; }
inline bool operator<(SIDI const& a, SIDI const& b) { return !(a >= b); }
inline bool operator<=(SIDI const& a, SIDI const& b) { return !(a > b); }
inline bool operator!=(SIDI const& a, SIDI const& b) { return !(a == b); }

// The integer part; 10 or more integer digits set bit 0x8 and give 0.
int integer(SIDI const& value);
// The nearest double.
double real(SIDI const& value);

// Debugging output: sign character, decimal exponent, ", ", mantissa.
std::ostream& operator<<(std::ostream& out, SIDI const& value);

#endif
