// Class tests of the runtime header.
#include "trandle.h"

#include "fieldlayout.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

enum CharacterClass : unsigned char { kUpper = 1, kLower = 2, kSpace = 3, kDigit = 4 };

struct CharacterClassTable {
  unsigned char entry[256];

  constexpr CharacterClassTable() : entry() {
    for (int c = 'A'; c <= 'Z'; ++c) entry[c] = kUpper;
    for (int c = 'a'; c <= 'z'; ++c) entry[c] = kLower;
    entry[static_cast<unsigned char>(' ')] = kSpace;
    for (int c = '0'; c <= '9'; ++c) entry[c] = kDigit;
  }
};

constexpr CharacterClassTable kCharacterClasses;

// A byte passes a kind when its class shares a bit with the kind's mask:
// the space (3) shares bits with upper (1) and lower (2), digits (4)
// only with NUMERIC.
unsigned char maskOfKind(int kind) {
  switch (kind) {
    case cobolClassNumeric: return kDigit;
    case cobolClassAlphabetic: return kUpper | kLower;
    case cobolClassAlphabeticUpper: return kUpper;
    case cobolClassAlphabeticLower: return kLower;
    default: return 0;
  }
}

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

bool isValidOverpunch(unsigned char c, bool alternativeSign) {
  if (isDigit(c) || (c >= 'A' && c <= 'I') || c == '{') return true;
  if (alternativeSign) return c >= 'p' && c <= 'y';
  return (c >= 'J' && c <= 'R') || c == '}';
}

// Magnitudes below 10^digits pass; 20 or more digits hold any 64-bit value.
int fitsDigits(unsigned long long magnitude, int digits) {
  if (digits == 0 || digits >= 20) return 1;
  unsigned long long limit = 1;
  for (int i = 0; i < digits; ++i) limit *= 10;
  return magnitude < limit;
}

}  // namespace

int testClass(char const* data, int length, int kind) {
  unsigned char mask = maskOfKind(kind);
  for (int i = 0; i < length; ++i)
    if ((kCharacterClasses.entry[static_cast<unsigned char>(data[i])] & mask) == 0) return 0;
  return 1;
}

int testClass(char const* data, int length, char const* table) {
  for (int i = 0; i < length; ++i)
    if (table[static_cast<unsigned char>(data[i])] == 0) return 0;
  return 1;
}

int testClass(CobZchar const* field, int word, int kind) {
  if (kind != cobolClassNumeric) return 0;
  ZonedLayout layout = zonedLayout(word);
  bool isSigned = (word & cobSigned) != 0;
  // A separate sign is '+' or '-'; a space there is no sign at all.
  if (isSigned && layout.signOffset >= 0) {
    unsigned char sign = field[layout.signOffset];
    if (sign != '-' && sign != '+') return 0;
  }
  bool alternativeSign = (word & cobAlternativeSign) != 0;
  for (int i = 0; i < layout.digits; ++i) {
    int offset = layout.firstDigit + i;
    bool passes = isSigned && offset == layout.overpunch
                      ? isValidOverpunch(field[offset], alternativeSign)
                      : isDigit(field[offset]);
    if (!passes) return 0;
  }
  return 1;
}

int testClass(CobPchar const* field, int word, int kind) {
  int d = digitsFromFlag(word);
  if (kind != cobolClassNumeric || d == 0) return 0;
  int lastByte = packedSize(d) - 1;
  // A signed item takes any sign half, A to F; an unsigned one only F,
  // "no sign": C or D there is a sign the item cannot hold.
  int signHalf = field[lastByte] & 0xF;
  if ((word & cobSigned) ? signHalf < 0xA : signHalf != 0xF) return 0;
  // Every half but the sign holds a digit, except the pad of an even count.
  for (int half = packedPadding(d); half < 2 * lastByte + 1; ++half) {
    unsigned char byte = field[half / 2];
    if ((half % 2 == 0 ? byte >> 4 : byte & 0xF) > 9) return 0;
  }
  return 1;
}

int testClass(long long value, int word, int kind) {
  if (kind != cobolClassNumeric) return 0;
  unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  return fitsDigits(magnitude, digitsFromFlag(word));
}

int testClass(unsigned long long value, int word, int kind) {
  if (kind != cobolClassNumeric) return 0;
  return fitsDigits(value, digitsFromFlag(word));
}

void unimplemented(int line) {
  beforeEndMessage();
  std::cout.flush();
  std::fflush(stdout);
  std::fprintf(stderr, "Unimplemented construct at line %d\n", line);
  std::exit(1);
}
