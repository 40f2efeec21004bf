#include "fieldlayout.h"

#include <cstring>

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

// Reading works on all digits at once, one half-byte each in a u128,
// the item's first digit on top.

// Up to 16 bytes, the first one most significant, zeros after them.
u128 loadBigEndian(unsigned char const* bytes, int count) {
  unsigned char buffer[16] = {};
  std::memcpy(buffer, bytes, count);
  uint64_t high, low;
  std::memcpy(&high, buffer, 8);
  std::memcpy(&low, buffer + 8, 8);
  return u128(__builtin_bswap64(high)) << 64 | __builtin_bswap64(low);
}

// The low halves of eight characters, the first one on top.
uint32_t packEightDigits(unsigned char const* characters) {
  uint64_t x;
  std::memcpy(&x, characters, 8);
  x = __builtin_bswap64(x) & 0x0F0F0F0F0F0F0F0FULL;
  x = (x | x >> 4) & 0x00FF00FF00FF00FFULL;  // two digits a 16-bit lane
  x = (x | x >> 8) & 0x0000FFFF0000FFFFULL;  // four digits a 32-bit lane
  return static_cast<uint32_t>(x | x >> 16);
}

// The reverse: eight digits as the characters '0' to '9'.
void unpackEightDigits(uint32_t digits, unsigned char* characters) {
  uint64_t x = digits;
  x = (x | x << 16) & 0x0000FFFF0000FFFFULL;
  x = (x | x << 8) & 0x00FF00FF00FF00FFULL;
  x = (x | x << 4) & 0x0F0F0F0F0F0F0F0FULL;
  x = __builtin_bswap64(x) | 0x3030303030303030ULL;
  std::memcpy(characters, &x, 8);
}

// Half-bytes above 9 become 0: those have bit 3 and bit 2 or 1 set.
u128 clearNonDigits(u128 v) {
  u128 bad = (v >> 3) & ((v >> 2) | (v >> 1)) & bcd128::kOnes;
  return v & ~((bad << 4) - bad);
}

// The first n half-bytes, n from 1 to 32.
u128 keepFirst(u128 v, int n) { return v & (~u128(0) << (4 * (32 - n))); }

// The digits of a BCD one after the other, after a number of zeros.
class DigitStream {
 public:
  DigitStream(BCD const& digits, int leadingZeros)
      : rest_(bcd128::join(digits)), zeros_(leadingZeros) {}
  int next() {
    if (zeros_ > 0) {
      --zeros_;
      return 0;
    }
    int digit = bcd128::topDigit(rest_);
    rest_ <<= 4;
    return digit;
  }

 private:
  u128 rest_;
  int zeros_;
};

}  // namespace

void storePacked(CobPchar* field, unsigned int word, BCD const& digits, bool negative,
                 int leadingZeros) {
  int d = digitsFromFlag(word);
  int sign = !isSignedWord(word) ? kPackedUnsigned : negative ? kPackedNegative : kPackedPositive;
  DigitStream halves(digits, packedPadding(d) + leadingZeros);
  int lastByte = packedSize(d) - 1;
  for (int i = 0; i < lastByte; ++i) {
    int high = halves.next();
    field[i] = static_cast<unsigned char>(high << 4 | halves.next());
  }
  field[lastByte] = static_cast<unsigned char>(halves.next() << 4 | sign);
}

int loadPacked(CobPchar const* field, unsigned int word, BCD& digits) {
  int d = digitsFromFlag(word);
  digits = BCD();
  if (d == 0) return 1;
  unsigned char const* bytes = reinterpret_cast<unsigned char const*>(field);
  int size = packedSize(d);
  int padding = packedPadding(d);
  int held = d < 32 ? d : 32;
  u128 halves = loadBigEndian(bytes, size < 16 ? size : 16) << (4 * padding);
  if (padding == 1 && held == 32) halves |= bytes[16] >> 4;  // the 32nd digit
  digits = bcd128::split(clearNonDigits(keepFirst(halves, held)));
  int sign = bytes[size - 1] & 0xF;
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

void storeZoned(CobZchar* field, unsigned int word, BCD const& digits, bool negative,
                int leadingZeros) {
  ZonedLayout layout = zonedLayout(word);
  negative = negative && isSignedWord(word);
  unsigned char characters[32];
  u128 v = bcd128::join(digits);
  for (int chunk = 0; chunk < 4; ++chunk)
    unpackEightDigits(static_cast<uint32_t>(v >> (96 - 32 * chunk)), characters + 8 * chunk);
  int zeros = leadingZeros <= 0 ? 0 : leadingZeros < layout.digits ? leadingZeros : layout.digits;
  int copied = layout.digits - zeros < 32 ? layout.digits - zeros : 32;
  unsigned char* first = reinterpret_cast<unsigned char*>(field + layout.firstDigit);
  std::memset(first, '0', zeros);
  std::memcpy(first + zeros, characters, copied);
  std::memset(first + zeros + copied, '0', layout.digits - zeros - copied);
  if (layout.signOffset >= 0) {
    field[layout.signOffset] = negative ? '-' : '+';
  } else if (layout.overpunch >= 0 && isSignedWord(word)) {
    int digit = field[layout.overpunch] - '0';
    field[layout.overpunch] = overpunchChar(digit, negative, (word & cobAlternativeSign) != 0);
  }
}

int loadZoned(CobZchar const* field, unsigned int word, BCD& digits) {
  ZonedLayout layout = zonedLayout(word);
  digits = BCD();
  if (layout.digits == 0) return 1;
  int held = layout.digits < 32 ? layout.digits : 32;
  unsigned char characters[32];
  std::memcpy(characters, field + layout.firstDigit, held);
  std::memset(characters + held, '0', 32 - held);
  u128 v = u128(packEightDigits(characters)) << 96 | u128(packEightDigits(characters + 8)) << 64 |
           u128(packEightDigits(characters + 16)) << 32 | packEightDigits(characters + 24);
  v = clearNonDigits(v);

  bool negative = false;
  if (layout.signOffset >= 0) {
    negative = field[layout.signOffset] == '-';
  } else {
    int digit = overpunchDigit(field[layout.overpunch], negative);
    int position = layout.overpunch - layout.firstDigit;
    if (position < 32) {
      int shift = 4 * (31 - position);
      v = (v & ~(u128(0xF) << shift)) | u128(digit) << shift;
    }
  }
  digits = bcd128::split(v);
  return negative ? -1 : 1;
}
