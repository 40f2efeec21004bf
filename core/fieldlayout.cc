#include "fieldlayout.h"

#include <cstring>

#include "bcd128.h"

namespace {

constexpr int kPackedPositive = 0xC;
constexpr int kPackedNegative = 0xD;
constexpr int kPackedUnsigned = 0xF;

bool isSignedWord(unsigned int word) { return (word & cobSigned) != 0; }

// Reading works on all digits at once, one half-byte each in a u128,
// the item's first digit on top.

// The low halves of eight characters held big-endian in x (the first
// character in the top byte), the first one on top.
uint32_t packEightDigits(uint64_t x) {
  x &= 0x0F0F0F0F0F0F0F0FULL;
  x = (x | x >> 4) & 0x00FF00FF00FF00FFULL;  // two digits a 16-bit lane
  x = (x | x >> 8) & 0x0000FFFF0000FFFFULL;  // four digits a 32-bit lane
  return static_cast<uint32_t>(x | x >> 16);
}

uint64_t loadEightBigEndian(unsigned char const* characters) {
  uint64_t x;
  std::memcpy(&x, characters, 8);
  return __builtin_bswap64(x);
}

uint32_t loadFourBigEndian(unsigned char const* characters) {
  uint32_t x;
  std::memcpy(&x, characters, 4);
  return __builtin_bswap32(x);
}

// Up to eight characters right-aligned in a big-endian integer, zeros in
// front. Every read stays within the count: two overlapping reads of
// four, or three single bytes, cover the shorter counts.
uint64_t loadShortBigEndian(unsigned char const* characters, int count) {
  if (count == 8) return loadEightBigEndian(characters);
  if (count >= 4) {
    return uint64_t(loadFourBigEndian(characters)) << (8 * (count - 4)) |
           loadFourBigEndian(characters + count - 4);
  }
  int last = count - 1;
  return uint64_t(characters[0]) << (8 * last) | uint64_t(characters[count / 2]) << (8 * (last - count / 2)) |
         characters[last];
}

// Up to 16 bytes (at least one), the first one most significant, zeros
// after them.
u128 loadBigEndian(unsigned char const* bytes, int count) {
  u128 v = count > 8 ? u128(loadEightBigEndian(bytes)) << (8 * (count - 8)) |
                           loadShortBigEndian(bytes + 8, count - 8)
                     : u128(loadShortBigEndian(bytes, count));
  return count == 16 ? v : v << (8 * (16 - count));
}

// The low halves of count characters (1 to 32), the first one in the top
// half-byte, zeros after them. Whole groups of eight are read directly,
// so no copy goes through a buffer.
// Most items: count from 1 to 16, all their digits in 64 bits, the
// first in the top half-byte.
uint64_t shortZonedHalves(unsigned char const* characters, int count) {
  uint64_t digits = count <= 8 ? packEightDigits(loadShortBigEndian(characters, count))
                               : uint64_t(packEightDigits(loadEightBigEndian(characters))) << (4 * (count - 8)) |
                                     packEightDigits(loadEightBigEndian(characters + count - 8) &
                                                     (~0ULL >> (128 - 8 * count)));
  return digits << (4 * (16 - count));
}

u128 zonedHalves(unsigned char const* characters, int count) {
  if (count <= 16) return u128(shortZonedHalves(characters, count)) << 64;
  u128 v = 0;
  int done = 0;
  for (; done + 8 <= count; done += 8) v = v << 32 | packEightDigits(loadEightBigEndian(characters + done));
  int rest = count - done;
  if (rest > 0) {
    // The last rest characters, read as the end of a group of eight.
    uint64_t tail = loadEightBigEndian(characters + count - 8) & (~0ULL >> (64 - 8 * rest));
    v = v << (4 * rest) | packEightDigits(tail);
  }
  return count == 32 ? v : v << (4 * (32 - count));
}

// The reverse: eight digits as the characters '0' to '9', big-endian
// (the first character in the top byte).
uint64_t unpackEightDigits(uint32_t digits) {
  uint64_t x = digits;
  x = (x | x << 16) & 0x0000FFFF0000FFFFULL;
  x = (x | x << 8) & 0x00FF00FF00FF00FFULL;
  x = (x | x << 4) & 0x0F0F0F0F0F0F0F0FULL;
  return x | 0x3030303030303030ULL;
}

void storeEightBigEndian(unsigned char* bytes, uint64_t x) {
  x = __builtin_bswap64(x);
  std::memcpy(bytes, &x, 8);
}

void storeFourBigEndian(unsigned char* bytes, uint32_t x) {
  x = __builtin_bswap32(x);
  std::memcpy(bytes, &x, 4);
}

// The last count bytes (1 to 8) of a big-endian integer, written the way
// loadShortBigEndian reads them: overlapping writes of equal bytes.
void storeShortBigEndian(unsigned char* bytes, uint64_t x, int count) {
  if (count == 8) return storeEightBigEndian(bytes, x);
  if (count >= 4) {
    storeFourBigEndian(bytes, static_cast<uint32_t>(x >> (8 * (count - 4))));
    storeFourBigEndian(bytes + count - 4, static_cast<uint32_t>(x));
    return;
  }
  int last = count - 1;
  bytes[0] = static_cast<unsigned char>(x >> (8 * last));
  bytes[count / 2] = static_cast<unsigned char>(x >> (8 * (last - count / 2)));
  bytes[last] = static_cast<unsigned char>(x);
}

// The first count bytes (1 to 16) of v, the top byte first.
void storeBigEndian(unsigned char* bytes, u128 v, int count) {
  uint64_t last = static_cast<uint64_t>(v >> (8 * (16 - count)));
  if (count <= 8) return storeShortBigEndian(bytes, last, count);
  storeEightBigEndian(bytes, static_cast<uint64_t>(v >> 64));
  storeShortBigEndian(bytes + 8, last, count - 8);
}

// Digits 0 to count-1 (count 1 to 32) as characters, in groups of eight
// written directly; the last group ends at the last character and may
// overlap the one before.
void storeZonedDigits(unsigned char* characters, u128 v, int count) {
  int done = 0;
  for (; done + 8 <= count; done += 8)
    storeEightBigEndian(characters + done, unpackEightDigits(static_cast<uint32_t>(v >> (96 - 4 * done))));
  int rest = count - done;
  if (rest == 0) return;
  uint64_t tail = unpackEightDigits(static_cast<uint32_t>(v >> (128 - 4 * count)));
  if (count >= 8)
    storeEightBigEndian(characters + count - 8, tail);
  else
    storeShortBigEndian(characters, tail, rest);
}

// The short form of storeZonedDigits: count from 1 to 16, the digits in
// the top 64 bits.
void storeShortZonedDigits(unsigned char* characters, uint64_t top, int count) {
  uint64_t tail = unpackEightDigits(static_cast<uint32_t>(top >> (64 - 4 * count)));
  if (count <= 8) return storeShortBigEndian(characters, tail, count);
  storeEightBigEndian(characters, unpackEightDigits(static_cast<uint32_t>(top >> 32)));
  storeEightBigEndian(characters + count - 8, tail);
}

// Half-bytes above 9 become 0: those have bit 3 and bit 2 or 1 set.
// (bad << 4) - bad spreads each flag over its half-byte, modulo the
// width, so the top half-byte is covered too.
template <typename Halves>
Halves clearNonDigits(Halves v) {
  Halves bad = (v >> 3) & ((v >> 2) | (v >> 1)) & static_cast<Halves>(bcd128::kOnes);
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
  int size = packedSize(d);
  if (size <= 16 && leadingZeros == 0) {
    // All the halves in one 128-bit number, the item's first on top.
    int halves = 2 * size;
    u128 v = keepFirst(bcd128::join(digits) >> (4 * packedPadding(d)), halves - 1) |
             u128(sign) << (4 * (32 - halves));
    storeBigEndian(reinterpret_cast<unsigned char*>(field), v, size);
    return;
  }
  DigitStream halves(digits, packedPadding(d) + leadingZeros);
  int lastByte = size - 1;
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

// Up to 16 digits with any sign overpunched on the last: the common
// items, which take short ways.
bool isShortTrailingZoned(unsigned int word) {
  int d = digitsFromFlag(word);
  return d >= 1 && d <= 16 && (word & (cobSignSeparate | cobSignLeading)) == 0;
}

void storeZoned(CobZchar* field, unsigned int word, BCD const& digits, bool negative,
                int leadingZeros) {
  negative = negative && isSignedWord(word);
  if (leadingZeros <= 0 && isShortTrailingZoned(word)) {
    int d = digitsFromFlag(word);
    unsigned char* characters = reinterpret_cast<unsigned char*>(field);
    storeShortZonedDigits(characters, digits.high, d);
    if (isSignedWord(word)) {
      int last = static_cast<int>(digits.high >> (4 * (16 - d))) & 0xF;
      characters[d - 1] = overpunchChar(last, negative, (word & cobAlternativeSign) != 0);
    }
    return;
  }
  ZonedLayout layout = zonedLayout(word);
  u128 v = bcd128::join(digits);
  int zeros = leadingZeros <= 0 ? 0 : leadingZeros < layout.digits ? leadingZeros : layout.digits;
  int copied = layout.digits - zeros < 32 ? layout.digits - zeros : 32;
  unsigned char* first = reinterpret_cast<unsigned char*>(field + layout.firstDigit);
  // Past 32 digits, zeros stand before and after the held ones.
  if (zeros > 0) std::memset(first, '0', zeros);
  if (copied > 0) storeZonedDigits(first + zeros, v, copied);
  int after = layout.digits - zeros - copied;
  if (after > 0) std::memset(first + zeros + copied, '0', after);
  if (layout.signOffset >= 0) {
    field[layout.signOffset] = negative ? '-' : '+';
  } else if (layout.overpunch >= 0 && isSignedWord(word)) {
    int digit = field[layout.overpunch] - '0';
    field[layout.overpunch] = overpunchChar(digit, negative, (word & cobAlternativeSign) != 0);
  }
}

int loadZoned(CobZchar const* field, unsigned int word, BCD& digits) {
  if (isShortTrailingZoned(word)) {
    int d = digitsFromFlag(word);
    unsigned char const* characters = reinterpret_cast<unsigned char const*>(field);
    uint64_t v = clearNonDigits(shortZonedHalves(characters, d));
    int entry = overpunchTable.entry[characters[d - 1]];
    int shift = 4 * (16 - d);
    digits = BCD((v & ~(uint64_t(0xF) << shift)) | uint64_t(entry & 0xF) << shift, 0);
    return (entry & 0x10) != 0 ? -1 : 1;
  }
  ZonedLayout layout = zonedLayout(word);
  digits = BCD();
  if (layout.digits == 0) return 1;
  int held = layout.digits < 32 ? layout.digits : 32;
  u128 v = zonedHalves(reinterpret_cast<unsigned char const*>(field + layout.firstDigit), held);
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
