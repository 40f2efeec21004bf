/*
 * Checks packed and zoned stores and loads against byte images written out by hand. The usual path
 * stores digits and a sign, compares the field with its image, then loads the same field and
 * expects the digits back. Other tests load images with bad digits or unusual sign codes, to pin
 * down how those read. Attribute words come from cobFlag, bcdOf and digitsOf convert between digit
 * text and BCD, and a load returns the sign as -1 or 1.
 */
#include "fieldlayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decimal_text.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The digits of an item of d digits as a BCD: the item's first digit
// first.
struct PackedCase {
  unsigned int word;
  const char* digits;
  // The sign passed to the store. An unsigned item drops it: its sign half becomes F and it reads
  // back as 1.
  bool negative;
  Bytes image;
};

// "0012" as a signed item of 4 digits makes 00 01 2D: a pad half, the digits 0, 0, 1, 2, then D
// for minus. An item of no digits still takes one byte.
TEST(PackedLayout, StoresDigitsAndSignNibble) {
  PackedCase cases[] = {
      {cobFlag(4, 0, cobSigned), "0012", true, {0x00, 0x01, 0x2D}},
      {cobFlag(4, 0, 0), "0012", true, {0x00, 0x01, 0x2F}},
      {cobFlag(3, 0, cobSigned), "123", false, {0x12, 0x3C}},
      {cobFlag(3, 2, cobSigned), "000", false, {0x00, 0x0C}},
      {cobFlag(1, 0, cobSigned), "7", true, {0x7D}},
      {cobFlag(0, 0, cobSigned), "", false, {0x0C}},
  };
  for (auto const& c : cases) {
    // The filler differs from the expected halves, so a half the store leaves alone makes the
    // comparison fail.
    Bytes field(c.image.size(), 0xEE);
    storePacked(reinterpret_cast<CobPchar*>(field.data()), c.word, bcdOf(c.digits), c.negative);
    EXPECT_EQ(field, c.image) << c.digits;

    BCD read;
    int sign = loadPacked(reinterpret_cast<CobPchar*>(field.data()), c.word, read);
    EXPECT_EQ(read, bcdOf(c.digits)) << c.digits;
    EXPECT_EQ(sign, c.negative && (c.word & cobSigned) ? -1 : 1) << c.digits;
  }
}

TEST(PackedLayout, ReadsEverySignNibbleAndForgivesBadDigits) {
  unsigned int word = cobFlag(3, 0, cobSigned);
  for (int nibble = 0; nibble < 16; ++nibble) {
    unsigned char field[2] = {0x12, static_cast<unsigned char>(0x30 | nibble)};
    BCD digits;
    int sign = loadPacked(reinterpret_cast<CobPchar*>(field), word, digits);
    EXPECT_EQ(sign, nibble == 0xB || nibble == 0xD ? -1 : 1) << nibble;
  }
  // The halves are F, 1, A, 3, 4, C. The pad half is skipped and A reads as 0, which gives 1034.
  unsigned char bad[3] = {0xF1, 0xA3, 0x4C};  // pad half F, a digit half A
  BCD digits;
  loadPacked(reinterpret_cast<CobPchar*>(bad), cobFlag(4, 0, cobSigned), digits);
  EXPECT_EQ(digits, bcdOf("1034"));
}

struct ZonedCase {
  unsigned int flags;
  // Its length is also the item's digit count, so zeros in front matter.
  const char* digits;
  bool negative;
  const char* image;
};

// An overpunch holds digit and sign in one byte: a negative 0 is '}' and a negative 3 is 'L',
// counting from 'J' for 1. The alternative code counts negatives from 'p' for 0, but a positive 9
// stays 'I'. Without cobSignLeading the sign goes last, even when cobSignTrailing is not given.
TEST(ZonedLayout, StoresEverySignForm) {
  const unsigned int trailing = cobSigned | cobSignTrailing;
  const unsigned int leading = cobSigned | cobSignLeading;
  const unsigned int separate = cobSignSeparate;
  ZonedCase cases[] = {
      {0, "123", true, "123"},  // unsigned: the magnitude
      {trailing, "123", false, "12C"},
      {trailing, "123", true, "12L"},
      {trailing, "120", false, "12{"},
      {trailing, "120", true, "12}"},
      {cobSigned, "000", false, "00{"},
      {trailing | cobAlternativeSign, "01", true, "0q"},
      {trailing | cobAlternativeSign, "10", true, "1p"},
      {trailing | cobAlternativeSign, "19", false, "1I"},
      {leading, "123", true, "J23"},
      {leading, "023", false, "{23"},
      {leading | separate, "000", false, "+000"},
      {leading | separate, "045", true, "-045"},
      {trailing | separate, "045", true, "045-"},
      {trailing | separate, "045", false, "045+"},
      {cobSigned | separate, "12", true, "12-"},
  };
  for (auto const& c : cases) {
    unsigned int word = cobFlag(static_cast<unsigned int>(std::string(c.digits).size()), 0, c.flags);
    std::string field(std::string(c.image).size(), '?');
    storeZoned(reinterpret_cast<CobZchar*>(&field[0]), word, bcdOf(c.digits), c.negative);
    EXPECT_EQ(field, c.image);

    BCD read;
    int sign = loadZoned(reinterpret_cast<CobZchar const*>(field.data()), word, read);
    EXPECT_EQ(read, bcdOf(c.digits)) << c.image;
    EXPECT_EQ(sign, c.negative && (c.flags & cobSigned) ? -1 : 1) << c.image;
  }
}

// The last byte 'J' is a negative 1, so "12J" reads as 121 with sign -1 although the word has no
// cobSigned.
TEST(ZonedLayout, ReadsOverpunchEvenInAnUnsignedItem) {
  BCD digits;
  EXPECT_EQ(loadZoned(reinterpret_cast<CobZchar const*>("12J"), cobFlag(3, 0, 0), digits), -1);
  EXPECT_EQ(digits, bcdOf("121"));
  // A separate sign alone stands after the digits.
  EXPECT_EQ(loadZoned(reinterpret_cast<CobZchar const*>("12345-"), cobFlag(5, 2, cobSignSeparate),
                      digits),
            -1);
  EXPECT_EQ(digits, bcdOf("12345"));
}

// A byte that is neither digit nor overpunch code never puts a value
// above 9 into a digit.
TEST(ZonedLayout, BadBytesReadAsTheirLowBitsOrZero) {
  // In the last place, '#' (0x23) gives 3 by its low bits, while 'Z' (0x5A) has low bits 10 and
  // gives 0. '{' also lies above 'I' but is a code of its own and reads as positive.
  struct Case {
    const char* image;
    const char* digits;
    int sign;
  } cases[] = {
      {"1 2", "102", 1},   // a space reads as 0
      {"1:2", "102", 1},   // ':' has low bits 10
      {"1A2", "112", 1},   // a letter in a plain position: its low bits
      {"12 ", "120", 1},
      {"12Z", "120", -1},  // above 'I': negative
      {"12z", "120", -1},
      {"12@", "120", 1},
      {"12#", "123", 1},
  };
  unsigned int word = cobFlag(3, 0, cobSigned);
  for (auto const& c : cases) {
    BCD digits;
    EXPECT_EQ(loadZoned(reinterpret_cast<CobZchar const*>(c.image), word, digits), c.sign) << c.image;
    EXPECT_EQ(digits, bcdOf(c.digits)) << c.image;
  }
}

// A BCD holds 32 digits: longer items keep their first 32 when read, and
// get zeros in front of the BCD's when written with leading zeros.
TEST(LongItems, KeepTheFirst32DigitsAndTakeLeadingZeros) {
  const std::string digits = "12345678901234567890123456789012";
  for (int d : {31, 32, 33, 34}) {
    SCOPED_TRACE(d);
    unsigned int word = cobFlag(static_cast<unsigned int>(d), 0, cobSigned);
    // What the field should hold: for d = 33, two zeros and then the first 31 digits. The BCD's
    // 32nd digit is not written.
    std::string stored = std::string(d - 31, '0') + digits.substr(0, 31);
    // For d = 31 the added "0" fills the BCD's last place. Longer items are cut at 32, so 33 loses
    // its last digit and 34 its last two.
    std::string firstRead = (stored + "0").substr(0, 32);
    std::string zonedField(d, '?');
    storeZoned(reinterpret_cast<CobZchar*>(&zonedField[0]), word, bcdOf(digits), true, d - 31);
    // The last digit written is the 31st, a 1, for each d, hence 'J'. The sign must be found there
    // even when the digit itself is cut off on reading.
    EXPECT_EQ(zonedField, stored.substr(0, d - 1) + "J");
    BCD read;
    EXPECT_EQ(loadZoned(reinterpret_cast<CobZchar const*>(zonedField.data()), word, read), -1);
    EXPECT_EQ(digitsOf(read), firstRead);

    Bytes packedField(packedSize(d), 0xEE);
    storePacked(reinterpret_cast<CobPchar*>(packedField.data()), word, bcdOf(digits), true, d - 31);
    EXPECT_EQ(packedField.back() & 0xF, 0xD);
    EXPECT_EQ(loadPacked(reinterpret_cast<CobPchar const*>(packedField.data()), word, read), -1);
    EXPECT_EQ(digitsOf(read), firstRead);
  }
}

TEST(Overpunch, EveryCodeRoundTrips) {
  for (int digit = 0; digit <= 9; ++digit) {
    for (bool negative : {false, true}) {
      for (bool alternative : {false, true}) {
        unsigned char c = overpunchChar(digit, negative, alternative);
        bool readNegative;
        // The reader is not told which code was used, so a character may not mean different things
        // in the two codes.
        EXPECT_EQ(overpunchDigit(c, readNegative), digit) << c;
        EXPECT_EQ(readNegative, negative) << c;
      }
    }
  }
}

}  // namespace
