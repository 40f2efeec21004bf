// The long forms of multiplication and division, a digit at a time.
#include "sidi_muldiv.h"

using namespace bcd128;
using sidiParts::makeValue;
using sidiParts::productSign;

namespace {

// Digits 0 to n-1 of the mantissa, up to its last non-zero digit; returns n.
int significantDigits(BCD const& mantissa, int* digits) {
  u128 v = join(mantissa);
  int count = 32 - trailingZeroDigits(v);
  for (int i = 0; i < count; ++i) digits[i] = int(v >> (4 * (31 - i))) & 0xF;
  return count;
}

// A number of up to 33 digits: a mantissa and one digit above it. Long
// division needs it, since a remainder times ten and nine times a divisor
// both outgrow 32 digits.
struct Wide {
  int top;
  u128 low;
};

int leadingTwoDigits(u128 v) { return topDigit(v) * 10 + (int(v >> (kTopShift - 4)) & 0xF); }

bool operator>(Wide const& a, Wide const& b) {
  return a.top != b.top ? a.top > b.top : a.low > b.low;
}

}  // namespace

// Schoolbook multiplication in digit columns: the product of digit i of b
// and digit j of a goes to column i + j + 1, and column 0 receives only
// carries. Of more than 32 columns the first 32 from the first non-zero
// one are kept: a product of up to 32 digits stays whole even when its
// operands' digits add up to 33 columns.
SIDI longProduct(SIDI const& a, SIDI const& b) {
  if (a.sign == 0 || b.sign == 0) return SIDI();
  int digitsA[32], digitsB[32];
  int na = significantDigits(a.mantissa, digitsA);
  int nb = significantDigits(b.mantissa, digitsB);

  int columns[64] = {};
  for (int i = nb - 1; i >= 0; --i) {
    if (digitsB[i] == 0) continue;
    for (int j = na - 1; j >= 0; --j) columns[i + j + 1] += digitsB[i] * digitsA[j];
  }
  int carry = 0;
  for (int column = na + nb - 1; column >= 0; --column) {
    int sum = columns[column] + carry;
    columns[column] = sum % 10;
    carry = sum / 10;
  }

  // Digit 0 of each operand is non-zero, so only column 0 can be zero.
  int first = columns[0] == 0 ? 1 : 0;
  int last = na + nb < first + 32 ? na + nb : first + 32;
  u128 product = 0;
  for (int column = first; column < last; ++column)
    product |= u128(columns[column]) << (kTopShift - 4 * (column - first));
  return makeValue(productSign(a, b), a.exponent + b.exponent + 1 - first, product).normalize();
}

// Long division, one quotient digit per step until 32 significant digits
// stand or the remainder is zero: when a's digits are below the
// divisor's the first digit is zero and one more step is taken. The
// remainder keeps a 33rd digit instead of losing a digit of the divisor,
// so every quotient digit is exact and lies in 0-9.
SIDI longQuotient(SIDI const& a, SIDI const& b) {
  if (b.sign == 0 || b.mantissa.isZero()) {
    cblException |= cblDivisionByZero;
    return SIDI();
  }
  if (a.sign == 0) return SIDI();

  u128 divisor = join(b.mantissa);
  int divisorShift = leadingZeroDigits(divisor);  // 0 for a normal divisor
  divisor <<= 4 * divisorShift;
  // (x * leadReciprocal) >> 20 is never below x / divisorLead and rarely
  // above it: the estimate below needs no division per digit.
  int divisorLead = leadingTwoDigits(divisor);
  int leadReciprocal = ((1 << 20) + divisorLead - 1) / divisorLead;

  Wide multiples[10] = {{0, 0}};
  for (int q = 1; q <= 9; ++q) {
    int carry;
    multiples[q].low = add(multiples[q - 1].low, divisor, carry);
    multiples[q].top = multiples[q - 1].top + carry;
  }

  Wide remainder = {0, join(a.mantissa)};
  const int leadingZero = remainder.low < divisor ? 1 : 0;
  const int stepLimit = 32 + leadingZero;
  u128 quotient = 0;  // a leading zero digit leaves at the top
  int steps = 0;
  for (; steps < stepLimit && (remainder.top != 0 || remainder.low != 0); ++steps) {
    // With r the remainder's leading three digits and d the divisor's
    // leading two, remainder < (r + 1) x 10^30 and divisor >= d x 10^30:
    // (r + 1) / d bounds the quotient digit from above, rarely by more
    // than one.
    int q = ((remainder.top * 100 + leadingTwoDigits(remainder.low) + 1) * leadReciprocal) >> 20;
    if (q > 9) q = 9;
    while (multiples[q] > remainder) --q;
    int noBorrow;
    remainder.low = subtract(remainder.low, multiples[q].low, noBorrow);
    quotient = quotient << 4 | u128(q);
    remainder.top = topDigit(remainder.low);
    remainder.low <<= 4;
  }
  quotient = shiftLeft(quotient, stepLimit - steps);
  int exponent = a.exponent - b.exponent + divisorShift - leadingZero;
  return makeValue(productSign(a, b), exponent, quotient).normalize();
}
