#include "sidi.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "decimal_text.h"

namespace {

__extension__ typedef __int128 Int128;

// A value as text that shows all three members: "+E-1 3333...".
std::string show(SIDI const& v) {
  return std::string(v.sign < 0 ? "-" : v.sign > 0 ? "+" : "0") + "E" + std::to_string(v.exponent) +
         " " + digitsOf(v.mantissa);
}

bool isNormal(SIDI const& v) {
  if (v.sign == 0) return v.exponent == 0 && v.mantissa.isZero();
  return v.mantissa.getDigit(0) != 0 && v.exponent >= -99 && v.exponent <= 99;
}

class SidiTest : public ::testing::Test {
 protected:
  void SetUp() override { cblException = 0; }
};

SIDI apply(SIDI const& a, char op, SIDI const& b) {
  switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    default: return a / b;
  }
}

struct ArithmeticCase {
  const char* a;
  char op;
  const char* b;
  const char* expected;
  int bits;
};

TEST_F(SidiTest, OperatorsGiveTruncatedExactResults) {
  const std::string nines32(32, '9');
  const std::string ones32 = "1." + std::string(31, '1');
  ArithmeticCase cases[] = {
      {"0.1", '+', "0.2", "0.3", 0},
      {"1E31", '+', "1", "10000000000000000000000000000001", 0},
      {"1E32", '+', "1", "1E32", 0},  // too far apart: the smaller is dropped
      {"1", '+', "1E-31", "1.0000000000000000000000000000001", 0},
      {"1", '+', "1E-32", "1", 0},
      {"-3", '+', "5", "2", 0},
      {"3", '+', "-5", "-2", 0},
      {"-3", '+', "-5", "-8", 0},
      {"0", '+', "-5", "-5", 0},
      {"1", '-', "1E40", "-1E40", 0},
      {"5", '-', "5", "0", 0},
      {"3", '-', "5", "-2", 0},
      {"-3", '-', "-5", "2", 0},
      {"-3", '-', "5", "-8", 0},
      {"0", '-', "5", "-5", 0},
      {"5", '-', "0", "5", 0},
      {"1E32", '-', "1", "1E32", 0},
      {"1", '-', "1E-31", "0.9999999999999999999999999999999", 0},
      {"123", '*', "0.01", "1.23", 0},
      {"-4", '*', "2.5", "-10", 0},
      {"-4", '*', "-2.5", "10", 0},
      {"0", '*', "-2.5", "0", 0},
      // Of 33 columns the first 32 stay, whether column 0 is zero or not.
      {nines32.c_str(), '*', "2", "19999999999999999999999999999999E1", 0},
      {ones32.c_str(), '*', "2", "2.222222222222222222222222222222", 0},
      {"1", '/', "3", "0.3333333333333333333333333333333", 0},
      {"2", '/', "3", "0.6666666666666666666666666666666", 0},
      {"10", '/', "4", "2.5", 0},
      {"-10", '/', "4", "-2.5", 0},
      {"10", '/', "-4", "-2.5", 0},
      {"-10", '/', "-4", "2.5", 0},
      {"0", '/', "4", "0", 0},
      {"7", '/', "0", "0", 0x4},
      {"0", '/', "0", "0", 0x4},
      {"1", '/', "7", "0.1428571428571428571428571428571", 0},
      // A remainder and a divisor that differ only in their last digits.
      {"1.0000000000000000000000000000003", '/', "1.0000000000000000000000000000005",
       "0.9999999999999999999999999999998", 0},
      // Exponent limits.
      {"5E50", '*', "5E49", "2.5E99", 0x1},
      {"2E50", '*', "3E49", "6E99", 0},
      {"1E-50", '*', "1E-50", "1E-99", 0x2},
      {"1E-50", '/', "1E50", "1E-99", 0x2},
      {"1E50", '/', "1E-50", "1E99", 0x1},
      {"9E99", '+', "9E99", "1.8E99", 0x1},
      {"-9E99", '-', "9E99", "-1.8E99", 0x1},
      {"9E99", '+', "9E98", "9.9E99", 0},
  };
  for (auto const& c : cases) {
    cblException = 0;
    SIDI result = apply(dec(c.a), c.op, dec(c.b));
    std::string what = std::string(c.a) + " " + c.op + " " + c.b;
    EXPECT_EQ(show(result), show(dec(c.expected))) << what;
    EXPECT_EQ(cblException, c.bits) << what;
  }
}

TEST_F(SidiTest, ExceptionBitsAccumulate) {
  SIDI zero = dec("7") / dec("0");
  SIDI large = dec("5E50") * dec("5E49");
  EXPECT_EQ(cblException, 0x5);
  EXPECT_EQ(zero.sign, 0);
  EXPECT_EQ(large.exponent, 99);
}

// Random operands as integers with a scale: value x 10^-scale.
struct Scaled {
  Int128 value;
  int scale;
};

std::string integerText(Int128 v) {
  if (v == 0) return "0";
  std::string text;
  for (Int128 m = v < 0 ? -v : v; m != 0; m /= 10) text.insert(text.begin(), char('0' + int(m % 10)));
  return (v < 0 ? "-" : "") + text;
}

SIDI toSidi(Scaled s) { return dec(integerText(s.value) + "E-" + std::to_string(s.scale)); }

Scaled randomScaled(std::mt19937_64& random, int maxDigits) {
  int digits = 1 + static_cast<int>(random() % maxDigits);
  Int128 value = 1 + random() % 9;
  for (int i = 1; i < digits; ++i) value = value * 10 + random() % 10;
  if (random() % 2) value = -value;
  return Scaled{value, static_cast<int>(random() % 5)};
}

Int128 pow10(int n) {
  Int128 p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// Operands of up to 15 digits with up to 4 decimals span at most 20 digit
// positions, so sums, differences and products are exact.
TEST_F(SidiTest, AddSubtractMultiplyAgreeWithIntegerArithmetic) {
  std::mt19937_64 random(7);
  for (int round = 0; round < 20000; ++round) {
    Scaled a = randomScaled(random, 15), b = randomScaled(random, 15);
    int scale = a.scale > b.scale ? a.scale : b.scale;
    Int128 alignedA = a.value * pow10(scale - a.scale), alignedB = b.value * pow10(scale - b.scale);
    struct {
      char op;
      Scaled expected;
    } checks[] = {{'+', {alignedA + alignedB, scale}},
                  {'-', {alignedA - alignedB, scale}},
                  {'*', {a.value * b.value, a.scale + b.scale}}};
    for (auto const& check : checks) {
      SIDI result = apply(toSidi(a), check.op, toSidi(b));
      ASSERT_EQ(show(result), show(toSidi(check.expected)))
          << integerText(a.value) << "E-" << a.scale << " " << check.op << " "
          << integerText(b.value) << "E-" << b.scale;
      ASSERT_TRUE(isNormal(result));
    }
  }
  EXPECT_EQ(cblException, 0);
}

// Long division of the two mantissas in binary: the quotient's 32 digit
// steps, the first of which is 0 when a's mantissa is the smaller.
SIDI referenceQuotient(SIDI const& a, SIDI const& b) {
  std::string da = digitsOf(a.mantissa), db = digitsOf(b.mantissa);
  da.erase(da.find_last_not_of('0') + 1);
  db.erase(db.find_last_not_of('0') + 1);
  // Both mantissas without their common trailing zeros fit 128 bits.
  size_t width = da.size() > db.size() ? da.size() : db.size();
  Int128 remainder = 0, divisor = 0;
  for (size_t i = 0; i < width; ++i) {
    remainder = remainder * 10 + (i < da.size() ? da[i] - '0' : 0);
    divisor = divisor * 10 + (i < db.size() ? db[i] - '0' : 0);
  }
  std::string quotient;
  for (int k = 0; k < 32; ++k) {
    quotient += char('0' + int(remainder / divisor));
    remainder = remainder % divisor * 10;
  }
  std::string sign = a.sign == b.sign ? "" : "-";
  return dec(sign + quotient.substr(0, 1) + "." + quotient.substr(1) + "E" +
             std::to_string(a.exponent - b.exponent));
}

TEST_F(SidiTest, DivisionAgreesWithLongDivision) {
  std::mt19937_64 random(11);
  for (int round = 0; round < 20000; ++round) {
    SIDI a = toSidi(randomScaled(random, 18)), b = toSidi(randomScaled(random, 18));
    SIDI result = a / b;
    ASSERT_EQ(show(result), show(referenceQuotient(a, b))) << a << " / " << b;
    ASSERT_TRUE(isNormal(result));
  }
  EXPECT_EQ(cblException, 0);
}

TEST_F(SidiTest, NormalizeShiftsBeforeItHoldsTheExponent) {
  struct Case {
    SIDI value;
    const char* expected;
    int bits;
  } cases[] = {
      {raw(1, 5, "00045"), "4.5E2", 0},
      {raw(1, 100, "06"), "6E99", 0},  // the shift brings it back in range
      {raw(-1, 100, "6"), "-6E99", 0x1},
      {raw(1, -99, "05"), "5E-99", 0x2},  // held at -99, mantissa kept
      {raw(1, 7, ""), "0", 0},
      {raw(0, 7, "5"), "0", 0},
  };
  for (auto& c : cases) {
    cblException = 0;
    std::string before = show(c.value);
    EXPECT_EQ(show(c.value.normalize()), show(dec(c.expected))) << before;
    EXPECT_EQ(cblException, c.bits) << before;
  }
}

TEST_F(SidiTest, TruncateCutsTowardZero) {
  struct Case {
    const char* value;
    int decimals;
    const char* expected;
  } cases[] = {
      {"12.345", 2, "12.34"},  {"-12.345", 2, "-12.34"}, {"12.345", 0, "12"},
      {"-0.004", 2, "0"},      {"0.999", 0, "0"},        {"123", -1, "120"},
      {"1E5", 2, "1E5"},       {"0", 3, "0"},
  };
  for (auto const& c : cases) {
    SIDI value = dec(c.value);
    EXPECT_EQ(show(value.truncate(c.decimals)), show(dec(c.expected))) << c.value;
  }
}

TEST_F(SidiTest, IntegerTakesTheIntegerPart) {
  EXPECT_EQ(integer(dec("-123.9")), -123);
  EXPECT_EQ(integer(dec("0.5")), 0);
  EXPECT_EQ(integer(dec("0")), 0);
  EXPECT_EQ(integer(dec("999999999")), 999999999);
  EXPECT_EQ(integer(dec("-999999999.99")), -999999999);
  EXPECT_EQ(cblException, 0);
  EXPECT_EQ(integer(dec("1000000000")), 0);
  EXPECT_EQ(cblException, 0x8);
}

TEST_F(SidiTest, RealGivesTheNearestDouble) {
  EXPECT_EQ(real(dec("0")), 0.0);
  EXPECT_EQ(real(dec("2.5")), 2.5);
  EXPECT_EQ(real(dec("-0.1")), -0.1);
  EXPECT_EQ(real(dec("1E99")), 1e99);
  EXPECT_EQ(real(dec("-1.5E-99")), -1.5e-99);
  EXPECT_EQ(real(dec("123456789012345678")), 123456789012345678.0);
  EXPECT_EQ(real(dec("0.3333333333333333333333333333333")), 1.0 / 3.0);
}

TEST_F(SidiTest, SignOperations) {
  SIDI value = dec("2.5");
  EXPECT_EQ(value.getSign(), 1);
  EXPECT_EQ(show(-value), show(dec("-2.5")));
  value.negate();
  EXPECT_EQ(value.getSign(), -1);
  EXPECT_EQ(show(value), show(dec("-2.5")));
  SIDI zero;
  zero.negate();
  EXPECT_EQ(show(zero), show(SIDI()));
  EXPECT_EQ(show(-SIDI()), show(SIDI()));
}

TEST_F(SidiTest, DebugOutputShowsSignExponentAndHalves) {
  std::ostringstream out;
  out << std::hex << dec("-0.125") << " | " << dec("12") << " | " << SIDI();
  EXPECT_EQ(out.str(),
            "--1, 1250000000000000, 0 | +1, 1200000000000000, 0 | +0, 0, 0");
}

}  // namespace
