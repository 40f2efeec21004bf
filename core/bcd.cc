/*
 * Works on the mantissa as one 128-bit integer: the two halves are joined, changed and split back.
 * Digit i therefore sits 4 * (31 - i) bits up. A carry or digit pushed out at an end is returned,
 * as the object cannot hold it.
 */
#include "bcd.h"

#include <ostream>

#include "bcd128.h"

using namespace bcd128;

int BCD::add(BCD const& other) {
  int carry;
  *this = split(bcd128::add(join(*this), join(other), carry));
  return carry;
}

int BCD::subtract(BCD const& other) {
  int noBorrow;
  *this = split(bcd128::subtract(join(*this), join(other), noBorrow));
  return noBorrow;
}

int BCD::round(int n) {
  if (n >= 32) return 0;
  if (n < 0) {
    *this = BCD();
    return 0;
  }
  // The 5 lands on digit n, the first one dropped. Digits 996 with n = 2 become 001 with carry 1,
  // and truncation then leaves zero, so only the carry holds the result.
  int carry = add(split(u128(5) << (4 * (31 - n))));
  truncate(n);
  return carry;
}

void BCD::truncate(int n) {
  if (n >= 32) return;
  // Zero is a separate case because shifting by all 128 bits is undefined.
  u128 keep = n <= 0 ? 0 : ~u128(0) << (4 * (32 - n));
  *this = split(join(*this) & keep);
}

int BCD::normalizeLeft() {
  u128 v = join(*this);
  if (v == 0) return 0;
  int shift = leadingZeroDigits(v);
  *this = split(v << (4 * shift));
  return shift;
}

int BCD::getDigit(int i) const {
  if (i < 0 || i > 31) return 0;
  return int(join(*this) >> (4 * (31 - i))) & 0xF;
}

int BCD::dShl() {
  u128 v = join(*this);
  *this = split(v << 4);
  return topDigit(v);
}

int BCD::dShr() {
  u128 v = join(*this);
  *this = split(v >> 4);
  return int(v & 0xF);
}

void BCD::shiftDigitIn(int d) {
  *this = split((join(*this) >> 4) | (u128(d & 0xF) << kTopShift));
}

void BCD::dShl(int n) { *this = split(shiftLeft(join(*this), n)); }

void BCD::dShr(int n) { *this = split(shiftRight(join(*this), n)); }

// Counts bits, not digits: a 5 shifted by one becomes 10, no longer a decimal digit.
void BCD::bShl(int n) {
  if (n <= 0) return;
  *this = split(n >= 128 ? 0 : join(*this) << n);
}

void BCD::bShr(int n) {
  if (n <= 0) return;
  *this = split(n >= 128 ? 0 : join(*this) >> n);
}

std::ostream& operator<<(std::ostream& out, BCD const& value) {
  return out << value.high << ", " << value.low;
}
