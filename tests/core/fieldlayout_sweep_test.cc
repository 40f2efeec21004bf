// The packed and zoned loads and stores read and write whole groups of
// bytes at once. These tests hold them, for every digit count and sign
// form, to plain one-digit-at-a-time readings of the layouts, over
// random images (fixed seed) that include bad digits and sign bytes.
// Each field is a heap block of exactly its size, with guard bytes
// checked around a copy, so that a read or write outside the field shows
// (the sanitizer build reports the read).
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "decimal_text.h"
#include "fieldlayout.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Takes the low four bits when they form a digit, else 0: 'A' (0x41) reads as 1, ':' (0x3A) as 0.
int referenceDigitOfByte(unsigned char c) { return (c & 0xF) <= 9 ? (c & 0xF) : 0; }

// ---- Plain readings of the layouts.

int referenceLoadZoned(Bytes const& field, unsigned int word, std::string& digits) {
  ZonedLayout layout = zonedLayout(word);
  // Positions behind a short item stay '0'. The text needs all 32 characters because the tests
  // compare it whole with the BCD's digits.
  digits.assign(32, '0');
  bool negative = false;
  for (int i = 0; i < layout.digits && i < 32; ++i)
    digits[i] = static_cast<char>('0' + referenceDigitOfByte(field[layout.firstDigit + i]));
  if (layout.digits == 0) return 1;
  if (layout.signOffset >= 0) {
    negative = field[layout.signOffset] == '-';
  } else {
    // The word's cobSigned flag is not asked, so an unsigned item can read as negative. 'J' gives
    // 1 and negative here, replacing the 0 that the loop took from its low bits (0x4A).
    int digit = overpunchDigit(field[layout.overpunch], negative);
    int position = layout.overpunch - layout.firstDigit;
    // In a trailing item of 33 or 34 digits the overpunched digit falls behind the 32 kept, yet
    // its sign still counts.
    if (position < 32) digits[position] = static_cast<char>('0' + digit);
  }
  return negative ? -1 : 1;
}

Bytes referenceStoreZoned(Bytes field, unsigned int word, std::string const& digits,
                          bool negative, int leadingZeros) {
  ZonedLayout layout = zonedLayout(word);
  bool isSigned = (word & cobSigned) != 0;
  for (int i = 0; i < layout.digits; ++i) {
    // Shifts the digits right: with 34 digits and 3 leading zeros, positions 0 to 2 get '0',
    // position 3 gets digits[0] and position 33 gets digits[30], so digits[31] is not written.
    int k = i - leadingZeros;
    field[layout.firstDigit + i] = k >= 0 && k < 32 ? digits[k] : '0';
  }
  if (layout.signOffset >= 0) {
    // An unsigned item with a separate sign gets '+' even for a negative value.
    field[layout.signOffset] = negative && isSigned ? '-' : '+';
  } else if (layout.overpunch >= 0 && isSigned) {
    unsigned char& c = field[layout.overpunch];
    // Must follow the loop: it takes the plain digit stored there and merges the sign into it. An
    // unsigned item keeps the plain digit.
    c = overpunchChar(c - '0', negative, (word & cobAlternativeSign) != 0);
  }
  return field;
}

int referenceLoadPacked(Bytes const& field, unsigned int word, std::string& digits) {
  int d = digitsFromFlag(word);
  digits.assign(32, '0');
  if (d == 0) return 1;
  int padding = packedPadding(d);
  for (int k = 0; k < d && k < 32; ++k) {
    // Counts half bytes from the front, high half first. With 4 digits the padding is 1, so the
    // first digit is the low half of byte 0 and the pad half is skipped, whatever it holds.
    int half = k + padding;
    int nibble = half % 2 == 0 ? field[half / 2] >> 4 : field[half / 2] & 0xF;
    digits[k] = static_cast<char>('0' + (nibble <= 9 ? nibble : 0));
  }
  // The other fourteen values, digits included, read as positive, in signed and unsigned items
  // alike.
  int sign = field.back() & 0xF;
  return sign == 0xB || sign == 0xD ? -1 : 1;
}

Bytes referencePacked(unsigned int word, std::string const& digits, bool negative,
                      int leadingZeros) {
  int d = digitsFromFlag(word);
  Bytes field(packedSize(d), 0);
  int padding = packedPadding(d);
  // Covers the halves in front of the sign half. A pad half gives a negative k and so becomes 0.
  // The field starts as zero bytes because the halves are merged in with OR.
  for (int half = 0; half < 2 * packedSize(d) - 1; ++half) {
    int k = half - padding - leadingZeros;
    int digit = k >= 0 && k < 32 ? digits[k] - '0' : 0;
    field[half / 2] |= static_cast<unsigned char>(half % 2 == 0 ? digit << 4 : digit);
  }
  int sign = !(word & cobSigned) ? 0xF : negative ? 0xD : 0xC;
  field.back() |= static_cast<unsigned char>(sign);
  return field;
}

// ---- Fields of exactly their size.

class ExactField {
 public:
  // Owns an array of its own because a vector's capacity may exceed its size, and a read into that
  // slack could go unnoticed.
  explicit ExactField(Bytes const& image)
      : size_(image.size()), bytes_(new unsigned char[image.size()]) {
    std::copy(image.begin(), image.end(), bytes_.get());
  }
  unsigned char* data() { return bytes_.get(); }
  Bytes image() const { return Bytes(bytes_.get(), bytes_.get() + size_); }

 private:
  size_t size_;
  std::unique_ptr<unsigned char[]> bytes_;
};

// A field inside a record whose neighbouring bytes must stay untouched.
struct GuardedRecord {
  Bytes record;
  static constexpr int kGuard = 16;
  // Guards and field alike start as 0xA5, which is no pair of packed digits and no zoned digit or
  // sign character. A field byte that a store leaves unwritten therefore shows as well.
  explicit GuardedRecord(size_t size) : record(size + 2 * kGuard, 0xA5) {}
  unsigned char* field() { return record.data() + kGuard; }
  Bytes image(size_t size) const {
    return Bytes(record.begin() + kGuard, record.begin() + kGuard + static_cast<long>(size));
  }
  // The size must be the one given to the constructor, or the rear guard is looked for in the
  // wrong place.
  bool guardsIntact(size_t size) const {
    for (int i = 0; i < kGuard; ++i)
      if (record[i] != 0xA5 || record[kGuard + size + i] != 0xA5) return false;
    return true;
  }
};

// Forms without cobSignLeading carry the sign at the end. The first and last are unsigned items,
// without and with a separate sign byte.
const unsigned int kSignForms[] = {
    0,
    cobSigned,
    cobSigned | cobSignLeading,
    cobSigned | cobAlternativeSign,
    cobSigned | cobSignSeparate,
    cobSigned | cobSignSeparate | cobSignLeading,
    cobSignSeparate,
};

// Mostly digits, sometimes any byte: bad digits, spaces, sign codes.
unsigned char randomZonedByte(std::mt19937& random) {
  // One draw picks both kind and value: of its 16 remainders, 14 give a digit, 8 gives one of
  // kOthers and 0 gives any byte. Dividing first drops the bits that picked the kind; without
  // that, the last kind could yield only bytes with a low half of 0.
  unsigned r = random();
  if (r % 8 != 0) return static_cast<unsigned char>('0' + r / 8 % 10);
  static const char kOthers[] = " {}ABIJRpyZz:@#-+";
  if (r % 16 == 8) return static_cast<unsigned char>(kOthers[r / 16 % (sizeof kOthers - 1)]);
  return static_cast<unsigned char>(r / 16);
}

std::string randomDigits(std::mt19937& random) {
  std::string digits(32, '0');
  // Runs of nines or zeros would hardly ever come up in uniform draws, so they are kinds of their
  // own.
  int kind = random() % 4;  // all nines, zeros, random, a few at the front
  for (int i = 0; i < 32; ++i) {
    digits[i] = kind == 0   ? '9'
                : kind == 1 ? '0'
                : kind == 2 ? static_cast<char>('0' + random() % 10)
                            : (i < 3 ? static_cast<char>('0' + random() % 10) : '0');
  }
  return digits;
}

TEST(ZonedSweep, LoadMatchesAPlainReadingForEveryCountAndSignForm) {
  std::mt19937 random(35);
  for (unsigned int form : kSignForms) {
    for (int d = 1; d <= 34; ++d) {
      unsigned int word = cobFlag(static_cast<unsigned int>(d), 0, form);
      int size = d + ((form & cobSignSeparate) ? 1 : 0);
      for (int trial = 0; trial < 60; ++trial) {
        Bytes image(size);
        for (auto& c : image) c = randomZonedByte(random);
        std::string expected;
        int expectedSign = referenceLoadZoned(image, word, expected);
        ExactField field(image);
        BCD digits;
        int sign = loadZoned(reinterpret_cast<CobZchar const*>(field.data()), word, digits);
        // All 32 digits are compared, so a load must also clear the places behind a short item.
        ASSERT_EQ(digitsOf(digits), expected) << "form " << form << " digits " << d;
        ASSERT_EQ(sign, expectedSign) << "form " << form << " digits " << d;
      }
    }
  }
}

TEST(ZonedSweep, StoreMatchesAPlainWritingAndStaysInItsField) {
  std::mt19937 random(36);
  for (unsigned int form : kSignForms) {
    for (int d = 1; d <= 34; ++d) {
      unsigned int word = cobFlag(static_cast<unsigned int>(d), 0, form);
      size_t size = static_cast<size_t>(d + ((form & cobSignSeparate) ? 1 : 0));
      // Above 31 digits the item gets d - 31 zeros in front, so that 31 digits of the BCD reach
      // it: 32 gives 1 zero, 34 gives 3.
      int leadingZeros = d > 31 ? d - 31 : 0;
      for (int trial = 0; trial < 30; ++trial) {
        std::string digits = randomDigits(random);
        // Drawn without regard to the form, so negative values also meet unsigned items.
        bool negative = random() % 2 == 0;
        GuardedRecord record(size);
        Bytes before = record.image(size);
        storeZoned(reinterpret_cast<CobZchar*>(record.field()), word, bcdOf(digits), negative,
                   leadingZeros);
        ASSERT_EQ(record.image(size), referenceStoreZoned(before, word, digits, negative, leadingZeros))
            << "form " << form << " digits " << d;
        ASSERT_TRUE(record.guardsIntact(size)) << "form " << form << " digits " << d;
      }
    }
  }
}

TEST(PackedSweep, LoadMatchesAPlainReadingIncludingBadHalvesAndSigns) {
  std::mt19937 random(37);
  for (int d = 1; d <= 36; ++d) {
    for (unsigned int form : {0u, static_cast<unsigned int>(cobSigned)}) {
      unsigned int word = cobFlag(static_cast<unsigned int>(d), 0, form);
      for (int trial = 0; trial < 80; ++trial) {
        Bytes image(packedSize(d));
        // Mostly valid digit pairs; every fourth byte anything at all.
        for (auto& c : image)
          c = random() % 4 == 0 ? static_cast<unsigned char>(random())
                                : static_cast<unsigned char>((random() % 10) << 4 | random() % 10);
        // Gives the sign half any value from 0 to 15 and leaves the last digit's half as drawn,
        // which may be a bad one.
        image.back() = static_cast<unsigned char>((image.back() & 0xF0) | random() % 16);
        std::string expected;
        int expectedSign = referenceLoadPacked(image, word, expected);
        ExactField field(image);
        BCD digits;
        int sign = loadPacked(reinterpret_cast<CobPchar const*>(field.data()), word, digits);
        ASSERT_EQ(digitsOf(digits), expected) << "digits " << d;
        ASSERT_EQ(sign, expectedSign) << "digits " << d;
      }
    }
  }
}

TEST(PackedSweep, StoreMatchesAPlainWritingAndStaysInItsField) {
  std::mt19937 random(38);
  // Starts at 0, unlike the load sweep: a packed item without digits still has a byte for its
  // sign.
  for (int d = 0; d <= 36; ++d) {
    for (unsigned int form : {0u, static_cast<unsigned int>(cobSigned)}) {
      unsigned int word = cobFlag(static_cast<unsigned int>(d), 0, form);
      size_t size = static_cast<size_t>(packedSize(d));
      int leadingZeros = d > 31 ? d - 31 : 0;
      for (int trial = 0; trial < 30; ++trial) {
        std::string digits = randomDigits(random);
        bool negative = random() % 2 == 0;
        GuardedRecord record(size);
        storePacked(reinterpret_cast<CobPchar*>(record.field()), word, bcdOf(digits), negative,
                    leadingZeros);
        // The reference does not look at the field's former bytes, so the store must write all of
        // them, pad half included.
        ASSERT_EQ(record.image(size), referencePacked(word, digits, negative, leadingZeros))
            << "digits " << d;
        ASSERT_TRUE(record.guardsIntact(size)) << "digits " << d;
      }
    }
  }
}

}  // namespace
