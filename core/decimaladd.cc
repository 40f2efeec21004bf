#include "decimaladd.h"

#include "bcd128.h"
#include "fieldlayout.h"
#include "sidi.h"

using namespace bcd128;

namespace {

// Both operands and their sum lined up on the target's last digit fit
// the 32 digits of a u128.
constexpr int kMostDigits = 31;

// A value in units of the target's last digit: its digits right-aligned
// in a u128, and its sign.
struct Units {
  u128 digits;
  bool negative;
};

// The item's digits moved up by shift places; 1 to 31 digits.
template <typename Field>
Units unitsOf(Field const* field, unsigned int word, int shift) {
  BCD digits;
  int sign = loadDigits(field, word, digits);
  return Units{join(digits) >> (4 * (32 - digitsFromFlag(word) - shift)), sign < 0};
}

Units unitsOf(long long units) {
  unsigned long long magnitude =
      units < 0 ? 0 - static_cast<unsigned long long>(units) : static_cast<unsigned long long>(units);
  u128 digits = magnitude < kTenToThe8    ? u128(eightDigitsFromBinary(uint32_t(magnitude)))
                : magnitude < kTenToThe16 ? digitsFromSixteenDigitGroups(0, magnitude)
                                          : digitsFromBinary(magnitude);
  return Units{digits, units < 0};
}

// The exact sum of two values of at most 31 digits, in decimal digits.
Units sum(Units a, Units b) {
  int flag;
  if (a.negative == b.negative) return Units{add(a.digits, b.digits, flag), a.negative};
  if (a.digits >= b.digits) return Units{subtract(a.digits, b.digits, flag), a.negative};
  return Units{subtract(b.digits, a.digits, flag), b.negative};
}

// The target's digit count when it takes the digit form, else 0.
int digitFormDigits(unsigned int word) {
  int d = digitsFromFlag(word);
  return d >= 1 && d <= kMostDigits && decimalsFromFlag(word) >= 0 ? d : 0;
}

// The places that line the source's digits up with the target's, or -1
// when the pair takes the decimal form.
int sourceShift(unsigned int targetWord, unsigned int sourceWord) {
  int d = digitsFromFlag(sourceWord);
  int sourceDecimals = decimalsFromFlag(sourceWord);
  int shift = decimalsFromFlag(targetWord) - sourceDecimals;
  if (digitFormDigits(targetWord) == 0 || d < 1 || sourceDecimals < 0 || shift < 0 ||
      d + shift > kMostDigits)
    return -1;
  return shift;
}

template <typename Target>
void storeUnits(Target* target, unsigned int word, Units value, int keep) {
  if (cblException != 0) return;
  int d = digitsFromFlag(word);
  u128 kept = value.digits & ~(~u128(0) << (4 * d));
  if (kept != value.digits) {
    cblException |= cblValueTooLarge;
    if (keep) return;
  }
  // A field whose digits are all zero holds a positive zero.
  storeDigits(target, word, split(kept << (4 * (32 - d))), value.negative && kept != 0);
}

// The decimal form of target = target + or - source.
template <typename Target, typename Source>
void decimalForm(Target* target, int targetWord, Source const* source, int sourceWord,
                 bool subtract, int keep) {
  SIDI result = subtract ? SIDI(target, targetWord) - SIDI(source, sourceWord)
                         : SIDI(target, targetWord) + SIDI(source, sourceWord);
  result.move(target, targetWord, keep);
}

template <typename Target, typename Source>
void addOrSubtract(Target* target, int targetWord, Source const* source, int sourceWord,
                   bool subtract, int keep) {
  unsigned int tw = static_cast<unsigned int>(targetWord);
  unsigned int sw = static_cast<unsigned int>(sourceWord);
  int shift = sourceShift(tw, sw);
  if (shift < 0) return decimalForm(target, targetWord, source, sourceWord, subtract, keep);
  Units addend = unitsOf(source, sw, shift);
  addend.negative ^= subtract;
  storeUnits(target, tw, sum(unitsOf(target, tw, 0), addend), keep);
}

}  // namespace

template <typename Target, typename Source>
void decimalAdd(Target* target, int targetWord, Source const* source, int sourceWord, int keep) {
  addOrSubtract(target, targetWord, source, sourceWord, false, keep);
}

template <typename Target, typename Source>
void decimalSubtract(Target* target, int targetWord, Source const* source, int sourceWord,
                     int keep) {
  addOrSubtract(target, targetWord, source, sourceWord, true, keep);
}

template <typename Target>
void decimalAdd(Target* target, int targetWord, long long units, int keep) {
  unsigned int tw = static_cast<unsigned int>(targetWord);
  // Any long long has at most 19 digits.
  if (digitFormDigits(tw) != 0) {
    storeUnits(target, tw, sum(unitsOf(target, tw, 0), unitsOf(units)), keep);
    return;
  }
  SIDI addend(units);
  if (addend.sign != 0) {
    addend.exponent -= decimalsFromFlag(tw);
    addend.normalize();
  }
  (SIDI(target, targetWord) + addend).move(target, targetWord, keep);
}

template void decimalAdd(CobZchar*, int, CobZchar const*, int, int);
template void decimalAdd(CobZchar*, int, CobPchar const*, int, int);
template void decimalAdd(CobPchar*, int, CobZchar const*, int, int);
template void decimalAdd(CobPchar*, int, CobPchar const*, int, int);
template void decimalSubtract(CobZchar*, int, CobZchar const*, int, int);
template void decimalSubtract(CobZchar*, int, CobPchar const*, int, int);
template void decimalSubtract(CobPchar*, int, CobZchar const*, int, int);
template void decimalSubtract(CobPchar*, int, CobPchar const*, int, int);
template void decimalAdd(CobZchar*, int, long long, int);
template void decimalAdd(CobPchar*, int, long long, int);
