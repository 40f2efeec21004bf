// How comparisons read a numeric DISPLAY item that holds no number.
//
// Programs compare items filled with HIGH-VALUES, LOW-VALUES or spaces:
// a balance-line update sets the record of a file at its end to
// HIGH-VALUES and goes on comparing its numeric key with the other
// file's. Every comparison reads such an item alike, against every kind
// of operand: filled with X"FF" it is above every number, filled with
// X"00" below every number, filled with spaces below every number and
// above LOW-VALUES; two items of one fill are equal. These are the
// orders of the bytes themselves, so a comparison of an unsigned item's
// characters with the digits of a constant needs no test of its own.
//
// Any other content compares as the decimal form reads it. Arithmetic
// reads every content that way, a fill as zero.
#ifndef DISPLAYCOMPARE_H
#define DISPLAYCOMPARE_H

#include <climits>

#include "decimalunits.h"
#include "fieldtypes.h"
#include "sidi.h"

enum DisplayFill { displayHoldsNumber, displayLowValues, displaySpaces, displayHighValues };

// The fill that every character of the item holds, its separate sign
// included; displayHoldsNumber for any other content.
DisplayFill displayFill(CobZchar const* field, int word);

// The cheap test before displayFill: a digit in the first character,
// which no fill has and nearly every number has.
inline bool beginsWithDigit(CobZchar const* field) {
  return static_cast<unsigned char>(field[0] - '0') <= 9;
}

// The units of the fills, beyond those of every item of up to 18 digits.
constexpr long long lowValuesUnits = LLONG_MIN;
constexpr long long spacesUnits = LLONG_MIN + 1;
constexpr long long highValuesUnits = LLONG_MAX;

// The units of the item's fill, or 0 when it holds none.
long long fillUnits(CobZchar const* field, int word);

// The units a comparison reads (decimalUnits) times factor, which brings
// an item with fewer decimals to the other operand's scale; a fill gives
// its units, unscaled. decimalUnits reads every fill as zero, so a number
// other than zero pays one test of its units, and a zero one more.
// Defined beside decimalUnits, whose zoned reading it takes in, rather
// than inline: a comparison costs the same single call either way, and
// every inline copy of the fill test made g++ noticeably slower on large
// programs.
long long comparedUnits(CobZchar const* field, int word, long long factor = 1);

// The units of a binary item of 19 digits compared with those of a
// DISPLAY item, held within 18 digits so that they never reach a fill's:
// the order against every number of 18 digits stays.
inline long long clampedUnits(long long units) {
  constexpr long long bound = 1000000000000000000LL;
  return units > bound ? bound : units < -bound ? -bound : units;
}

// The value the decimal comparison reads: the decimal form's, or for a
// fill a value beyond every normal one (exponent above 99), which only
// the comparison operators ever see.
SIDI comparedValue(CobZchar const* field, int word);

// The item as a comparison with text reads it, as if moved to an
// alphanumeric item of its own size: its integer digits as unsigned
// characters in the target of word targetWord, as move0 writes them, and
// with a separate sign a space after the first of them that the item's
// own digit positions hold (digits that scaling positions add lie beyond
// the text). The target holds the digits of targetWord or that text,
// whichever is longer. A fill is repeated over the whole target instead,
// so that the item meets HIGH-VALUES, LOW-VALUES and SPACES as an
// unsigned one does.
void comparedDigits(CobZchar* target, int targetWord, CobZchar const* field, int word);

#endif
