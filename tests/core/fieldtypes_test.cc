/*
 * Checks the attribute word and the item types that fields are made of. The word tests build words
 * with cobFlag and take them apart again. The item tests write through assignment and compare the
 * raw bytes, or copy raw bytes in and compare the value read, so that the two directions are
 * checked apart. Signed items wrap to their width, while unsigned ones store the magnitude. The
 * expected bytes have the lowest byte first, so they hold on little-endian machines.
 */
#include "fieldtypes.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

namespace {

// Digits fill the top byte, decimals the next one and flags the low 16 bits: 5, 2 and 0x2 make
// 0x05020002. Decimals of -2 are stored as 0xFE and must be sign-extended when read, or they would
// come back as 254.
TEST(AttributeWord, PacksDigitsDecimalsAndFlags) {
  EXPECT_EQ(cobFlag(5, 2, 0x2), 0x05020002u);
  EXPECT_EQ(cobFlag(3, -2, 0), 0x03FE0000u);
  EXPECT_EQ(decimalsFromFlag(0x03FE0000u), -2);
  EXPECT_EQ(cobFlag(18, 0, cobSigned | cobSignLeading | cobSignSeparate), 0x12000016u);
}

TEST(AttributeWord, RoundTripsEveryDigitAndDecimalCount) {
  unsigned int flags = cobSigned | cobSignTrailing | cobRounded | cobAlternativeSign;
  // Steps of 5 reach both ends of the byte, 0 and 255. With negative decimals this shows that
  // their sign bits do not spill into the digits.
  for (unsigned int digits = 0; digits < 256; digits += 5) {
    for (int decimals = -128; decimals < 128; ++decimals) {
      unsigned int word = cobFlag(digits, decimals, flags);
      ASSERT_EQ(digitsFromFlag(word), static_cast<int>(digits));
      ASSERT_EQ(decimalsFromFlag(word), decimals);
      ASSERT_EQ(word & 0xFFFF, flags);
    }
  }
}

TEST(ByteFields, AssignAndReadCharacters) {
  CobXchar x[2];
  CobAEchar ae;
  CobNEchar ne;
  CobZchar z;
  CobPchar p;
  x[0] = 'c';
  x[1] = x[0];
  ae = 'A';
  ne = '9';
  z = '{';
  // The cast keeps the value a byte: 0xC1 does not fit a signed plain char.
  p = static_cast<unsigned char>(0xC1);
  EXPECT_EQ(x[1], 'c');
  EXPECT_EQ(static_cast<unsigned char>(ae), 'A');
  EXPECT_EQ(static_cast<unsigned char>(ne), '9');
  EXPECT_EQ(static_cast<unsigned char>(z), '{');
  EXPECT_EQ(static_cast<unsigned char>(p), 0xC1);
  x[0] = '\xFF';  // a plain char above 127 stays the byte 0xFF
  EXPECT_EQ(static_cast<unsigned char>(x[0]), 0xFF);
}

// Reads the bytes a binary item leaves in storage.
template <typename Item>
std::vector<unsigned char> bytesOf(long long value) {
  // The result has sizeof(Item) bytes, so the comparisons also fail if an item type is not exactly
  // as wide as its value.
  unsigned char storage[sizeof(Item) + 1] = {};
  Item* item = reinterpret_cast<Item*>(storage + 1);  // deliberately unaligned
  *item = value;
  return std::vector<unsigned char>(storage + 1, storage + 1 + sizeof(Item));
}

using Bytes = std::vector<unsigned char>;

// The high bytes are dropped without an error: 0x100000005 leaves 5 in four bytes, and 200 in one
// signed byte leaves 0xC8, which reads back as -56.
TEST(BinaryItems, StoreSignedValuesCutToTheirWidth) {
  EXPECT_EQ(bytesOf<CobInt16>(-2), (Bytes{0xFE, 0xFF}));
  EXPECT_EQ(bytesOf<CobInt32>(0x100000005LL), (Bytes{0x05, 0, 0, 0}));
  EXPECT_EQ(bytesOf<CobInt8>(200), (Bytes{0xC8}));
  EXPECT_EQ(bytesOf<CobInt64>(-1), (Bytes(8, 0xFF)));
}

// -70000 is stored as 70000, or 0x00011170. LLONG_MIN has no positive long long, but its magnitude
// 2^63 fits the unsigned item as the top bit alone.
TEST(BinaryItems, StoreTheMagnitudeInUnsignedItems) {
  EXPECT_EQ(bytesOf<CobUnt16>(-5), (Bytes{0x05, 0}));
  EXPECT_EQ(bytesOf<CobUnt32>(-70000), (Bytes{0x70, 0x11, 0x01, 0}));
  EXPECT_EQ(bytesOf<CobUnt8>(200), (Bytes{0xC8}));
  EXPECT_EQ(bytesOf<CobUnt64>(LLONG_MIN), (Bytes{0, 0, 0, 0, 0, 0, 0, 0x80}));
}

TEST(BinaryItems, ReadSignExtendedOrZeroExtended) {
  unsigned char byte200 = 200;
  CobInt8 signedByte;
  CobUnt8 unsignedByte;
  // Copying the bytes in goes around the assignment operators, so only the conversion on reading
  // is tested. 200 reads as 200 - 256 = -56 in the signed item.
  std::memcpy(&signedByte, &byte200, 1);
  std::memcpy(&unsignedByte, &byte200, 1);
  EXPECT_EQ(static_cast<long long>(signedByte), -56);
  EXPECT_EQ(static_cast<long long>(unsignedByte), 200);

  unsigned char ones[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  CobInt32 signedWord;
  CobUnt32 unsignedWord;
  std::memcpy(&signedWord, ones, 4);
  std::memcpy(&unsignedWord, ones, 4);
  EXPECT_EQ(static_cast<long long>(signedWord), -1);
  EXPECT_EQ(static_cast<long long>(unsignedWord), 4294967295LL);
}

TEST(BinaryItems, CompoundAssignmentsStoreLikeAssignment) {
  CobInt16 s;
  s = 10;
  s += 5;
  EXPECT_EQ(s, 15);
  s -= 20;
  EXPECT_EQ(s, -5);
  s *= 3;
  EXPECT_EQ(s, -15);
  // -15 / 4 cuts toward zero, to -3.
  s /= 4;
  EXPECT_EQ(s, -3);
  EXPECT_EQ(s++, -3);
  EXPECT_EQ(++s, -1);
  s--;
  --s;
  EXPECT_EQ(s, -3);
  s = 32767;
  s += 1;  // wraps in the item's width
  EXPECT_EQ(s, -32768);

  CobUnt16 u;
  u = 5;
  // 5 - 7 is -2, stored as 2; then 2 / -2 is -1, stored as 1. Adding 4 and multiplying by 4 makes
  // 20.
  u -= 7;  // an unsigned item keeps the magnitude
  EXPECT_EQ(u, 2);
  u /= -2;
  EXPECT_EQ(u, 1);
  CobInt32 other;
  other = 4;
  u += other;
  u *= other;
  EXPECT_EQ(u, 20);
}

TEST(BinaryItems, DivisionNeverTraps) {
  CobInt32 value;
  value = 42;
  // A zero divisor leaves the item as it was.
  value /= 0;
  EXPECT_EQ(value, 42);
  CobInt64 smallest;
  smallest = LLONG_MIN;
  smallest /= -1;  // wraps instead of overflowing
  EXPECT_EQ(smallest, LLONG_MIN);
  smallest = LLONG_MIN;
  // The product is -2^64, whose low 64 bits are all 0.
  smallest *= 2;
  EXPECT_EQ(smallest, 0);
}

TEST(BinaryItems, GetSignComparesTheValuesHeld) {
  // Each pair lies unaligned in a buffer, as keys lie in records.
  struct Case {
    char const* name;
    // The void pointers give the instances for all item types one signature, so they fit in one
    // table.
    int (*sign)(void const*, void const*);
    int size;
    // Only the low size bytes are used. LLONG_MIN thus stands for 2^63 in the unsigned 8-byte row,
    // which is why it compares above 1 there.
    long long first, second;
    int expected;
  };
  std::vector<Case> const cases = {
      {"signed 1", getSign<CobInt8>, 1, -1, 1, -1},
      {"signed 2", getSign<CobInt16>, 2, 300, -300, 1},
      {"signed 4: -1 above -5", getSign<CobInt32>, 4, -1, -5, 1},
      {"signed 8", getSign<CobInt64>, 8, LLONG_MIN, LLONG_MAX, -1},
      {"unsigned 1: 200 above 100", getSign<CobUnt8>, 1, 200, 100, 1},
      {"unsigned 2", getSign<CobUnt16>, 2, 65535, 1, 1},
      {"unsigned 4: the top bit is magnitude", getSign<CobUnt32>, 4, 0x80000000LL, 0x7FFFFFFF, 1},
      {"unsigned 8: the top bit is magnitude", getSign<CobUnt64>, 8, LLONG_MIN, 1, 1},
      {"equal", getSign<CobInt32>, 4, 77, 77, 0},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    // Room for two items of up to 8 bytes, at offsets 1 to 8 and 11 to 18.
    unsigned char buffer[20] = {};
    std::memcpy(buffer + 1, &c.first, c.size);  // the low bytes: little-endian
    std::memcpy(buffer + 11, &c.second, c.size);
    EXPECT_EQ(c.sign(buffer + 1, buffer + 11), c.expected);
    // Swapping the operands must turn the sign around; an equal pair stays 0.
    EXPECT_EQ(c.sign(buffer + 11, buffer + 1), -c.expected);
  }
}

}  // namespace
