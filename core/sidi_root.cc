// The square root of the decimal type, a digit at a time.
//
// Taken digit by digit, as long division is, the root is exact as far as
// it goes: an exact root of up to 32 digits comes out whole, and any
// other is cut, never rounded, after its 32nd digit. A root through a
// double can fall just below an exact one, 0.3 as 0.29999..., which a
// store then cuts to 0.2999.
#include "sidi_muldiv.h"

using namespace bcd128;
using sidiParts::makeValue;

namespace {

// Digit i of a mantissa; 0 outside digits 0 to 31.
int digitAt(u128 mantissa, int i) {
  if (i < 0 || i > 31) return 0;
  return int(mantissa >> (4 * (31 - i))) & 0xF;
}

}  // namespace

// The value d0.d1d2... x 10^e is 0.d0d1d2... x 10^(e+1); with e + 1 odd
// it is 0.0d0d1... x 10^(e+2). Either way it is 0.p1p2p3... x 100^k, the
// pairs p of digits from the point on, p1 non-zero, and its root is
// 0.r1r2r3... x 10^k with r1 non-zero: one root digit per pair. Step by
// step, r holds the root digits so far and the remainder what the
// radicand's pairs so far exceed r x r by; the next digit is the largest
// d with (20r + d) x d no more than the remainder x 100 plus the next
// pair. The remainder stays at most 2r, so after 31 digits it is below
// 2 x 10^31 and each step's numbers below 10^34, well inside 128 bits.
SIDI squareRoot(SIDI const& value) {
  if (value.sign < 0) {
    cblException |= cblNotANumber;
    return SIDI();
  }
  if (value.sign == 0) return SIDI();
  const u128 mantissa = join(value.mantissa);
  const bool zeroFirst = (value.exponent + 1) % 2 != 0;
  const int k = (value.exponent + 1 + (zeroFirst ? 1 : 0)) / 2;
  int next = zeroFirst ? -1 : 0;  // the radicand's digit that starts the next pair
  u128 root = 0;
  u128 remainder = 0;
  u128 rootDigits = 0;  // the root digits in the mantissa's form, digit 0 first
  for (int step = 0; step < 32; ++step, next += 2) {
    remainder = remainder * 100 + unsigned(digitAt(mantissa, next) * 10 + digitAt(mantissa, next + 1));
    const u128 twentyRoot = root * 20;
    unsigned d = 0;
    while (d < 9 && (twentyRoot + d + 1) * (d + 1) <= remainder) ++d;
    remainder -= (twentyRoot + d) * d;
    root = root * 10 + d;
    rootDigits = rootDigits << 4 | d;
  }
  return makeValue(1, k - 1, rootDigits);
}
