#include "fieldlayout.h"

#include "bcd128.h"

namespace {

constexpr int kPackedPositive = 0xC;
constexpr int kPackedNegative = 0xD;
constexpr int kPackedUnsigned = 0xF;

bool isSignedWord(unsigned int word) { return (word & cobSigned) != 0; }

// A byte that should hold a digit: its low four bits when those form one.
int plainDigit(unsigned char c) {
  int low = c & 0xF;
  return low <= 9 ? low : 0;
}

// Collects digits from the front of the item into a BCD.
class DigitCollector {
 public:
  void add(int digit) {
    if (count_ < 32) value_ |= u128(digit) << (4 * (31 - count_));
    ++count_;
  }
  BCD result() const { return bcd128::split(value_); }

 private:
  u128 value_ = 0;
  int count_ = 0;
};

}  // namespace

void storePacked(CobPchar* field, unsigned int word, BCD const& digits, bool negative) {
  int d = digitsFromFlag(word);
  int sign = !isSignedWord(word) ? kPackedUnsigned : negative ? kPackedNegative : kPackedPositive;
  int padding = packedPadding(d);
  int halves = 2 * packedSize(d);
  for (int half = 0; half < halves; half += 2) {
    int high = digits.getDigit(half - padding);  // 0 for the padding half
    int low = half + 1 == halves - 1 ? sign : digits.getDigit(half + 1 - padding);
    field[half / 2] = static_cast<unsigned char>(high << 4 | low);
  }
}

int loadPacked(CobPchar const* field, unsigned int word, BCD& digits) {
  int d = digitsFromFlag(word);
  DigitCollector collector;
  if (d == 0) {
    digits = collector.result();
    return 1;
  }
  int padding = packedPadding(d);
  for (int i = 0; i < d; ++i) {
    int half = i + padding;
    unsigned char byte = field[half / 2];
    int nibble = half % 2 == 0 ? byte >> 4 : byte & 0xF;
    collector.add(nibble <= 9 ? nibble : 0);
  }
  digits = collector.result();
  int sign = field[packedSize(d) - 1] & 0xF;
  return sign == 0xB || sign == kPackedNegative ? -1 : 1;
}

ZonedLayout zonedLayout(unsigned int word) {
  int d = digitsFromFlag(word);
  bool leading = (word & cobSignLeading) != 0;
  if (word & cobSignSeparate)
    return leading ? ZonedLayout{d, 1, 0, -1} : ZonedLayout{d, 0, d, -1};
  if (d == 0) return ZonedLayout{d, 0, -1, -1};
  return ZonedLayout{d, 0, -1, leading ? 0 : d - 1};
}

unsigned char overpunchChar(int digit, bool negative, bool alternativeSign) {
  if (!negative) return digit == 0 ? '{' : static_cast<unsigned char>('A' + digit - 1);
  if (alternativeSign) return static_cast<unsigned char>('p' + digit);
  return digit == 0 ? '}' : static_cast<unsigned char>('J' + digit - 1);
}

int overpunchDigit(unsigned char c, bool& negative) {
  negative = false;
  if (c >= '0' && c <= '9') return c - '0';
  if (c == '{') return 0;
  if (c >= 'A' && c <= 'I') return c - 'A' + 1;
  negative = true;
  if (c == '}') return 0;
  if (c >= 'J' && c <= 'R') return c - 'J' + 1;
  if (c >= 'p' && c <= 'y') return c - 'p';
  negative = c > 'I';
  return plainDigit(c);
}

void storeZoned(CobZchar* field, unsigned int word, BCD const& digits, bool negative) {
  ZonedLayout layout = zonedLayout(word);
  negative = negative && isSignedWord(word);
  for (int i = 0; i < layout.digits; ++i)
    field[layout.firstDigit + i] = static_cast<unsigned char>('0' + digits.getDigit(i));
  if (layout.signOffset >= 0) {
    field[layout.signOffset] = negative ? '-' : '+';
  } else if (layout.overpunch >= 0 && isSignedWord(word)) {
    int digit = digits.getDigit(layout.overpunch - layout.firstDigit);
    field[layout.overpunch] =
        overpunchChar(digit, negative, (word & cobAlternativeSign) != 0);
  }
}

int loadZoned(CobZchar const* field, unsigned int word, BCD& digits) {
  ZonedLayout layout = zonedLayout(word);
  bool negative = false;
  DigitCollector collector;
  for (int i = 0; i < layout.digits; ++i) {
    int offset = layout.firstDigit + i;
    collector.add(offset == layout.overpunch ? overpunchDigit(field[offset], negative)
                                             : plainDigit(field[offset]));
  }
  digits = collector.result();
  if (layout.signOffset >= 0 && layout.digits > 0) negative = field[layout.signOffset] == '-';
  return negative ? -1 : 1;
}
