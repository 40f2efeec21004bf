/*
 * Checks the decimal type `SIDI`, a sign, a power-of-ten exponent and a mantissa of 32 digits with
 * the point after the first. Fixed tables cover the edges: lost digits, truncation, exponent
 * limits and division by zero. Random tests then compare the operators with independent
 * arithmetic, in 128-bit integers where the operands are short and on digit strings where they are
 * wide. Values are compared through `show`, so two results match only if sign, exponent and
 * mantissa all agree. Errors gather as bits in `cblException`, which has to be cleared before a
 * check that expects particular bits.
 */
#include "sidi.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "decimal_text.h"

namespace {

// `__extension__` keeps pedantic builds from complaining about the non-standard type.
__extension__ typedef __int128 Int128;

// A value as text that shows all three members: "+E-1 3333...".
std::string show(SIDI const& v) {
  return std::string(v.sign < 0 ? "-" : v.sign > 0 ? "+" : "0") + "E" + std::to_string(v.exponent) +
         " " + digitsOf(v.mantissa);
}

// The form that results must have: zero has exponent 0 and an empty mantissa, and any other value
// starts with a nonzero digit and has an exponent from -99 to 99. This gives each value a single
// representation, which makes comparing by text valid.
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

// `bits` is the whole exception word expected afterwards: 0x1 for an exponent held at 99, 0x2 for
// one held at -99, 0x4 for a zero divisor.
struct ArithmeticCase {
  const char* a;
  char op;
  const char* b;
  const char* expected;
  int bits;
};

TEST_F(SidiTest, OperatorsGiveTruncatedExactResults) {
  // The table below stores pointers into these strings, so they need names and must live as long
  // as it does.
  const std::string nines32(32, '9');
  const std::string ones32 = "1." + std::string(31, '1');
  const std::string negativeNines32 = "-" + nines32, fraction32 = "0." + nines32;
  // Cutting example: 1 - 1.5E-32 is 0. followed by 31 nines and then 85; the 32 digits kept end in
  // 8. At the exponent limit the mantissa survives: 5E50 * 5E49 is 2.5E100 and becomes 2.5E99.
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
      // The smaller operand's lost digits still count: the difference is
      // exact up to 32 digits and cut toward zero beyond them.
      {"1", '-', "1E40", "-99999999999999999999999999999999E8", 0},
      {"1E32", '-', "1", nines32.c_str(), 0},
      {"-1E32", '-', "-1", negativeNines32.c_str(), 0},
      {"1", '-', "1E-32", fraction32.c_str(), 0},
      {"1", '-', "1.5E-32", "0.99999999999999999999999999999998", 0},
      {"5", '-', "1E-40", "4.9999999999999999999999999999999", 0},
      {"1", '-', "0.99999999999999999999999999999999", "1E-32", 0},
      {"99999999999999999999999999999999", '-', "0.5", "99999999999999999999999999999998", 0},
      {"5", '-', "5", "0", 0},
      {"3", '-', "5", "-2", 0},
      {"-3", '-', "-5", "2", 0},
      {"-3", '-', "5", "-8", 0},
      {"0", '-', "5", "-5", 0},
      {"5", '-', "0", "5", 0},
      {"1", '-', "1E-31", "0.9999999999999999999999999999999", 0},
      {"123", '*', "0.01", "1.23", 0},
      {"-4", '*', "2.5", "-10", 0},
      {"-4", '*', "-2.5", "10", 0},
      {"0", '*', "-2.5", "0", 0},
      // Of 33 columns the first 32 from the first non-zero one stay: a
      // product of 32 digits is exact.
      {nines32.c_str(), '*', "2", "19999999999999999999999999999999E1", 0},
      {ones32.c_str(), '*', "2", "2.2222222222222222222222222222222", 0},
      {"40000000000000000000000000000001", '*', "2", "80000000000000000000000000000002", 0},
      {"1234567890123456.7890123456789012", '*', "1", "1234567890123456.7890123456789012", 0},
      {"2000000000000000001", '*', "40000000000001", "80000000000002000040000000000001", 0},
      {"2000000000000003", '*', "40000000000000001", "80000000000000122000000000000003", 0},
      // Quotients have 32 significant digits, their first digit never 0.
      {"1", '/', "3", "0.33333333333333333333333333333333", 0},
      {"2", '/', "3", "0.66666666666666666666666666666666", 0},
      {"10000000000000000000000000000002", '/', "4", "2500000000000000000000000000000.5", 0},
      {"10", '/', "4", "2.5", 0},
      {"-10", '/', "4", "-2.5", 0},
      {"10", '/', "-4", "-2.5", 0},
      {"-10", '/', "-4", "2.5", 0},
      {"0", '/', "4", "0", 0},
      {"7", '/', "0", "0", 0x4},
      {"0", '/', "0", "0", 0x4},
      {"1", '/', "7", "0.14285714285714285714285714285714", 0},
      // A remainder and a divisor that differ only in their last digits.
      {"1.0000000000000000000000000000003", '/', "1.0000000000000000000000000000005",
       "0.99999999999999999999999999999980", 0},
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
    // Operators add bits and do not clear old ones, so each case starts from zero.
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
  // 0x4 from the division together with 0x1 from the product.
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
  // Works on the magnitude, because % on a negative number would give negative digits. Digits come
  // out lowest first and are inserted at the front.
  for (Int128 m = v < 0 ? -v : v; m != 0; m /= 10) text.insert(text.begin(), char('0' + int(m % 10)));
  return (v < 0 ? "-" : "") + text;
}

// Goes through text so that no `SIDI` operator takes part in building the operands: value 125 with
// scale 2 is read as "125E-2", which is 1.25.
SIDI toSidi(Scaled s) { return dec(integerText(s.value) + "E-" + std::to_string(s.scale)); }

Scaled randomScaled(std::mt19937_64& random, int maxDigits) {
  int digits = 1 + static_cast<int>(random() % maxDigits);
  // The first digit is 1 to 9, so the value is never zero and has exactly the chosen number of
  // digits. The division test relies on this for its divisors.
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
  // A fixed seed gives the same operands on each run, so a failure can be repeated.
  std::mt19937_64 random(7);
  for (int round = 0; round < 20000; ++round) {
    Scaled a = randomScaled(random, 15), b = randomScaled(random, 15);
    int scale = a.scale > b.scale ? a.scale : b.scale;
    // Both values are brought to the larger scale before adding. For 12.5 (125, scale 1) and 0.25
    // (25, scale 2) these are 1250 and 25, giving 1275 at scale 2. The product needs no alignment,
    // as its scales add: 3125 at scale 3. With 15 digits a side it has at most 30 digits, which
    // fits 128 bits.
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

// Long division of the two mantissas in binary: 32 significant quotient
// digits, after a first step that gives 0 when a's mantissa is the
// smaller.
SIDI referenceQuotient(SIDI const& a, SIDI const& b) {
  std::string da = digitsOf(a.mantissa), db = digitsOf(b.mantissa);
  // Trailing zeros go because 32 digits times ten could be close to the limit of 128 bits. Both
  // operands must be nonzero: a mantissa of zeros would become empty and leave a divisor of 0.
  da.erase(da.find_last_not_of('0') + 1);
  db.erase(db.find_last_not_of('0') + 1);
  // Both mantissas without their common trailing zeros fit 128 bits.
  size_t width = da.size() > db.size() ? da.size() : db.size();
  Int128 remainder = 0, divisor = 0;
  // The shorter mantissa is filled with zeros to the common width, so the ratio of the two stays
  // the same.
  for (size_t i = 0; i < width; ++i) {
    remainder = remainder * 10 + (i < da.size() ? da[i] - '0' : 0);
    divisor = divisor * 10 + (i < db.size() ? db[i] - '0' : 0);
  }
  // For 1 / 4 the first step gives 0, so one more step is run and that 0 is erased. The digits
  // 25000... then read as 2.5, and the exponent drops by one to give 2.5E-1.
  const int leadingZero = remainder < divisor ? 1 : 0;
  std::string quotient;
  for (int k = 0; k < 32 + leadingZero; ++k) {
    quotient += char('0' + int(remainder / divisor));
    // The remainder stays below ten times the divisor, so each step yields a single digit. It
    // holds for the first step too, since both mantissas start with a nonzero digit.
    remainder = remainder % divisor * 10;
  }
  quotient.erase(0, leadingZero);
  std::string sign = a.sign == b.sign ? "" : "-";
  return dec(sign + quotient.substr(0, 1) + "." + quotient.substr(1) + "E" +
             std::to_string(a.exponent - b.exponent - leadingZero));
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

// Exact decimal arithmetic on digit strings, for operands of any width:
// a value is sign x digits x 10^scale.
struct Exact {
  int sign;
  std::string digits;  // the magnitude, most significant first
  int scale;
};

// The mantissa has 31 digits after its point, so reading it as a whole number lowers the exponent
// by 31: 2.5 becomes 25 followed by 30 zeros, with scale -31.
Exact exactOf(SIDI const& v) { return Exact{v.sign, digitsOf(v.mantissa), v.exponent - 31}; }

std::string withoutLeadingZeros(std::string digits) {
  // For a string of zeros the search finds nothing and the whole text is erased, which is why an
  // empty result turns into "0".
  digits.erase(0, digits.find_first_not_of('0'));
  return digits.empty() ? "0" : digits;
}

// Neither string may have leading zeros, since the longer one is taken as larger. At equal length
// the order of the characters is the order of the numbers.
int compareMagnitudes(std::string const& x, std::string const& y) {
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  return x.compare(y) < 0 ? -1 : x.compare(y) > 0 ? 1 : 0;
}

// x - y for x >= y, or x + y.
std::string combineMagnitudes(std::string x, std::string y, bool subtract) {
  std::string result;
  int carry = 0;
  while (y.size() < x.size()) y.insert(y.begin(), '0');
  while (x.size() < y.size()) x.insert(x.begin(), '0');
  for (int i = static_cast<int>(x.size()) - 1; i >= 0; --i) {
    // `carry` serves as the borrow when subtracting. For 100 - 1 the columns give -1, -1 and 0,
    // stored as 9, 9 and 0 with a borrow after the first two, so the result is 099 and then 99.
    int digit = subtract ? (x[i] - '0') - (y[i] - '0') - carry : (x[i] - '0') + (y[i] - '0') + carry;
    carry = subtract ? digit < 0 : digit > 9;
    digit = subtract ? (digit + 10) % 10 : digit % 10;
    result.insert(result.begin(), char('0' + digit));
  }
  // A carry can be left only by an addition, because a subtraction requires x to be at least y.
  if (carry) result.insert(result.begin(), '1');
  return withoutLeadingZeros(result);
}

// The exact difference as a text that dec reads, keeping its first 32
// significant digits: the difference cut toward zero.
std::string exactDifference(SIDI const& a, SIDI const& b) {
  Exact x = exactOf(a), y = exactOf(b);
  // With y negated the rest works as an addition of signed values.
  y.sign = -y.sign;
  // Zeros are appended to the operand with the larger scale until both count the same unit. The
  // strings grow as long as needed, so no digit is lost.
  int scale = x.scale < y.scale ? x.scale : y.scale;
  x.digits += std::string(x.scale - scale, '0');
  y.digits += std::string(y.scale - scale, '0');
  if (x.sign == 0) x = Exact{y.sign, y.digits, scale};
  if (y.sign == 0 || x.sign == y.sign) {
    if (y.sign != 0 && y.sign == x.sign) x.digits = combineMagnitudes(x.digits, y.digits, false);
    return (x.sign < 0 ? "-" : "") + x.digits + "E" + std::to_string(scale);
  }
  // The alignment may leave different widths, and the comparison needs both texts stripped.
  int order = compareMagnitudes(withoutLeadingZeros(x.digits), withoutLeadingZeros(y.digits));
  if (order == 0) return "0";
  // The larger magnitude goes first, as the subtraction demands, and it also decides the sign
  // below.
  std::string magnitude = order > 0 ? combineMagnitudes(x.digits, y.digits, true)
                                    : combineMagnitudes(y.digits, x.digits, true);
  int sign = order > 0 ? x.sign : y.sign;
  return (sign < 0 ? "-" : "") + magnitude + "E" + std::to_string(scale);
}

std::string exactProduct(SIDI const& a, SIDI const& b) {
  Exact x = exactOf(a), y = exactOf(b);
  // Digit i times digit j belongs to column i + j + 1 of 64; column 0 receives just the last
  // carry. A column sums at most 32 products of 81, or 2592, so carrying can wait until all are
  // added.
  std::vector<int> columns(64, 0);
  for (int i = 0; i < 32; ++i)
    for (int j = 0; j < 32; ++j) columns[i + j + 1] += (x.digits[i] - '0') * (y.digits[j] - '0');
  std::string digits(64, '0');
  int carry = 0;
  for (int k = 63; k >= 0; --k) {
    int sum = columns[k] + carry;
    digits[k] = char('0' + sum % 10);
    carry = sum / 10;
  }
  return (a.sign * b.sign < 0 ? "-" : "") + digits + "E" + std::to_string(x.scale + y.scale);
}

// Operands of every width up to 32 digits and exponents far apart, so
// that differences lose digits of the smaller operand and products
// reach 33 columns.
SIDI randomWide(std::mt19937_64& random) {
  int count = 1 + static_cast<int>(random() % 32);
  std::string digits(1, char('1' + random() % 9));
  // Pattern 0 gives runs of nines and pattern 1 zeros before a last random digit, which provoke
  // long carries and borrows that plain random digits seldom reach.
  int pattern = static_cast<int>(random() % 4);
  for (int i = 1; i < count; ++i)
    digits += pattern == 0 ? '9' : pattern == 1 && i + 1 < count ? '0' : char('0' + random() % 10);
  return raw(random() % 2 ? 1 : -1, static_cast<int>(random() % 41) - 20, digits);
}

TEST_F(SidiTest, DifferencesAndProductsOfWideOperandsAreCutTowardZero) {
  std::mt19937_64 random(13);
  for (int round = 0; round < 50000; ++round) {
    SIDI a = randomWide(random), b = randomWide(random);
    // Puts b 30 to 35 powers of ten below a, around the 32-digit width, so that its digits partly
    // or wholly pass the end of a's mantissa.
    if (round % 3 == 0) b.exponent = a.exponent - 30 - static_cast<int>(random() % 6);
    ASSERT_EQ(show(a - b), show(dec(exactDifference(a, b)))) << a << " - " << b;
    ASSERT_EQ(show(a * b), show(dec(exactProduct(a, b)))) << a << " * " << b;
  }
  // The operand exponents are small enough for the results to stay within -99 to 99, so no bit may
  // appear.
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
    // Taken before `normalize` runs, so a failure message shows the input.
    std::string before = show(c.value);
    EXPECT_EQ(show(c.value.normalize()), show(dec(c.expected))) << before;
    EXPECT_EQ(cblException, c.bits) << before;
  }
}

// A negative count cuts digits before the point: 123 with -1 gives 120. A value cut down to
// nothing is plain zero without a minus, as -0.004 shows.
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
  // Checked before the next call, which is meant to set a bit.
  EXPECT_EQ(cblException, 0);
  // Nine digits are the limit: a tenth gives 0 and bit 0x8 instead of a shortened number.
  EXPECT_EQ(integer(dec("1000000000")), 0);
  EXPECT_EQ(cblException, 0x8);
}

// A PERFORM ... TIMES count: the integer part of any value, none for a
// negative one, the largest long long for one past it; no exception.
TEST_F(SidiTest, TimesCountTakesTheWholeIntegerPart) {
  const long long largest = 9223372036854775807LL;
  const struct {
    const char* value;
    long long count;
  } cases[] = {
      {"0", 0},
      {"2.9", 2},
      {"0.5", 0},
      {"-1", 0},
      {"-4294967295", 0},
      {"4294967297", 4294967297LL},
      {"1000000000000000000", 1000000000000000000LL},
      {"9223372036854775807", largest},
      {"9223372036854775808", largest},
      {"18446744073709551617", largest},
      {"1E31", largest},
  };
  // Several values would pass for a small count if their high bits were lost: 4294967297 is 2^32 +
  // 1 and 18446744073709551617 is 2^64 + 1, so both would wrap to 1.
  for (auto const& c : cases) EXPECT_EQ(timesCount(dec(c.value)), c.count) << c.value;
  // Unsigned counts above the largest long long are held there as well, rather than turning
  // negative.
  EXPECT_EQ(timesCount(18446744073709551615ULL), largest);
  EXPECT_EQ(timesCount(9223372036854775806ULL), largest - 1);
  EXPECT_EQ(cblException, 0);
}

// Exact equality is intended: the result has to be the very double that the compiler picks for the
// same literal.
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
  // `negate` changes the object itself, while the unary minus above returned a new value and left
  // this one at 2.5.
  value.negate();
  EXPECT_EQ(value.getSign(), -1);
  EXPECT_EQ(show(value), show(dec("-2.5")));
  SIDI zero;
  // Zero keeps sign 0, so there is no negative zero that would differ from `SIDI()`.
  zero.negate();
  EXPECT_EQ(show(zero), show(SIDI()));
  EXPECT_EQ(show(-SIDI()), show(SIDI()));
}

TEST_F(SidiTest, DebugOutputShowsSignExponentAndHalves) {
  std::ostringstream out;
  // In hexadecimal each half shows 16 decimal digits, one per half-byte. -0.125 is -1.25E-1, so
  // its sign is followed directly by the exponent -1, which gives "--1"; zero prints with a plus.
  out << std::hex << dec("-0.125") << " | " << dec("12") << " | " << SIDI();
  EXPECT_EQ(out.str(),
            "--1, 1250000000000000, 0 | +1, 1200000000000000, 0 | +0, 0, 0");
}

}  // namespace
