#include "sidi.h"

#include <cstdlib>
#include <ostream>

#include "bcd128.h"
#include "sidi_muldiv.h"

using namespace bcd128;

int cblException = 0;

using sidiParts::makeValue;
using sidiParts::productSign;

namespace {

constexpr int kMaxExponent = 99;

// The most digits whose every value fits 64 bits.
constexpr int kBinaryDigits = 19;

// Digits 0 to count-1 of a mantissa as one integer; count from 1 to 19.
uint64_t firstDigitsInBinary(u128 mantissa, int count) {
  return binaryFromDigits(mantissa >> (4 * (32 - count)));
}

// Digits 0 to count-1 of a mantissa (count from 1 to 19) as integers of
// eight digits each, the last eight digits in `low`.
struct Limbs {
  uint64_t low, middle, high;
};

Limbs firstDigitsInLimbs(u128 mantissa, int count) {
  u128 digits = mantissa >> (4 * (32 - count));
  uint64_t lowHalves = eightDigitHalvesFromSixteen(uint64_t(digits));
  unsigned highDigits = unsigned(digits >> 64);  // at most three
  return Limbs{lowHalves & 0xFFFFFFFFULL, lowHalves >> 32,
               (highDigits >> 8) * 100 + (highDigits >> 4 & 0xF) * 10 + (highDigits & 0xF)};
}

// Digits from digit 0 to the last non-zero one, when digit 0 is non-zero
// and there are at most 19 of them; otherwise 0.
int binaryDigitCount(u128 mantissa) {
  if (topDigit(mantissa) == 0) return 0;
  int count = 32 - trailingZeroDigits(mantissa);
  return count <= kBinaryDigits ? count : 0;
}

// Two mantissas and their significant digit counts, when the binary
// forms take them.
struct BinaryOperands {
  u128 ma, mb;
  int na, nb;
};

inline bool takeBinary(SIDI const& a, SIDI const& b, BinaryOperands& operands) {
  if (a.sign == 0 || b.sign == 0) return false;
  operands.ma = join(a.mantissa);
  operands.mb = join(b.mantissa);
  operands.na = binaryDigitCount(operands.ma);
  operands.nb = binaryDigitCount(operands.mb);
  return operands.na != 0 && operands.nb != 0;
}

// The normal value of a non-zero mantissa: its leading zeros shift out
// before the exponent is held within -99 to 99.
SIDI normalValue(int sign, int exponent, u128 mantissa) {
  int shift = leadingZeroDigits(mantissa);
  exponent -= shift;
  if (exponent > kMaxExponent) {
    exponent = kMaxExponent;
    cblException |= cblExponentOverflow;
  } else if (exponent < -kMaxExponent) {
    exponent = -kMaxExponent;
    cblException |= cblExponentUnderflow;
  }
  return makeValue(sign, exponent, mantissa << (4 * shift));
}

}  // namespace

SIDI& SIDI::normalize() {
  *this = sign == 0 || mantissa.isZero() ? SIDI() : normalValue(sign, exponent, join(mantissa));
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

// The larger operand less the smaller one's digits that the larger's 32
// positions hold, less what the smaller lost past them: with its lost
// digits non-zero, the difference is one less in the last position, and
// its next digit (the one a leading zero makes room for) is 10 - g, or
// 9 - g when digits non-zero follow g, the first lost digit. So a
// difference of up to 32 digits is exact, and a longer one is cut
// toward zero.
SIDI operator-(SIDI const& a, SIDI const& b) {
  if (b.sign == 0) return a;
  if (a.sign == 0) return -b;
  if (a.sign != b.sign) return a + -b;

  int shift = a.exponent - b.exponent;
  if (shift == 0) {
    u128 ma = join(a.mantissa), mb = join(b.mantissa);
    if (ma == mb) return SIDI();
    int noBorrow;
    SIDI result = ma > mb ? makeValue(a.sign, a.exponent, subtract(ma, mb, noBorrow))
                          : makeValue(-a.sign, a.exponent, subtract(mb, ma, noBorrow));
    return result.normalize();
  }
  // Different exponents: the one with the larger is the larger value.
  SIDI const& larger = shift > 0 ? a : b;
  SIDI const& smaller = shift > 0 ? b : a;
  const int sign = shift > 0 ? a.sign : -a.sign;
  const int places = shift > 0 ? shift : -shift;
  u128 ms = join(smaller.mantissa);
  u128 lost = places >= 32 ? ms : ms & ((u128(1) << (4 * places)) - 1);
  int noBorrow;
  u128 difference = subtract(join(larger.mantissa), shiftRight(ms, places), noBorrow);
  if (lost == 0) return makeValue(sign, larger.exponent, difference).normalize();

  difference = subtract(difference, 1, noBorrow);
  int firstLost = places > 32 ? 0 : int(lost >> (4 * (places - 1))) & 0xF;
  bool moreLost = places > 32 || (lost & ((u128(1) << (4 * (places - 1))) - 1)) != 0;
  int next = moreLost ? 9 - firstLost : 10 - firstLost;
  int exponent = larger.exponent;
  if (topDigit(difference) == 0) {
    difference = difference << 4 | u128(next);
    --exponent;
  }
  return makeValue(sign, exponent, difference).normalize();
}

// The long form writes the product of a's na and b's nb significant
// digits in na + nb columns and keeps 32 from the first non-zero one
// (column 0 or 1). The binary forms
// multiply the digits as integers of eight digits, so that every partial
// sum fits 64 bits and the product's digits come out eight at a time.

namespace {

// The common case of at most 16 digits each: the first halves hold all
// the digits, and their product has exactly 32 columns.
bool sixteenDigitOperands(SIDI const& a, SIDI const& b) {
  return a.mantissa.low == 0 && b.mantissa.low == 0 && a.sign != 0 && b.sign != 0 &&
         a.mantissa.high >> 60 != 0 && b.mantissa.high >> 60 != 0;
}

u128 sixteenDigitProduct(uint64_t digitsA, uint64_t digitsB) {
  uint64_t x = eightDigitHalvesFromSixteen(digitsA), y = eightDigitHalvesFromSixteen(digitsB);
  uint64_t x1 = x >> 32, x0 = x & 0xFFFFFFFFULL, y1 = y >> 32, y0 = y & 0xFFFFFFFFULL;
  uint64_t c0 = x0 * y0;
  uint64_t c1 = x0 * y1 + x1 * y0 + c0 / kTenToThe8;
  uint64_t c2 = x1 * y1 + c1 / kTenToThe8;
  return digitsFromEightDigitGroups(c2 / kTenToThe8, c2 % kTenToThe8, c1 % kTenToThe8,
                                    c0 % kTenToThe8);
}

constexpr uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// Up to 19 digits each. Widening a's digits (zeros added at the end) to
// max(na, 13) and b's to the rest of 32 gives exactly 32 columns of the
// same digits when na + nb <= 32, and both widths stay within 19. Longer
// products keep 32 columns from the first non-zero one and drop the rest;
// skipped tells whether column 0 was zero and left out.
u128 widenedProduct(BinaryOperands const& operands, int& skipped) {
  auto [ma, mb, na, nb] = operands;
  int widthA = na, widthB = nb;
  if (na + nb <= 32) {
    widthA = na > 32 - kBinaryDigits ? na : 32 - kBinaryDigits;
    widthB = 32 - widthA;
  }
  Limbs x = firstDigitsInLimbs(ma, widthA), y = firstDigitsInLimbs(mb, widthB);
  uint64_t columns[5] = {x.low * y.low,
                         x.low * y.middle + x.middle * y.low,
                         x.low * y.high + x.middle * y.middle + x.high * y.low,
                         x.middle * y.high + x.high * y.middle,
                         x.high * y.high};
  for (int k = 0; k < 4; ++k) {
    columns[k + 1] += columns[k] / kTenToThe8;
    columns[k] %= kTenToThe8;
  }
  u128 digits = digitsFromEightDigitGroups(columns[3], columns[2], columns[1], columns[0]);
  // The columns above the last 32 are columns[4]'s; column 0 among them
  // is zero when it is below 10^(dropped - 1).
  int dropped = widthA + widthB - 32;
  skipped = dropped > 0 && columns[4] < kPowersOfTen[dropped - 1] ? 1 : 0;
  dropped -= skipped;
  if (dropped > 0)
    digits = digits >> (4 * dropped) |
             u128(eightDigitsFromBinary(uint32_t(columns[4]))) << (128 - 4 * dropped);
  return digits;
}

}  // namespace

// Inlined into the operator, so that the product is written once, in
// the place the caller receives it.
__attribute__((always_inline)) inline bool productInBinary(SIDI const& a, SIDI const& b,
                                                           SIDI& product) {
  u128 digits;
  int skipped = 0;
  if (sixteenDigitOperands(a, b)) {
    digits = sixteenDigitProduct(a.mantissa.high, b.mantissa.high);
  } else {
    BinaryOperands operands;
    if (!takeBinary(a, b, operands)) return false;
    digits = widenedProduct(operands, skipped);
  }
  product = normalValue(productSign(a, b), a.exponent + b.exponent + 1 - skipped, digits);
  return true;
}

// The long form yields the 32 digits of floor(ma x 10^31 / mb), ma and mb
// being the mantissas as integers, or of floor(ma x 10^32 / mb) with the
// exponent one lower when ma < mb, so that 32 significant digits stand.
// Cut to their first n digits, n the larger significant digit count,
// both keep their ratio: the quotient below 10^16 gives the first 16
// digits through one division of 128 by 64 bits, and the remainder the
// last 16 through another.
__attribute__((always_inline)) inline bool quotientInBinary(SIDI const& a, SIDI const& b,
                                                            SIDI& quotient) {
  BinaryOperands operands;
  if (!takeBinary(a, b, operands)) return false;
  auto [ma, mb, na, nb] = operands;
  int width = na > nb ? na : nb;
  uint64_t x = firstDigitsInBinary(ma, width), y = firstDigitsInBinary(mb, width);
  const int leadingZero = x < y ? 1 : 0;
  uint64_t remainder;
  uint64_t first = divideWide(u128(x) * (leadingZero ? kTenToThe16 : kTenToThe16 / 10), y, remainder);
  uint64_t second = divideWide(u128(remainder) * kTenToThe16, y, remainder);
  quotient = normalValue(productSign(a, b), a.exponent - b.exponent - leadingZero,
                         digitsFromSixteenDigitGroups(first, second));
  return true;
}

bool binaryProduct(SIDI const& a, SIDI const& b, SIDI& product) {
  return productInBinary(a, b, product);
}

bool binaryQuotient(SIDI const& a, SIDI const& b, SIDI& quotient) {
  return quotientInBinary(a, b, quotient);
}

SIDI operator*(SIDI const& a, SIDI const& b) {
  SIDI product;
  if (productInBinary(a, b, product)) return product;
  return longProduct(a, b);
}

// A zero divisor takes the long form, which sets its bit.
SIDI operator/(SIDI const& a, SIDI const& b) {
  SIDI quotient;
  if (quotientInBinary(a, b, quotient)) return quotient;
  return longQuotient(a, b);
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

long long timesCount(SIDI const& value) {
  // 19 digits fit an unsigned long long; more are past the largest count.
  if (value.sign <= 0) return 0;
  if (value.exponent >= 19) return timesCount(~0ULL);
  unsigned long long count = 0;
  for (int i = 0; i <= value.exponent; ++i) count = count * 10 + value.mantissa.getDigit(i);
  return timesCount(count);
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
