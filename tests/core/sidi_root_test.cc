// The decimal square root: exact roots come out whole at every scale,
// others are cut after their 32nd digit.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "decimal_text.h"
#include "sidi.h"

namespace {

class SquareRootTest : public ::testing::Test {
 protected:
  void SetUp() override { cblException = 0; }
};

struct RootCase {
  const char* value;
  const char* root;
};

template <size_t n>
void expectRoots(const RootCase (&cases)[n]) {
  for (const RootCase& c : cases) EXPECT_EQ(squareRoot(dec(c.value)), dec(c.root)) << c.value;
  EXPECT_EQ(cblException, 0);
}

// The squares of roots of one to 16 digits are exact products, whatever
// the roots' scale: the root of each comes back whole, with an even and
// an odd exponent alike (0.09 and 0.9 x 10^-1 differ in their pairs).
TEST_F(SquareRootTest, ExactSquaresGiveTheirRootsAtEveryScale) {
  const char* const roots[] = {"1", "2", "3", "7", "9", "12", "31", "99", "316", "1234567", "9999999999999999",
                               "1234567890123456", "4142135623730951"};
  for (const char* digits : roots) {
    for (int scale = -49; scale <= 49; ++scale) {
      const SIDI root = raw(1, scale, digits);  // d.ddd x 10^scale
      const SIDI square = root * root;
      ASSERT_EQ(cblException, 0) << digits << " x 10^" << scale;
      EXPECT_EQ(squareRoot(square), root) << digits << " x 10^" << scale;
    }
  }
  EXPECT_EQ(cblException, 0);
}

// The squares 0.01 to 9.61 of 0.1 to 3.1: a root through a double falls
// below 11 of them.
TEST_F(SquareRootTest, SquaresOfTenthsAreExact) {
  for (int tenths = 1; tenths <= 31; ++tenths) {
    const SIDI root = SIDI(tenths) / SIDI(10);
    EXPECT_EQ(squareRoot(root * root), root) << tenths;
  }
  EXPECT_EQ(squareRoot(dec("0.09")), dec("0.3"));
  EXPECT_EQ(squareRoot(dec("0.09")).toString(), ".3");
}

// Irrational and other long roots: their first 32 digits, the rest cut,
// also where a 9 or a 0 would tempt rounding.
TEST_F(SquareRootTest, OtherRootsAreCutAfter32Digits) {
  const RootCase cases[] = {
      {"2", "1.4142135623730950488016887242096"},
      {"3", "1.7320508075688772935274463415058"},
      {"5", "2.2360679774997896964091736687312"},
      {"10", "3.1622776601683793319988935444327"},
      {"0.2", "0.44721359549995793928183473374625"},
      {"0.02", "0.14142135623730950488016887242096"},
      {"12345678901234567890123456789012", "3513641828820144.2531112223816998"},
      // Just below a square of 16 digits, and just above 1 and below it.
      {"99999999999999980000000000000000", "9999999999999998.9999999999999999"},
      {"99999999999999999999999999999999", "9999999999999999.9999999999999999"},
      {"1.0000000000000000000000000000001", "1"},
      {"0.99999999999999999999999999999999", "0.99999999999999999999999999999999"},
  };
  expectRoots(cases);
}

// The ends of the decimal range: every root lies well inside it.
TEST_F(SquareRootTest, LargestAndSmallestValues) {
  const RootCase cases[] = {
      {"1E98", "1E49"},
      {"1E-98", "1E-49"},
      {"1E99", "3.1622776601683793319988935444327E49"},
      {"1E-99", "3.1622776601683793319988935444327E-50"},
      {"2E-99", "4.4721359549995793928183473374625E-50"},
      {"9.9999999999999999999999999999999E99", "9.9999999999999999999999999999999E49"},
  };
  expectRoots(cases);
}

// Every root of a random 32-digit value is the largest 32-digit value
// whose square does not exceed it: the root squared is at most the value,
// and one unit more in the root's last digit squares above it. The
// products are checked in 64-digit columns, outside the decimal type.
TEST_F(SquareRootTest, RandomValuesGiveTheLargestRootNotAbove) {
  // The digits of a as 64 columns, then compared with b's 32 digits
  // followed by zeros: returns a's columns minus b's, as -1, 0 or 1.
  auto square = [](const std::string& digits) {
    std::vector<int> columns(64, 0);
    for (int i = 0; i < 32; ++i)
      for (int j = 0; j < 32; ++j) columns[i + j + 1] += (digits[i] - '0') * (digits[j] - '0');
    for (int k = 63; k > 0; --k) {
      columns[k - 1] += columns[k] / 10;
      columns[k] %= 10;
    }
    return columns;
  };
  // The root's digits r (the point after the first) against the value's
  // digits v: r.rrr^2 has its point after two columns, and v's digits
  // line up from the column its exponent gives.
  auto compareSquare = [&](const std::string& root, const SIDI& value, int rootExponent) {
    const std::vector<int> columns = square(root);
    std::vector<int> target(64, 0);
    const int first = value.exponent - 2 * rootExponent;  // 0 or 1: value's digit 0 at column 1 - first
    const std::string valueDigits = digitsOf(value.mantissa);
    for (int i = 0; i < 32; ++i) target[1 - first + i] = valueDigits[i] - '0';
    for (int k = 0; k < 64; ++k)
      if (columns[k] != target[k]) return columns[k] < target[k] ? -1 : 1;
    return 0;
  };
  std::mt19937_64 random(20240611);
  for (int n = 0; n < 2000; ++n) {
    std::string digits(32, '0');
    digits[0] = static_cast<char>('1' + random() % 9);
    for (int i = 1; i < 32; ++i) digits[i] = static_cast<char>('0' + random() % 10);
    const int exponent = static_cast<int>(random() % 199) - 99;
    const SIDI value = raw(1, exponent, digits);
    const SIDI root = squareRoot(value);
    ASSERT_EQ(root.sign, 1);
    ASSERT_NE(root.mantissa.getDigit(0), 0);
    const std::string rootDigits = digitsOf(root.mantissa);
    EXPECT_LE(compareSquare(rootDigits, value, root.exponent), 0) << digits << "E" << exponent;
    // One unit more in the last digit; a root of all nines is never cut
    // below a value of 32 digits.
    std::string above = rootDigits;
    int i = 31;
    while (i >= 0 && above[i] == '9') above[i--] = '0';
    if (i < 0) continue;
    ++above[i];
    EXPECT_GT(compareSquare(above, value, root.exponent), 0) << digits << "E" << exponent;
  }
  EXPECT_EQ(cblException, 0);
}

TEST_F(SquareRootTest, ZeroAndNegativeValues) {
  EXPECT_EQ(squareRoot(SIDI()), SIDI());
  EXPECT_EQ(cblException, 0);
  EXPECT_EQ(squareRoot(dec("-4")), SIDI());
  EXPECT_EQ(cblException, cblNotANumber);
}

}  // namespace
