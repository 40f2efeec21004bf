#include "decimalunits.h"

#include "fieldlayout.h"

namespace {

// Digits 0 to count-1 of a BCD (count from 1 to 18) as one integer.
uint64_t leadingDigits(BCD const& digits, int count) {
  if (count <= 16) return binaryOfSixteenDigits(digits.high >> (4 * (16 - count)));
  uint64_t low = binaryOfSixteenDigits(digits.low >> (4 * (32 - count)));
  return binaryOfSixteenDigits(digits.high) * (count == 17 ? 10 : 100) + low;
}

template <typename Field>
long long unitsOf(Field const* field, int word) {
  unsigned int w = static_cast<unsigned int>(word);
  BCD digits;
  int sign = loadDigits(field, w, digits);
  long long magnitude = static_cast<long long>(leadingDigits(digits, digitsFromFlag(w)));
  return sign < 0 ? -magnitude : magnitude;
}

}  // namespace

long long decimalUnits(CobZchar const* field, int word) { return unitsOf(field, word); }
long long decimalUnits(CobPchar const* field, int word) { return unitsOf(field, word); }
