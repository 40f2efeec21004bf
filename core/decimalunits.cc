#include "decimalunits.h"

#include <cstring>

#include "displaycompare.h"
#include "fieldlayout.h"

namespace {

// Digits 0 to count-1 of a BCD (count from 1 to 18) as one integer.
uint64_t leadingDigits(BCD const& digits, int count) {
  if (count <= 16) return binaryOfSixteenDigits(digits.high >> (4 * (16 - count)));
  uint64_t low = binaryOfSixteenDigits(digits.low >> (4 * (32 - count)));
  return binaryOfSixteenDigits(digits.high) * (count == 17 ? 10 : 100) + low;
}

// The general reading: the digits through the decimal core's loader.
template <typename Field>
long long unitsThroughDigits(Field const* field, unsigned int word) {
  BCD digits;
  int sign = loadDigits(field, word, digits);
  long long magnitude = static_cast<long long>(leadingDigits(digits, digitsFromFlag(word)));
  return sign < 0 ? -magnitude : magnitude;
}

// 1 to 8 bytes as a big-endian integer, the first byte most significant,
// zeros in front. Every read stays within the count.
uint64_t loadBigEndian(unsigned char const* bytes, int count) {
  if (count >= 4) {
    uint32_t first, last;
    std::memcpy(&first, bytes, 4);
    std::memcpy(&last, bytes + count - 4, 4);
    return uint64_t(__builtin_bswap32(first)) << (8 * (count - 4)) | __builtin_bswap32(last);
  }
  uint64_t x = 0;
  for (int i = 0; i < count; ++i) x = x << 8 | bytes[i];
  return x;
}

// Eight bytes that each hold a digit 0 to 9, the first in the top byte,
// as one integer.
uint64_t binaryOfEightDigitBytes(uint64_t x) {
  x = (x >> 8 & 0x00FF00FF00FF00FFULL) * 10 + (x & 0x00FF00FF00FF00FFULL);
  x = (x >> 16 & 0x0000FFFF0000FFFFULL) * 100 + (x & 0x0000FFFF0000FFFFULL);
  return (x >> 32) * 10000 + (x & 0xFFFFFFFFULL);
}

// The digits of up to eight zoned characters as the decimal core reads a
// character that is no overpunch: its low four bits when they are 0 to 9,
// else 0.
uint64_t plainDigitBytes(uint64_t characters) {
  uint64_t x = characters & 0x0F0F0F0F0F0F0F0FULL;
  uint64_t above9 = ((x + 0x0606060606060606ULL) & 0x1010101010101010ULL) >> 4;
  return x & ~(above9 * 0x0F);
}

// The common zoned item: 1 to 16 digits, any sign overpunched on the
// last one. The last character reads through the overpunch table, as
// the decimal core reads it whether or not the item is signed. Expanded
// in place: a call here would cost every comparison one more.
__attribute__((always_inline)) inline long long shortZonedUnits(unsigned char const* characters,
                                                                int count) {
  bool negative = false;
  int last = overpunchDigit(characters[count - 1], negative);
  uint64_t magnitude;
  if (count <= 8) {
    uint64_t x = plainDigitBytes(loadBigEndian(characters, count));
    magnitude = binaryOfEightDigitBytes((x & ~0xFFULL) | static_cast<uint64_t>(last));
  } else {
    uint64_t front = plainDigitBytes(loadBigEndian(characters, count - 8));
    uint64_t back = plainDigitBytes(loadBigEndian(characters + count - 8, 8));
    magnitude = binaryOfEightDigitBytes(front) * 100000000ULL +
                binaryOfEightDigitBytes((back & ~0xFFULL) | static_cast<uint64_t>(last));
  }
  long long value = static_cast<long long>(magnitude);
  return negative ? -value : value;
}

// A packed item of 1 to 15 digits, in at most eight bytes: the halves
// above 9 read as 0, a padding half in front is never read, and the sign
// halves 0xB and 0xD are negative.
long long shortPackedUnits(unsigned char const* bytes, int count) {
  int size = packedSize(count);
  uint64_t halves = loadBigEndian(bytes, size);
  int sign = static_cast<int>(halves & 0xF);
  uint64_t digits = halves >> 4;
  if (count < 16) digits &= ~0ULL >> (64 - 4 * count);
  uint64_t bad = (digits >> 3) & ((digits >> 2) | (digits >> 1)) & 0x1111111111111111ULL;
  digits &= ~(bad * 0xF);
  long long value = static_cast<long long>(binaryOfSixteenDigits(digits));
  return sign == 0xB || sign == 0xD ? -value : value;
}

// decimalUnits of a zoned item, expanded into both of its callers here so
// that a comparison pays one call, not two.
__attribute__((always_inline)) inline long long zonedUnits(CobZchar const* field, int word) {
  unsigned int w = static_cast<unsigned int>(word);
  int count = digitsFromFlag(w);
  if (count <= 16 && (w & (cobSignSeparate | cobSignLeading)) == 0)
    return shortZonedUnits(reinterpret_cast<unsigned char const*>(field), count);
  return unitsThroughDigits(field, w);
}

}  // namespace

long long decimalUnits(CobZchar const* field, int word) { return zonedUnits(field, word); }

long long decimalUnits(CobPchar const* field, int word) {
  unsigned int w = static_cast<unsigned int>(word);
  int count = digitsFromFlag(w);
  if (count <= 15) return shortPackedUnits(reinterpret_cast<unsigned char const*>(field), count);
  return unitsThroughDigits(field, w);
}

long long comparedUnits(CobZchar const* field, int word, long long factor) {
  long long units = zonedUnits(field, word);
  if (__builtin_expect(units == 0, 0) && !beginsWithDigit(field)) return fillUnits(field, word);
  return units * factor;
}
