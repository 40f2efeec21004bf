// The byte layouts of packed and zoned decimal items.
//
// The digits of an item travel in a BCD: the item's first digit is BCD
// digit 0, its d-th digit BCD digit d-1. Digits past the 32 a BCD holds
// are written as zeros and dropped when read. The attribute word gives
// the digit count and the sign flags; scaling and size checks belong to
// the callers.
#ifndef FIELDLAYOUT_H
#define FIELDLAYOUT_H

#include "bcd.h"
#include "fieldtypes.h"

// Packed decimal, d digits in (d + 2) / 2 bytes: two digits a byte, high
// half first, an even count padded with a zero half in front, and the
// sign in the low half of the last byte: 0xD negative, 0xC positive or
// zero, 0xF in an unsigned word.
inline int packedSize(int digits) { return (digits + 2) / 2; }
// Half-byte i of the item holds digit i - padding; the last half holds
// the sign.
inline int packedPadding(int digits) { return 2 * packedSize(digits) - 1 - digits; }

// A field of more digits than a BCD holds gets leadingZeros zero digits
// in front of the BCD's.
void storePacked(CobPchar* field, unsigned int word, BCD const& digits, bool negative,
                 int leadingZeros = 0);
// Returns -1 for the sign halves 0xB and 0xD, else 1. A digit half above
// 9 reads as 0.
int loadPacked(CobPchar const* field, unsigned int word, BCD& digits);

// Zoned decimal, d characters '0' to '9'. A separate sign ('+' or '-')
// stands before the digits with the leading flag, else after them. A
// signed item without one overpunches its last digit, or its first with
// the leading flag: '{' and 'A' to 'I' for 0 to 9 when positive, '}' and
// 'J' to 'R' when negative, or 'p' to 'y' with the alternative sign.
struct ZonedLayout {
  int digits;      // the word's digit count
  int firstDigit;  // offset of the first digit character
  int signOffset;  // offset of the separate sign character, or -1
  int overpunch;   // offset of the digit that carries an embedded sign
                   // (in a signed word), or -1 with a separate sign
};

ZonedLayout zonedLayout(unsigned int word);

// An unsigned word stores the magnitude. leadingZeros as for packed.
void storeZoned(CobZchar* field, unsigned int word, BCD const& digits, bool negative,
                int leadingZeros = 0);
// Returns -1 or 1. Reading forgives what storing never writes: the last
// digit of an unsigned item may be overpunched, and a byte that is no
// digit reads as its low four bits when those are 0 to 9, else as 0.
int loadZoned(CobZchar const* field, unsigned int word, BCD& digits);

// Either kind by its field type, for code written once for both.
inline int loadDigits(CobZchar const* field, unsigned int word, BCD& digits) {
  return loadZoned(field, word, digits);
}
inline int loadDigits(CobPchar const* field, unsigned int word, BCD& digits) {
  return loadPacked(field, word, digits);
}
inline void storeDigits(CobZchar* field, unsigned int word, BCD const& digits, bool negative) {
  storeZoned(field, word, digits, negative);
}
inline void storeDigits(CobPchar* field, unsigned int word, BCD const& digits, bool negative) {
  storePacked(field, word, digits, negative);
}

// A byte that should hold a digit: its low four bits when those form one.
constexpr int plainDigit(int c) { return (c & 0xF) <= 9 ? (c & 0xF) : 0; }

// The reading of one byte where an overpunched digit may stand: its
// digit, plus 0x10 when it counts negative.
constexpr int overpunchEntry(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c == '{') return 0;
  if (c >= 'A' && c <= 'I') return c - 'A' + 1;
  if (c == '}') return 0x10;
  if (c >= 'J' && c <= 'R') return 0x10 | (c - 'J' + 1);
  if (c >= 'p' && c <= 'y') return 0x10 | (c - 'p');
  return (c > 'I' ? 0x10 : 0) | plainDigit(c);
}

// Every byte's reading, so that a load looks its sign up at once; in the
// header, so that the readers of zoned items in every file look it up
// without a call.
struct OverpunchTable {
  unsigned char entry[256];
  constexpr OverpunchTable() : entry() {
    for (int c = 0; c < 256; ++c) entry[c] = static_cast<unsigned char>(overpunchEntry(c));
  }
};
inline constexpr OverpunchTable overpunchTable;

// The overpunched character of digit 0-9 and back. A character that is
// no overpunch code reads as a plain byte; above 'I' it counts negative.
unsigned char overpunchChar(int digit, bool negative, bool alternativeSign);
inline int overpunchDigit(unsigned char c, bool& negative) {
  int entry = overpunchTable.entry[c];
  negative = (entry & 0x10) != 0;
  return entry & 0xF;
}

#endif
