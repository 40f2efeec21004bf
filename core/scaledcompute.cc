#include "scaledcompute.h"

#include <cstdint>

#include "bcd128.h"
#include "fieldlayout.h"

using namespace bcd128;

namespace {

// 10^0 to 10^38, all that 128 bits hold.
struct PowersOfTen {
  CobWide power[39];
  constexpr PowersOfTen() : power() {
    power[0] = 1;
    for (int i = 1; i <= 38; ++i) power[i] = power[i - 1] * 10;
  }
};
constexpr PowersOfTen kTen;

// The first d of the 32 digits, d from 1 to 19, as one integer.
uint64_t narrowMagnitude(BCD const& digits, int d) {
  if (d <= 16) return binaryFromSixteenDigits(digits.high >> (4 * (16 - d)));
  return binaryFromDigits(join(digits) >> (4 * (32 - d)));
}

template <typename Field>
CobWide valueOf(Field const* field, int word) {
  unsigned int w = static_cast<unsigned int>(word);
  BCD digits;
  int sign = loadDigits(field, w, digits);
  int d = digitsFromFlag(w);
  CobWide magnitude;
  if (d <= 16) {
    magnitude = static_cast<CobWide>(narrowMagnitude(digits, d));
  } else {
    u128 aligned = join(digits) >> (4 * (32 - d));
    magnitude = CobWide(binaryFromSixteenDigits(uint64_t(aligned >> 64))) * CobWide(kTenToThe16) +
                binaryFromSixteenDigits(uint64_t(aligned));
  }
  return sign < 0 ? -magnitude : magnitude;
}

template <typename Field>
long long narrowValueOf(Field const* field, int word) {
  unsigned int w = static_cast<unsigned int>(word);
  BCD digits;
  int sign = loadDigits(field, w, digits);
  long long magnitude = static_cast<long long>(narrowMagnitude(digits, digitsFromFlag(w)));
  return sign < 0 ? -magnitude : magnitude;
}

// The store of the magnitude high x 10^16 + low, both below 10^16, into
// the target's digits; a field whose digits are all zero holds a
// positive zero.
template <typename Target>
void storeGroups(Target* target, unsigned int word, uint64_t high, uint64_t low, bool negative) {
  int d = digitsFromFlag(word);
  u128 digits = digitsFromSixteenDigitGroups(high, low);
  storeDigits(target, word, split(digits << (4 * (32 - d))), negative && (high | low) != 0);
}

// The store of a value in units of the target's last digit.
template <typename Target>
void storeUnits(Target* target, unsigned int word, CobWide units, int keep) {
  if (cblException != 0) return;
  int d = digitsFromFlag(word);
  unsigned __int128 magnitude = units < 0 ? 0 - static_cast<unsigned __int128>(units)
                                          : static_cast<unsigned __int128>(units);
  unsigned __int128 limit = static_cast<unsigned __int128>(kTen.power[d]);
  if (magnitude >= limit) {
    cblException |= cblValueTooLarge;
    if (keep) return;
    magnitude %= limit;
  }
  // Most values have at most 16 digits: no 128-bit division for them.
  uint64_t low = static_cast<uint64_t>(magnitude);
  uint64_t high = magnitude < kTenToThe16 ? 0 : divideWide(magnitude, kTenToThe16, low);
  storeGroups(target, word, high, low, units < 0);
}

// The same in 64 bits: every magnitude is below 10^20, and a target of
// 20 digits or more holds all of them.
template <typename Target>
void storeUnits(Target* target, unsigned int word, long long units, int keep) {
  if (cblException != 0) return;
  int d = digitsFromFlag(word);
  uint64_t magnitude = units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
  if (d < 20) {
    uint64_t limit = static_cast<uint64_t>(kTen.power[d]);
    if (magnitude >= limit) {
      cblException |= cblValueTooLarge;
      if (keep) return;
      magnitude %= limit;
    }
  }
  storeGroups(target, word, magnitude / kTenToThe16, magnitude % kTenToThe16, units < 0);
}

// value x 10^-scale in the target's units, in the integer type of the
// value (CobWide or long long, which holds 10^18).
template <typename Target, typename Integer>
void storeLinedUp(Target* target, int word, Integer value, int scale, int keep) {
  unsigned int w = static_cast<unsigned int>(word);
  int shift = decimalsFromFlag(w) - scale;
  if (shift >= 0) return storeUnits(target, w, value * static_cast<Integer>(kTen.power[shift]), keep);
  Integer divisor = static_cast<Integer>(kTen.power[-shift]);
  Integer units = value / divisor;
  // ROUNDED: half up, away from zero, on the first dropped digit and
  // those after it (the divisor is even).
  if ((w & cobRounded) != 0) {
    Integer rest = value % divisor;
    if ((rest < 0 ? -rest : rest) >= divisor / 2) units += value < 0 ? -1 : 1;
  }
  storeUnits(target, w, units, keep);
}

// Two 64-bit operands divide in one machine instruction.
CobWide quotientOf(CobWide dividend, CobWide divisor) {
  const CobWide narrowest = INT64_MIN, widest = INT64_MAX;
  bool narrow = dividend >= narrowest && dividend <= widest && divisor >= narrowest && divisor <= widest &&
                !(dividend == narrowest && divisor == -1);
  return narrow ? static_cast<CobWide>(static_cast<int64_t>(dividend) / static_cast<int64_t>(divisor))
                : dividend / divisor;
}

// The operands of the 64-bit form have at most 18 digits: no quotient
// overflows.
long long quotientOf(long long dividend, long long divisor) { return dividend / divisor; }

template <typename Target, typename Integer>
void storeDivided(Target* target, int word, Integer dividend, Integer divisor, int keep) {
  if (divisor == 0) {
    cblException |= cblDivisionByZero;
    return;
  }
  storeUnits(target, static_cast<unsigned int>(word), quotientOf(dividend, divisor), keep);
}

}  // namespace

CobWide scaledValue(CobZchar const* field, int word) { return valueOf(field, word); }
CobWide scaledValue(CobPchar const* field, int word) { return valueOf(field, word); }
long long scaledValue64(CobZchar const* field, int word) { return narrowValueOf(field, word); }
long long scaledValue64(CobPchar const* field, int word) { return narrowValueOf(field, word); }

template <typename Target>
void storeScaled(Target* target, int word, CobWide value, int scale, int keep) {
  storeLinedUp(target, word, value, scale, keep);
}

template <typename Target>
void storeScaled(Target* target, int word, long long value, int scale, int keep) {
  storeLinedUp(target, word, value, scale, keep);
}

template <typename Target>
void storeQuotient(Target* target, int word, CobWide dividend, CobWide divisor, int keep) {
  storeDivided(target, word, dividend, divisor, keep);
}

template <typename Target>
void storeQuotient(Target* target, int word, long long dividend, long long divisor, int keep) {
  storeDivided(target, word, dividend, divisor, keep);
}

template void storeScaled(CobZchar*, int, CobWide, int, int);
template void storeScaled(CobPchar*, int, CobWide, int, int);
template void storeScaled(CobZchar*, int, long long, int, int);
template void storeScaled(CobPchar*, int, long long, int, int);
template void storeQuotient(CobZchar*, int, CobWide, CobWide, int);
template void storeQuotient(CobPchar*, int, CobWide, CobWide, int);
template void storeQuotient(CobZchar*, int, long long, long long, int);
template void storeQuotient(CobPchar*, int, long long, long long, int);
