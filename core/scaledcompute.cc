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

template <typename Field>
CobWide valueOf(Field const* field, int word) {
  unsigned int w = static_cast<unsigned int>(word);
  BCD digits;
  int sign = loadDigits(field, w, digits);
  int d = digitsFromFlag(w);
  CobWide magnitude;
  if (d <= 16) {
    magnitude = static_cast<CobWide>(binaryFromSixteenDigits(digits.high >> (4 * (16 - d))));
  } else {
    u128 aligned = join(digits) >> (4 * (32 - d));
    magnitude = CobWide(binaryFromSixteenDigits(uint64_t(aligned >> 64))) * CobWide(kTenToThe16) +
                binaryFromSixteenDigits(uint64_t(aligned));
  }
  return sign < 0 ? -magnitude : magnitude;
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
  u128 digits = digitsFromSixteenDigitGroups(high, low);
  // A field whose digits are all zero holds a positive zero.
  storeDigits(target, word, split(digits << (4 * (32 - d))), units < 0 && magnitude != 0);
}

}  // namespace

CobWide scaledValue(CobZchar const* field, int word) { return valueOf(field, word); }
CobWide scaledValue(CobPchar const* field, int word) { return valueOf(field, word); }

template <typename Target>
void storeScaled(Target* target, int word, CobWide value, int scale, int keep) {
  unsigned int w = static_cast<unsigned int>(word);
  int shift = decimalsFromFlag(w) - scale;
  CobWide units = shift >= 0 ? value * kTen.power[shift] : value / kTen.power[-shift];
  storeUnits(target, w, units, keep);
}

template <typename Target>
void storeQuotient(Target* target, int word, CobWide dividend, CobWide divisor, int keep) {
  if (divisor == 0) {
    cblException |= cblDivisionByZero;
    return;
  }
  // Two 64-bit operands divide in one machine instruction.
  const CobWide narrowest = INT64_MIN, widest = INT64_MAX;
  bool narrow = dividend >= narrowest && dividend <= widest && divisor >= narrowest && divisor <= widest &&
                !(dividend == narrowest && divisor == -1);
  CobWide quotient = narrow ? static_cast<CobWide>(static_cast<int64_t>(dividend) / static_cast<int64_t>(divisor))
                            : dividend / divisor;
  storeUnits(target, static_cast<unsigned int>(word), quotient, keep);
}

template void storeScaled(CobZchar*, int, CobWide, int, int);
template void storeScaled(CobPchar*, int, CobWide, int, int);
template void storeQuotient(CobZchar*, int, CobWide, CobWide, int);
template void storeQuotient(CobPchar*, int, CobWide, CobWide, int);
