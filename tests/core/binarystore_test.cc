/*
 * Checks how arithmetic results are stored into binary and floating items, and which bit
 * cblException receives when a result does not fit or a divisor is zero. Each routine takes the
 * target, its operands and, for binary items, a word built by cobFlag that gives the picture's
 * digits and sign; a word of 0 means no picture. With a picture the low-order decimal digits are
 * kept, without one the item wraps at its width, and some results leave the target untouched. The
 * last test holds the 64-bit sums against the 128-bit ones.
 */
#include "binarystore.h"

#include "sidi.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// cblException is shared state that outlasts a call, so it is cleared around each test; a test
// with several checks also clears it between them.
class BinaryStore : public ::testing::Test {
 protected:
  void SetUp() override { cblException = 0; }
  void TearDown() override { cblException = 0; }
};

// Two digits without a sign, and below it four digits with one.
const int pic99 = static_cast<int>(cobFlag(2, 0, 0));
const int picS9_4 = static_cast<int>(cobFlag(4, 0, cobSigned));

TEST_F(BinaryStore, KeepsThePicturesLowOrderDigits) {
  struct Case {
    long long start, addend;
    int word;
    long long held;
    bool lost;
  } cases[] = {
      {50, 75, pic99, 25, true},        // ADD 75 TO B, PIC 99 COMP: 125 keeps 25
      {0, 1234, pic99, 34, true},       // 1234 into PIC 99
      {98, 1, pic99, 99, false},        // the largest value that fits
      {5, -10, pic99, 5, false},        // unsigned: the magnitude of -5
      {-9990, -20, picS9_4, -10, true}, // signed: -10010 keeps -0010
      {9999, 0, picS9_4, 9999, false},
      {99, 1, pic99, 0, true},          // exactly one more digit: 100 keeps 00
      {-9999, -1, picS9_4, 0, true},    // and on the negative side
      {-9999, 0, picS9_4, -9999, false},
      {5, -200, pic99, 95, true},       // unsigned: -195 keeps the magnitude's 95
  };
  for (const Case& c : cases) {
    cblException = 0;
    CobInt16 item;
    item = c.start;
    binaryAdd(&item, item, c.addend, c.word);
    // Dropping a sign alone does not set the bit: 5 - 10 stores 5 quietly, while 5 - 200 = -195
    // loses its hundreds digit and sets it.
    EXPECT_EQ(static_cast<long long>(item), c.held) << c.start << " + " << c.addend;
    EXPECT_EQ(cblException == cblValueTooLarge, c.lost) << c.start << " + " << c.addend;
  }
}

TEST_F(BinaryStore, EighteenDigitOperandsAreExactBeforeTheCut) {
  const int pic18 = static_cast<int>(cobFlag(18, 0, cobSigned));
  CobInt64 item;
  item = 999999999999999999LL;
  // The product is 10^36 - 2 * 10^18 + 1, far beyond 64 bits, so it has to be formed in a wider
  // type before the digits are cut.
  binaryMultiply(&item, item, 999999999999999999LL, pic18);
  // 999...9^2 = 999...98000...01: the low 18 digits are 000000000000000001.
  EXPECT_EQ(static_cast<long long>(item), 1);
  EXPECT_EQ(cblException, cblValueTooLarge);
  cblException = 0;
  item = 999999999999999999LL;
  binaryAdd(&item, item, 999999999999999999LL, pic18);
  EXPECT_EQ(static_cast<long long>(item), 999999999999999998LL);
}

TEST_F(BinaryStore, AProductBeyondOneHundredTwentyEightBitsLeavesTheTarget) {
  unsigned long long item = 5;
  // The product, 2^128 - 2^65 + 1, is above the largest signed 128-bit value, 2^127 - 1. Here the
  // target stays as it was, although an item without a picture otherwise wraps.
  binaryMultiply(&item, ~0ULL, ~0ULL, 0);
  EXPECT_EQ(item, 5u);
  EXPECT_EQ(cblException, cblValueTooLarge);
}

TEST_F(BinaryStore, DivisionByZeroLeavesTheTargetAndSetsTheBit) {
  CobUnt8 small;
  small = 42;
  binaryDivide(&small, small, 0, pic99);
  EXPECT_EQ(static_cast<long long>(small), 42);
  EXPECT_EQ(cblException, cblDivisionByZero);

  // Without this, the bit left by the division above would satisfy the next check even if that
  // division set nothing.
  cblException = 0;
  int native = 7;
  binaryDivide(&native, native, 0, 0);
  EXPECT_EQ(native, 7);
  EXPECT_EQ(cblException, cblDivisionByZero);

  double real = 2.5;
  cblException = 0;
  realDivide(&real, real, 0.0);
  EXPECT_EQ(real, 2.5);
  EXPECT_EQ(cblException, cblDivisionByZero);
}

// The largest float is about 3.4028e38, so 3.5e38 fits only the double. Infinities and NaN are
// refused by both types, and the starting 1.5 shows that the target was not written.
TEST_F(BinaryStore, FloatingItemsKeepTheirValueBeyondTheirType) {
  const double infinity = std::numeric_limits<double>::infinity();
  const double notANumber = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double value;
    bool fitsFloat;
    bool fitsDouble;
  } cases[] = {
      {1e38, true, true},   {-3.4e38, true, true}, {3.5e38, false, true}, {-1e300, false, true},
      {infinity, false, false}, {-infinity, false, false}, {notANumber, false, false},
  };
  for (Case const& c : cases) {
    cblException = 0;
    float f = 1.5f;
    storeReal(&f, c.value);
    EXPECT_EQ(f, c.fitsFloat ? static_cast<float>(c.value) : 1.5f) << c.value;
    EXPECT_EQ(cblException, c.fitsFloat ? 0 : cblValueTooLarge) << c.value;
    cblException = 0;
    CobUnalignedDouble d = 1.5;
    storeReal(&d, c.value);
    EXPECT_EQ(d, c.fitsDouble ? c.value : 1.5) << c.value;
    EXPECT_EQ(cblException, c.fitsDouble ? 0 : cblValueTooLarge) << c.value;
  }
  cblException = 0;
  float f = 1.5f;
  // The quotient 1e60 is a valid double, so the range check has to be made against the float
  // target.
  realDivide(&f, 1e30, 1e-30);
  EXPECT_EQ(f, 1.5f);
  EXPECT_EQ(cblException, cblValueTooLarge);
}

TEST_F(BinaryStore, MostNegativeByMinusOneLeavesANativeItem) {
  long long native = LLONG_MIN;
  // The quotient 2^63 is one more than LLONG_MAX, and the plain C++ division would overflow, which
  // is undefined.
  binaryDivide(&native, native, -1, 0);
  EXPECT_EQ(native, LLONG_MIN);
  EXPECT_EQ(cblException, cblValueTooLarge);
  cblException = 0;
  int small = INT_MIN;
  binaryDivide(&small, small, -2, 0);
  // Dividing by -2 gives 2^30, which fits, so the most negative value alone is no reason to
  // refuse.
  EXPECT_EQ(small, INT_MIN / -2);
  EXPECT_EQ(cblException, 0);
}

TEST_F(BinaryStore, NativeItemsWithoutPictureWrapAtTheirWidthAndMayBeUnaligned) {
  alignas(8) char record[16] = {};
  // record is aligned to 8, so record + 1 is an odd address; the item is read back with memcpy
  // because a plain short may not be read there.
  auto* item = reinterpret_cast<CobUnalignedShort*>(record + 1);
  storeBinary(item, 70000, 0);
  short held;
  std::memcpy(&held, record + 1, sizeof held);
  // 70000 - 65536 = 4464 remains in 16 bits, and no bit is set without a picture.
  EXPECT_EQ(held, static_cast<short>(70000));
  EXPECT_EQ(cblException, 0);
  int signedItem = 0;
  binarySubtract(&signedItem, signedItem, 7, 0);
  EXPECT_EQ(signedItem, -7);
  unsigned int unsignedItem = 0;
  // The result is -7, which plain wrapping would turn into 4294967295 - 6.
  binarySubtract(&unsignedItem, 3, 10, 0);
  EXPECT_EQ(unsignedItem, 7u);  // the magnitude, as the decimal store
}

TEST_F(BinaryStore, DecimalStoreIntoAnUnsignedBinaryPictureKeepsTheMagnitude) {
  CobInt16 item;  // BINARY PIC 99 has a signed storage type
  item = 1;
  // The item is the same in both moves; the sign flag in the word, not the storage type, decides
  // whether the minus is kept.
  SIDI(-5).move(&item, pic99, 0);
  EXPECT_EQ(static_cast<long long>(item), 5);
  SIDI(-5).move(&item, picS9_4, 0);
  EXPECT_EQ(static_cast<long long>(item), -5);
}

TEST_F(BinaryStore, QuotientTruncatesTowardZero) {
  CobInt32 item;
  item = -7;
  binaryDivide(&item, item, 2, static_cast<int>(cobFlag(9, 0, cobSigned)));
  // -7 / 2 is -3.5; rounding down would give -4.
  EXPECT_EQ(static_cast<long long>(item), -3);
}

// The 64-bit sums and differences, for operands of at most 18 digits,
// store what the 128-bit ones store: into every width of item with and
// without a picture, signed and unsigned, aligned or not, the digits cut
// and the bit set alike.
template <typename Target>
void expectNarrowLikeWide(long long a, long long b, int word, bool subtract) {
  // Both items start as zeros, so a store that leaves its target alone still compares equal.
  Target wide{}, narrow{};
  cblException = 0;
  subtract ? binarySubtract(&wide, a, b, word) : binaryAdd(&wide, a, b, word);
  // Saved here because the next line clears the shared value for the second run.
  const int wideException = cblException;
  cblException = 0;
  subtract ? binarySubtract64(&narrow, a, b, word) : binaryAdd64(&narrow, a, b, word);
  const std::string what = std::to_string(a) + (subtract ? " - " : " + ") + std::to_string(b);
  // Comparing bytes avoids relying on the item's own conversions. A failed ASSERT returns from
  // this helper only, and the caller goes on with the next type.
  ASSERT_EQ(std::memcmp(&wide, &narrow, sizeof wide), 0) << what << " word " << word;
  ASSERT_EQ(cblException, wideException) << what << " word " << word;
}

TEST_F(BinaryStore, SixtyFourBitSumsStoreWhatTheWideOnesStore) {
  std::mt19937_64 random(94);
  // Two operands of this size sum to about 2 * 10^18, well inside the signed 64-bit limit of about
  // 9.2 * 10^18, which is why 18 digits is the bound.
  const long long largest = 999999999999999999LL;
  auto operand = [&]() -> long long {
    long long magnitude = 0;
    switch (random() % 4) {
      case 0:
        magnitude = largest;
        break;
      case 1: {  // all nines of some length
        // Nines of 1 to 18 digits sit just below a power of ten, where adding 1 lengthens the
        // result by a digit.
        const int digits = 1 + static_cast<int>(random() % 18);
        for (int i = 0; i < digits; ++i) magnitude = magnitude * 10 + 9;
        break;
      }
      case 2:
        magnitude = static_cast<long long>(random() % 300);
        break;
      default:
        // The modulus is 10^18, so largest itself can also come up.
        magnitude = static_cast<long long>(random() % static_cast<unsigned long long>(largest + 1));
    }
    return random() % 2 == 0 ? -magnitude : magnitude;
  };
  for (int trial = 0; trial < 20000; ++trial) {
    const long long a = operand(), b = operand();
    // Digit counts run from 0 to 18 regardless of the item's width, so a picture may allow more
    // digits than the item can hold.
    const int digits = static_cast<int>(random() % 19);  // 0: no picture
    const unsigned int sign = random() % 2 == 0 ? cobSigned : 0;
    const int word = static_cast<int>(cobFlag(static_cast<unsigned>(digits), 0, sign));
    const bool subtract = random() % 2 == 0;
    expectNarrowLikeWide<CobInt8>(a, b, word, subtract);
    expectNarrowLikeWide<CobUnt8>(a, b, word, subtract);
    expectNarrowLikeWide<CobInt16>(a, b, word, subtract);
    expectNarrowLikeWide<CobUnt32>(a, b, word, subtract);
    expectNarrowLikeWide<CobInt64>(a, b, word, subtract);
    expectNarrowLikeWide<CobUnt64>(a, b, word, subtract);
    expectNarrowLikeWide<signed char>(a, b, word, subtract);
    expectNarrowLikeWide<unsigned short>(a, b, word, subtract);
    expectNarrowLikeWide<CobUnalignedInt>(a, b, word, subtract);
    expectNarrowLikeWide<unsigned int>(a, b, word, subtract);
    expectNarrowLikeWide<long long>(a, b, word, subtract);
    expectNarrowLikeWide<unsigned long long>(a, b, word, subtract);
  }
}

}  // namespace
