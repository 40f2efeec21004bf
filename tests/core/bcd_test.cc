/*
 * Checks the 32-digit decimal type BCD and the bcd128 conversions between binary values and
 * half-byte digits. bcdOf fills digits from the left, so "1" stands for 10^31, and digitsOf turns
 * a value back into 32 characters. Addition, subtraction and conversion to digits are compared
 * with slow references that work one digit at a time, over edge values and seeded random ones;
 * rounding, shifts, comparison and output are held against fixed results. Operations such as add,
 * round and the shifts change the value in place and return a flag, digit or count, so both the
 * result and the return value are checked.
 */
#include "bcd.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bcd128.h"
#include "decimal_text.h"

namespace {

// Digit-by-digit reference of the decimal sum or difference of two
// 32-digit texts; returns the carry (or 1 for "no borrow").
int referenceAddOrSubtract(std::string const& a, std::string const& b, bool subtract,
                           std::string& result) {
  result.assign(32, '0');
  int carry = 0;
  for (int i = 31; i >= 0; --i) {
    int d = subtract ? (a[i] - '0') - (b[i] - '0') - carry : (a[i] - '0') + (b[i] - '0') + carry;
    // carry doubles as the borrow: for 3 - 5, d is -2, the digit becomes 8 and 1 is taken from the
    // next position to the left.
    carry = subtract ? d < 0 : d > 9;
    result[i] = static_cast<char>('0' + (subtract ? (d + 10) % 10 : d % 10));
  }
  return subtract ? !carry : carry;
}

// Random 32-digit texts that favour the digits 0 and 9, where carries
// and borrows run far.
std::string randomDigits(std::mt19937_64& random) {
  std::string text;
  for (int i = 0; i < 32; ++i) {
    int pick = static_cast<int>(random() % 4);
    // 0 and 9 each come up about 30 percent of the time (a quarter plus a tenth of the remaining
    // half), each other digit about 5 percent.
    text += static_cast<char>('0' + (pick == 0 ? 0 : pick == 1 ? 9 : random() % 10));
  }
  return text;
}

TEST(BcdArithmetic, AddAndSubtractMatchDigitByDigitArithmetic) {
  // The fixed seed repeats the same operands on each run, so a failure can be reproduced.
  std::mt19937_64 random(42);
  for (int round = 0; round < 20000; ++round) {
    std::string a = randomDigits(random), b = randomDigits(random);
    for (bool subtract : {false, true}) {
      std::string expected;
      int expectedFlag = referenceAddOrSubtract(a, b, subtract, expected);
      // add and subtract overwrite value, so it is built anew for each direction.
      BCD value = bcdOf(a);
      int flag = subtract ? value.subtract(bcdOf(b)) : value.add(bcdOf(b));
      ASSERT_EQ(digitsOf(value), expected) << a << (subtract ? " - " : " + ") << b;
      ASSERT_EQ(flag, expectedFlag) << a << (subtract ? " - " : " + ") << b;
    }
  }
}

TEST(BcdArithmetic, CarryAndBorrowLeaveDigitZero) {
  std::string nines(32, '9');
  BCD sum = bcdOf(nines);
  // The 1 needs its 31 leading zeros to land in the last digit; a bare "1" would add 10^31.
  EXPECT_EQ(sum.add(bcdOf("00000000000000000000000000000001")), 1);
  EXPECT_TRUE(sum.isZero());

  BCD difference = bcdOf("1");
  EXPECT_EQ(difference.subtract(bcdOf("2")), 0);  // 10^32 - 10^31
  EXPECT_EQ(digitsOf(difference), "9" + std::string(31, '0'));

  BCD same = bcdOf("5");
  EXPECT_EQ(same.subtract(BCD()), 1);  // anything is at least zero
  EXPECT_EQ(same, bcdOf("5"));
}

// n is the position, counted from 0, that receives the five; it and the digits after it are then
// cleared. For 9950 at 2, 5 + 5 carries through both nines and out of the top, while for 1249 at
// 2, 4 + 5 stays 9 and 12 remains.
TEST(BcdRounding, RoundAddsFiveAndTruncates) {
  struct Case {
    const char* digits;
    int n;
    const char* expected;
    int carry;
  } cases[] = {
      {"9940", 2, "99", 0},
      {"9950", 2, "", 1},     // the carry leaves digit 0; all digits zero
      {"1249", 2, "12", 0},
      {"5", 0, "", 1},
      {"4", 0, "", 0},
      {"123", 32, "123", 0},  // nothing to round
      {"123", -1, "", 0},     // every digit cleared
  };
  for (auto const& c : cases) {
    BCD value = bcdOf(c.digits);
    EXPECT_EQ(value.round(c.n), c.carry) << c.digits << " at " << c.n;
    EXPECT_EQ(value, bcdOf(c.expected)) << c.digits << " at " << c.n;
  }
}

TEST(BcdRounding, TruncateKeepsTheLeadingDigits) {
  std::string all = "12345678912345678912345678912345";
  // The counts sit around the boundary between the two 16-digit halves and on and beyond both ends
  // of the range.
  for (int n : {-1, 0, 1, 15, 16, 17, 31, 32, 40}) {
    BCD value = bcdOf(all);
    value.truncate(n);
    int kept = n < 0 ? 0 : n > 32 ? 32 : n;
    EXPECT_EQ(digitsOf(value), all.substr(0, kept) + std::string(32 - kept, '0')) << n;
  }
}

TEST(BcdShifts, DigitShiftsMoveWholeDigits) {
  BCD value = bcdOf("12300000000000000000000000000045");
  EXPECT_EQ(value.dShl(), 1);
  EXPECT_EQ(digitsOf(value), "23000000000000000000000000000450");
  EXPECT_EQ(value.dShr(), 0);
  EXPECT_EQ(value.dShr(), 5);
  EXPECT_EQ(digitsOf(value), "00230000000000000000000000000004");
  // The 7 enters at the left and the last digit, the 4, drops out.
  value.shiftDigitIn(7);
  EXPECT_EQ(digitsOf(value), "70023000000000000000000000000000");

  BCD shifted = bcdOf("123");
  shifted.dShr(17);  // across the halves
  EXPECT_EQ(digitsOf(shifted), std::string(17, '0') + "123" + std::string(12, '0'));
  shifted.dShl(17);
  EXPECT_EQ(shifted, bcdOf("123"));
  // Counts of the full width or more must give zero; a plain C++ shift by at least the width of
  // its operand is undefined.
  shifted.dShl(32);
  EXPECT_TRUE(shifted.isZero());
  BCD right = bcdOf("9");
  right.dShr(40);
  EXPECT_TRUE(right.isZero());
}

TEST(BcdShifts, BitShiftsMoveTheWhole128Bits) {
  BCD value(0, 1);
  // The constructor takes the high half first. The single bit moves from the low half to the high
  // one, on to the top bit, and back down 127 places to where it started.
  value.bShl(64);
  EXPECT_EQ(value, BCD(1, 0));
  value.bShl(63);
  EXPECT_EQ(value, BCD(0x8000000000000000ULL, 0));
  value.bShr(127);
  EXPECT_EQ(value, BCD(0, 1));
  value.bShl(128);
  EXPECT_TRUE(value.isZero());
}

TEST(BcdShifts, NormalizeLeftShiftsOutLeadingZeros) {
  BCD value = bcdOf("000000000000000000045");
  EXPECT_FALSE(value.isNormalLeft());
  EXPECT_EQ(value.normalizeLeft(), 19);
  EXPECT_EQ(value, bcdOf("45"));
  EXPECT_TRUE(value.isNormalLeft());
  // Zero has no nonzero digit to bring to the front, so it counts as normalized and the shift
  // count is 0.
  BCD zero;
  EXPECT_EQ(zero.normalizeLeft(), 0);
  EXPECT_TRUE(zero.isNormalLeft());
}

TEST(BcdAccess, GetDigitReadsEachPositionAndZeroBeyond) {
  BCD value = bcdOf("12345678901234567890123456789012");
  EXPECT_EQ(value.getDigit(0), 1);
  EXPECT_EQ(value.getDigit(15), 6);
  EXPECT_EQ(value.getDigit(16), 7);
  EXPECT_EQ(value.getDigit(31), 2);
  EXPECT_EQ(value.getDigit(32), 0);
  // Digit 0 is the top half-byte of high and digit 16 the top half-byte of low, so the hexadecimal
  // form reads like the decimal text.
  EXPECT_EQ(value.high, 0x1234567890123456ULL);
  EXPECT_EQ(value.low, 0x7890123456789012ULL);
}

TEST(BcdCompare, HighHalvesDecideFirst) {
  // small has the larger low half, so a comparison that looked at the low halves first would get
  // this wrong.
  BCD small(1, 0x9999999999999999ULL), large(2, 0);
  EXPECT_EQ(compare(small, large), -1);
  EXPECT_EQ(compare(large, small), 1);
  EXPECT_EQ(compare(small, small), 0);
  EXPECT_TRUE(large > small);
  EXPECT_TRUE(small < large);
  EXPECT_TRUE(large >= large);
  EXPECT_FALSE(small >= large);
  EXPECT_TRUE(small == BCD(1, 0x9999999999999999ULL));
}

// The digits of a binary value as a 128-bit number of half-bytes, one
// digit at a time.
u128 referenceDigits(u128 value) {
  u128 digits = 0;
  // 45 puts 5 at shift 0 and 4 at shift 4, giving 0x45.
  for (int shift = 0; value != 0; value /= 10, shift += 4) digits |= (value % 10) << shift;
  return digits;
}

TEST(BcdBinaryConversion, DigitGroupsBecomeHalfBytes) {
  const uint64_t e8 = 100000000;
  std::mt19937_64 random(5);
  std::vector<std::vector<uint64_t>> groups = {
      {0, 0, 0, 0}, {e8 - 1, e8 - 1, e8 - 1, e8 - 1}, {1, 10, 100, 1000},
      {10000, 9999, 99990000, 10001}, {12345678, 90123456, 78901234, 56789012}};
  for (int round = 0; round < 10000; ++round)
    groups.push_back({random() % e8, random() % e8, random() % e8, random() % 10000});
  for (auto const& g : groups) {
    // The groups weigh 10^24, 10^16, 10^8 and 1: {1, 10, 100, 1000} has the digits 1 00000010
    // 00000100 00001000. Both conversions below must match this one reference.
    u128 expected = referenceDigits(((u128(g[0]) * e8 + g[1]) * e8 + g[2]) * e8 + g[3]);
    ASSERT_TRUE(bcd128::digitsFromEightDigitGroups(g[0], g[1], g[2], g[3]) == expected)
        << g[0] << " " << g[1] << " " << g[2] << " " << g[3];
    ASSERT_TRUE(bcd128::digitsFromEightDigitGroupsScalar(g[0], g[1], g[2], g[3]) == expected)
        << g[0] << " " << g[1] << " " << g[2] << " " << g[3];
  }
}

TEST(BcdBinaryConversion, BinaryAndDigitsRoundTrip) {
  std::mt19937_64 random(6);
  std::vector<u128> values = {0, 1, 9, 10, 99999999, 100000000, 9999999999999999ULL,
                              10000000000000000ULL, ~0ULL};
  // Becomes 10^32, the first value with 33 digits; 32 half-bytes fill the 128 bits, so the values
  // tested stay below it.
  u128 largest = 1;
  for (int i = 0; i < 32; ++i) largest *= 10;
  values.push_back(largest - 1);
  for (int round = 0; round < 10000; ++round)
    values.push_back((u128(random()) << 64 | random()) % (random() % 2 ? largest : u128(~0ULL)));
  for (u128 value : values) {
    u128 digits = bcd128::digitsFromBinary(value);
    ASSERT_TRUE(digits == referenceDigits(value)) << uint64_t(value >> 64) << ":" << uint64_t(value);
    // Up to 19 digits come back exactly.
    if (value < largest / 10000000000000ULL) {
      // The bound above is 10^32 / 10^13 = 10^19, which still fits an unsigned 64-bit result.
      ASSERT_EQ(bcd128::binaryFromDigits(digits), uint64_t(value)) << uint64_t(value);
    }
  }
}

TEST(BcdBinaryConversion, WideDivisionKeepsTheRemainder) {
  uint64_t remainder;
  u128 n = (u128(12345) << 64) | 678;
  EXPECT_EQ(bcd128::divideWide(n, 1000000007ULL, remainder), uint64_t(n / 1000000007ULL));
  EXPECT_EQ(remainder, uint64_t(n % 1000000007ULL));
  // 2^127 - 1 divided by 2^64 - 1 gives 2^63, with 2^63 - 1 left over. The high half of the
  // dividend is below the divisor, which keeps the quotient within 64 bits.
  EXPECT_EQ(bcd128::divideWide(~u128(0) >> 1, ~0ULL, remainder), 0x8000000000000000ULL);
  EXPECT_EQ(remainder, 0x7FFFFFFFFFFFFFFFULL);
}

TEST(BcdOutput, PrintsBothHalvesInTheStreamBase) {
  std::ostringstream out;
  out << std::hex << bcdOf("125");
  EXPECT_EQ(out.str(), "1250000000000000, 0");
}

}  // namespace
