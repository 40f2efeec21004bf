// Decimal digit arithmetic on a mantissa held as one 128-bit integer.
//
// Internal to the core: BCD's members and the SIDI operators share these
// inline helpers so that hot loops stay in registers. Generated code
// never sees this header.
#ifndef BCD128_H
#define BCD128_H

#include "bcd.h"

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

__extension__ typedef unsigned __int128 u128;

namespace bcd128 {

constexpr u128 spread(uint64_t nibble) {
  return (u128(0x1111111111111111ULL * nibble) << 64) | (0x1111111111111111ULL * nibble);
}

constexpr u128 kOnes = spread(1);    // bit 0 of every digit
constexpr u128 kSixes = spread(6);
constexpr u128 kNines = spread(9);
constexpr int kTopShift = 124;       // bit position of digit 0

inline u128 join(BCD const& b) { return (u128(b.high) << 64) | b.low; }

inline BCD split(u128 v) { return BCD(uint64_t(v >> 64), uint64_t(v)); }

inline int topDigit(u128 v) { return int(v >> kTopShift); }

// Bit 0 of every digit that passed a carry (or borrow) to the digit above.
// `transfers` has a bit set wherever a carry entered a bit, and
// `outOfTop` tells whether the highest digit passed one out.
inline u128 digitsPassingOut(u128 transfers, bool outOfTop) {
  u128 passing = (transfers >> 4) & kOnes;
  if (outOfTop) passing |= u128(1) << kTopShift;
  return passing;
}

// Six in every digit flagged by bit 0; shifts are cheaper than a 128-bit
// multiplication.
inline u128 timesSix(u128 flags) { return (flags << 2) + (flags << 1); }

// a + b in decimal, modulo 10^32. Every digit is biased by 6 first, so a
// binary addition carries out of a digit exactly when the decimal sum
// reaches 10; the digits that passed no carry get their bias back out.
inline u128 add(u128 a, u128 b, int& carry) {
  u128 biased = a + kSixes;
  u128 sum = biased + b;
  bool carryOut = sum < biased;
  u128 noCarry = ~digitsPassingOut(sum ^ biased ^ b, carryOut) & kOnes;
  carry = carryOut;
  return sum - timesSix(noCarry);
}

// a - b in decimal, modulo 10^32. A binary subtraction borrows 16 where
// a decimal one borrows 10: every digit that lent to the one below loses
// the surplus 6. Sets noBorrow when a >= b.
inline u128 subtract(u128 a, u128 b, int& noBorrow) {
  u128 diff = a - b;
  bool borrowOut = a < b;
  u128 lent = digitsPassingOut(a ^ b ^ diff, borrowOut);
  noBorrow = !borrowOut;
  return diff - timesSix(lent);
}

// Number of zero digits before the first non-zero one (32 for zero).
inline int leadingZeroDigits(u128 v) {
  uint64_t high = uint64_t(v >> 64);
  uint64_t low = uint64_t(v);
  if (high != 0) return __builtin_clzll(high) / 4;
  if (low != 0) return 16 + __builtin_clzll(low) / 4;
  return 32;
}

// Shifts by whole digits; 32 or more clears, 0 or less keeps.
inline u128 shiftLeft(u128 v, int digits) {
  if (digits <= 0) return v;
  return digits >= 32 ? 0 : v << (4 * digits);
}

inline u128 shiftRight(u128 v, int digits) {
  if (digits <= 0) return v;
  return digits >= 32 ? 0 : v >> (4 * digits);
}

// Number of zero digits after the last non-zero one (32 for zero).
inline int trailingZeroDigits(u128 v) {
  uint64_t high = uint64_t(v >> 64);
  uint64_t low = uint64_t(v);
  if (low != 0) return __builtin_ctzll(low) / 4;
  if (high != 0) return 16 + __builtin_ctzll(high) / 4;
  return 32;
}

// ---- Between digits and binary integers, a group of digits at a time.

// n / d for a quotient that fits 64 bits, that is (n >> 64) < d. On
// x86-64 one machine division; a 128-bit division by a 64-bit divisor
// costs a library call elsewhere.
inline uint64_t divideWide(u128 n, uint64_t d, uint64_t& remainder) {
#if defined(__x86_64__)
  uint64_t quotient;
  __asm__("divq %[d]"
          : "=a"(quotient), "=d"(remainder)
          : [d] "rm"(d), "a"(uint64_t(n)), "d"(uint64_t(n >> 64)));
  return quotient;
#else
  remainder = uint64_t(n % d);
  return uint64_t(n / d);
#endif
}

constexpr uint64_t kTenToThe8 = 100000000ULL;
constexpr uint64_t kTenToThe16 = 10000000000000000ULL;

// Sixteen digits, one a half-byte, as two integers of eight digits: the
// first eight in the upper 32 bits, the last eight in the lower.
// Neighbouring digits pair up into bytes, bytes into 16-bit and then
// 32-bit halves.
inline uint64_t eightDigitHalvesFromSixteen(uint64_t digits) {
  digits = ((digits >> 4) & 0x0F0F0F0F0F0F0F0FULL) * 10 + (digits & 0x0F0F0F0F0F0F0F0FULL);
  digits = ((digits >> 8) & 0x00FF00FF00FF00FFULL) * 100 + (digits & 0x00FF00FF00FF00FFULL);
  return ((digits >> 16) & 0x0000FFFF0000FFFFULL) * 10000 + (digits & 0x0000FFFF0000FFFFULL);
}

// Sixteen digits as one integer.
inline uint64_t binaryFromSixteenDigits(uint64_t digits) {
  uint64_t halves = eightDigitHalvesFromSixteen(digits);
  return (halves >> 32) * kTenToThe8 + (halves & 0xFFFFFFFFULL);
}

// Right-aligned digits as one integer, modulo 2^64: exact for up to 19
// digits.
inline uint64_t binaryFromDigits(u128 digits) {
  return binaryFromSixteenDigits(uint64_t(digits >> 64)) * kTenToThe16 +
         binaryFromSixteenDigits(uint64_t(digits));
}

// The eight digits of a value below 10^8, the first in the highest
// half-byte. The value splits into two 4-digit halves in 32-bit lanes,
// each half into two 2-digit quarters in 16-bit lanes (the divisions by
// 100 and 10 are multiplications by rounded-up reciprocals, exact in
// that range), and each quarter becomes tens x 16 + units by adding six
// per ten. The quarters' bytes then close up.
inline uint32_t eightDigitsFromBinary(uint32_t value) {
  uint64_t x = uint64_t(value / 10000) << 32 | (value % 10000);
  uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007F0000007FULL;
  x = hundreds << 16 | (x - hundreds * 100);
  uint64_t tens = ((x * 103) >> 10) & 0x000F000F000F000FULL;
  x += tens * 6;
  x = (x | x >> 8) & 0x0000FFFF0000FFFFULL;
  return uint32_t(x | x >> 16);
}

// The 32 digits of four values below 10^8, eight digits each, the first
// value in digits 0 to 7.
inline u128 digitsFromEightDigitGroupsScalar(uint64_t first, uint64_t second, uint64_t third,
                                             uint64_t fourth) {
  return u128(eightDigitsFromBinary(uint32_t(first))) << 96 |
         u128(eightDigitsFromBinary(uint32_t(second))) << 64 |
         u128(eightDigitsFromBinary(uint32_t(third))) << 32 | eightDigitsFromBinary(uint32_t(fourth));
}

#if defined(__SSE2__) && defined(__x86_64__)
// The same steps on all four groups at once in 16-byte vectors. Each
// group splits into quotient and remainder by 10^4 ((x * 0xD1B71759) >>
// 45 is x / 10^4 for every 32-bit x), which pair up into the 16-bit
// lanes of one vector, the last digits lowest; each lane splits by 100
// (the high half of x * 5243, shifted 3 more, is x / 100 below 10^4)
// into two bytes, and each byte gets six per ten (the high half of x *
// 6554 is x / 10 below 100).
inline u128 digitsFromEightDigitGroups(uint64_t first, uint64_t second, uint64_t third,
                                       uint64_t fourth) {
  auto splitBy10000 = [](__m128i groups) {
    __m128i quotients = _mm_srli_epi64(_mm_mul_epu32(groups, _mm_set1_epi32(int(0xD1B71759))), 45);
    __m128i remainders = _mm_sub_epi64(groups, _mm_mul_epu32(quotients, _mm_set1_epi32(10000)));
    return _mm_or_si128(_mm_slli_epi64(quotients, 16), remainders);
  };
  __m128i odd = splitBy10000(_mm_set_epi64x(int64_t(second), int64_t(fourth)));
  __m128i even = splitBy10000(_mm_set_epi64x(int64_t(first), int64_t(third)));
  __m128i fours = _mm_or_si128(odd, _mm_slli_epi64(even, 32));

  __m128i hundreds = _mm_srli_epi16(_mm_mulhi_epu16(fours, _mm_set1_epi16(5243)), 3);
  __m128i pairs = _mm_or_si128(_mm_slli_epi16(hundreds, 8),
                               _mm_sub_epi16(fours, _mm_mullo_epi16(hundreds, _mm_set1_epi16(100))));

  __m128i tenth = _mm_set1_epi16(6554);
  __m128i lowTens = _mm_mulhi_epu16(_mm_and_si128(pairs, _mm_set1_epi16(0xFF)), tenth);
  __m128i highTens = _mm_mulhi_epu16(_mm_srli_epi16(pairs, 8), tenth);
  __m128i tens = _mm_or_si128(lowTens, _mm_slli_epi16(highTens, 8));
  __m128i digits = _mm_add_epi16(pairs, _mm_mullo_epi16(tens, _mm_set1_epi16(6)));

  uint64_t low = uint64_t(_mm_cvtsi128_si64(digits));
  uint64_t high = uint64_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(digits, digits)));
  return u128(high) << 64 | low;
}
#else
inline u128 digitsFromEightDigitGroups(uint64_t first, uint64_t second, uint64_t third,
                                       uint64_t fourth) {
  return digitsFromEightDigitGroupsScalar(first, second, third, fourth);
}
#endif

// The 32 digits of two values below 10^16, the first in digits 0 to 15.
inline u128 digitsFromSixteenDigitGroups(uint64_t first, uint64_t second) {
  return digitsFromEightDigitGroups(first / kTenToThe8, first % kTenToThe8, second / kTenToThe8,
                                    second % kTenToThe8);
}

// The 32 digits of a value below 10^32, right-aligned.
inline u128 digitsFromBinary(u128 value) {
  uint64_t low;
  uint64_t high = divideWide(value, kTenToThe16, low);
  return digitsFromSixteenDigitGroups(high, low);
}

}  // namespace bcd128

#endif
