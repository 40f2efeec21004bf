// The values of packed and zoned items of up to 18 digits as whole
// numbers, for comparisons that need no decimal numbers.
//
// An item's units are its digits read as one integer: its value times 10
// to its decimals. Items of one scale compare as their units do; items
// of different scales once the units of the one with fewer decimals are
// multiplied up. The digits are read as the decimal form reads them
// (loadZoned, loadPacked), so a byte that is no digit, an overpunched
// last digit of an unsigned item and a negative zero give the value the
// decimal form gives.
#ifndef DECIMALUNITS_H
#define DECIMALUNITS_H

#include <cstdint>

#include "fieldtypes.h"

// The units of an item whose word has 1 to 18 digits; negative for a
// negative item, 0 for a zero of either sign.
long long decimalUnits(CobZchar const* field, int word);
long long decimalUnits(CobPchar const* field, int word);

// Sixteen BCD digits, the first in the top half-byte, as one integer.
inline uint64_t binaryOfSixteenDigits(uint64_t x) {
  x = (x >> 4 & 0x0F0F0F0F0F0F0F0FULL) * 10 + (x & 0x0F0F0F0F0F0F0F0FULL);
  x = (x >> 8 & 0x00FF00FF00FF00FFULL) * 100 + (x & 0x00FF00FF00FF00FFULL);
  x = (x >> 16 & 0x0000FFFF0000FFFFULL) * 10000 + (x & 0x0000FFFF0000FFFFULL);
  return (x >> 32) * 100000000ULL + (x & 0xFFFFFFFFULL);
}

#endif
