// Decimal digit arithmetic on a mantissa held as one 128-bit integer.
//
// Internal to the core: BCD's members and the SIDI operators share these
// inline helpers so that hot loops stay in registers. Generated code
// never sees this header.
#ifndef BCD128_H
#define BCD128_H

#include "bcd.h"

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

}  // namespace bcd128

#endif
