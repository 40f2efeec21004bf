#include "sidi.h"

#include <cstdlib>
#include <ostream>

#include "bcd128.h"

using namespace bcd128;

int cblException = 0;

namespace {

constexpr int kMaxExponent = 99;

SIDI makeValue(int sign, int exponent, u128 mantissa) {
  SIDI value;
  value.sign = sign;
  value.exponent = exponent;
  value.mantissa = split(mantissa);
  return value;
}

int productSign(SIDI const& a, SIDI const& b) { return a.sign == b.sign ? 1 : -1; }

// Digits 0 to n-1 of the mantissa, up to its last non-zero digit; returns n.
int significantDigits(BCD const& mantissa, int* digits) {
  if (mantissa.isZero()) return 0;
  int trailingZeros = mantissa.low != 0 ? __builtin_ctzll(mantissa.low) / 4
                                        : 16 + __builtin_ctzll(mantissa.high) / 4;
  int count = 32 - trailingZeros;
  u128 v = join(mantissa);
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

SIDI& SIDI::normalize() {
  if (sign == 0 || mantissa.isZero()) {
    *this = SIDI();
    return *this;
  }
  exponent -= mantissa.normalizeLeft();
  if (exponent > kMaxExponent) {
    exponent = kMaxExponent;
    cblException |= cblExponentOverflow;
  } else if (exponent < -kMaxExponent) {
    exponent = -kMaxExponent;
    cblException |= cblExponentUnderflow;
  }
  return *this;
}

SIDI& SIDI::truncate(int decimals) {
  mantissa.truncate(exponent + decimals + 1);
  if (mantissa.isZero()) *this = SIDI();
  return *this;
}

SIDI operator+(SIDI const& a, SIDI const& b) {
  if (a.sign == 0) return b;
  if (b.sign == 0) return a;
  if (a.sign != b.sign) return a.sign < 0 ? b - -a : a - -b;

  SIDI const& larger = a.exponent >= b.exponent ? a : b;
  SIDI const& smaller = a.exponent >= b.exponent ? b : a;
  int shift = larger.exponent - smaller.exponent;
  if (shift > 31) return larger;

  int carry;
  u128 sum = add(join(larger.mantissa), shiftRight(join(smaller.mantissa), shift), carry);
  int exponent = larger.exponent;
  if (carry) {
    sum = (sum >> 4) | (u128(1) << kTopShift);
    if (exponent >= kMaxExponent)
      cblException |= cblExponentOverflow;
    else
      ++exponent;
  }
  return makeValue(a.sign, exponent, sum);
}

SIDI operator-(SIDI const& a, SIDI const& b) {
  if (b.sign == 0) return a;
  if (a.sign == 0) return -b;
  if (a.sign != b.sign) return a + -b;

  int shift = a.exponent - b.exponent;
  if (shift >= 32) return a;
  if (shift <= -32) return -b;
  u128 ma = shiftRight(join(a.mantissa), -shift);
  u128 mb = shiftRight(join(b.mantissa), shift);
  if (ma == mb) return SIDI();

  int exponent = shift >= 0 ? a.exponent : b.exponent;
  int noBorrow;
  SIDI result = ma > mb ? makeValue(a.sign, exponent, subtract(ma, mb, noBorrow))
                        : makeValue(-a.sign, exponent, subtract(mb, ma, noBorrow));
  return result.normalize();
}

// Schoolbook multiplication in digit columns: the product of digit i of b
// and digit j of a goes to column i + j + 1, column 0 receives only
// carries, and of more than 32 columns only the first 32 are kept.
SIDI operator*(SIDI const& a, SIDI const& b) {
  if (a.sign == 0 || b.sign == 0) return SIDI();
  int digitsA[32], digitsB[32];
  int na = significantDigits(a.mantissa, digitsA);
  int nb = significantDigits(b.mantissa, digitsB);

  int columns[64] = {};
  for (int i = nb - 1; i >= 0; --i) {
    if (digitsB[i] == 0) continue;
    for (int j = na - 1; j >= 0; --j) columns[i + j + 1] += digitsB[i] * digitsA[j];
  }

  u128 product = 0;
  int carry = 0;
  for (int column = na + nb - 1; column >= 0; --column) {
    int sum = columns[column] + carry;
    product = (product >> 4) | (u128(sum % 10) << kTopShift);
    carry = sum / 10;
  }
  return makeValue(productSign(a, b), a.exponent + b.exponent + 1, product).normalize();
}

// Long division, one quotient digit per step for 32 steps or until the
// remainder is zero. The remainder keeps a 33rd digit instead of losing a
// digit of the divisor, so every quotient digit is exact and lies in 0-9.
SIDI operator/(SIDI const& a, SIDI const& b) {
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
  u128 quotient = 0;
  int steps = 0;
  for (; steps < 32 && (remainder.top != 0 || remainder.low != 0); ++steps) {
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
  quotient = shiftLeft(quotient, 32 - steps);
  int exponent = a.exponent - b.exponent + divisorShift;
  return makeValue(productSign(a, b), exponent, quotient).normalize();
}

int integer(SIDI const& value) {
  if (value.sign == 0) return 0;
  if (value.exponent >= 9) {
    cblException |= cblValueTooLarge;
    return 0;
  }
  int result = 0;
  for (int i = 0; i <= value.exponent; ++i) result = result * 10 + value.mantissa.getDigit(i);
  return value.sign < 0 ? -result : result;
}

// Through the digits as text, so the C library rounds to the nearest
// double. The text has no decimal point, so no locale can misread it.
double real(SIDI const& value) {
  if (value.sign == 0) return 0.0;
  char text[48];
  int length = 0;
  for (int i = 0; i < 32; ++i) text[length++] = char('0' + value.mantissa.getDigit(i));
  text[length++] = 'E';
  int exponent = value.exponent - 31;
  if (exponent < 0) {
    text[length++] = '-';
    exponent = -exponent;
  }
  char reversed[12];
  int count = 0;
  do {
    reversed[count++] = char('0' + exponent % 10);
    exponent /= 10;
  } while (exponent != 0);
  while (count > 0) text[length++] = reversed[--count];
  text[length] = '\0';
  double magnitude = std::strtod(text, nullptr);
  return value.sign < 0 ? -magnitude : magnitude;
}

std::ostream& operator<<(std::ostream& out, SIDI const& value) {
  out << (value.sign < 0 ? '-' : '+');
  std::ios_base::fmtflags flags = out.flags();
  out << std::dec << value.exponent;
  out.flags(flags);
  return out << ", " << value.mantissa;
}
