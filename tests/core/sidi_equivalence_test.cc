// The binary forms of multiplication and division against the long
// forms: the same members and the same cblException bits for every pair.
//
// The number of random pairs is ZARVO_EQUIVALENCE_PAIRS from the
// environment when set (for long runs), else the build's default.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "decimal_text.h"
#include "sidi_muldiv.h"

#ifndef ZARVO_DEFAULT_EQUIVALENCE_PAIRS
#define ZARVO_DEFAULT_EQUIVALENCE_PAIRS 2000000
#endif

namespace {

long pairCount() {
  char const* text = std::getenv("ZARVO_EQUIVALENCE_PAIRS");
  long count = text != nullptr ? std::atol(text) : 0;
  return count > 0 ? count : ZARVO_DEFAULT_EQUIVALENCE_PAIRS;
}

std::string show(SIDI const& v) {
  return std::to_string(v.sign) + " E" + std::to_string(v.exponent) + " " + digitsOf(v.mantissa);
}

struct Outcome {
  SIDI value;
  int bits;
};

template <typename Operation>
Outcome run(Operation operation) {
  cblException = 0;
  SIDI value = operation();
  Outcome outcome{value, cblException};
  cblException = 0;
  return outcome;
}

::testing::AssertionResult sameOutcome(Outcome const& got, Outcome const& expected,
                                       char const* what, SIDI const& a, SIDI const& b) {
  if (got.value == expected.value && got.bits == expected.bits)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << what << " of [" << show(a) << "] and [" << show(b) << "]: got [" << show(got.value)
         << "] bits " << got.bits << ", the long form gives [" << show(expected.value) << "] bits "
         << expected.bits;
}

// Both forms of both operations on one pair; counts the pairs each
// binary form took.
class Comparison {
 public:
  ::testing::AssertionResult check(SIDI const& a, SIDI const& b) {
    Outcome longProductOutcome = run([&] { return longProduct(a, b); });
    Outcome longQuotientOutcome = run([&] { return longQuotient(a, b); });
    auto productResult = sameOutcome(run([&] { return a * b; }), longProductOutcome, "product", a, b);
    if (!productResult) return productResult;
    auto quotientResult =
        sameOutcome(run([&] { return a / b; }), longQuotientOutcome, "quotient", a, b);
    if (!quotientResult) return quotientResult;

    SIDI product, quotient;
    bool took = false;
    Outcome binary = run([&] {
      took = binaryProduct(a, b, product);
      return product;
    });
    products_ += took;
    if (took) {
      auto result = sameOutcome(binary, longProductOutcome, "binary product", a, b);
      if (!result) return result;
    }
    binary = run([&] {
      took = binaryQuotient(a, b, quotient);
      return quotient;
    });
    quotients_ += took;
    if (took) return sameOutcome(binary, longQuotientOutcome, "binary quotient", a, b);
    return ::testing::AssertionSuccess();
  }

  long products() const { return products_; }
  long quotients() const { return quotients_; }

 private:
  long products_ = 0, quotients_ = 0;
};

// Random normal operands, weighted to where the binary forms take them
// and to their edges: up to 19 significant digits, 14 to 20 (products
// past 32 columns, the last width the binary forms take and the first
// they refuse), any width up to 32; runs of nines and of zeros;
// exponents near 0, near +-50 (sums and differences near the limits)
// and anywhere; both signs; zero.
class OperandSource {
 public:
  explicit OperandSource(uint64_t seed) : random_(seed) {}

  SIDI next() {
    if (below(40) == 0) return SIDI();
    int shape = below(10);
    int count = shape < 5 ? 1 + below(19) : shape < 8 ? 14 + below(7) : 1 + below(32);
    std::string digits(1, char('1' + below(9)));
    int pattern = below(8);
    for (int i = 1; i < count; ++i) {
      char digit = char('0' + below(10));
      if (pattern == 0) digit = '9';
      if (pattern == 1) digit = i + 1 < count ? '0' : digit;
      digits += digit;
    }
    return raw(below(2) ? 1 : -1, exponent(), digits);
  }

  // A divisor that leaves a remainder for all 32 digits, or the same
  // digits as the dividend nudged in the last place (a first quotient
  // digit of 0 or 1), or any operand.
  SIDI divisorFor(SIDI const& dividend) {
    static char const* const longRemainders[] = {
        "3", "7", "17", "97", "7777777", "142857", "9999999", "1000000007", "3333333333333333333",
        "9999999999999999999", "1234567890123456789", "6"};
    int kind = below(5);
    if (kind == 0) {
      int pick = below(sizeof longRemainders / sizeof longRemainders[0]);
      return raw(below(2) ? 1 : -1, exponent(), longRemainders[pick]);
    }
    if (kind == 1 && dividend.sign != 0) {
      SIDI nudged = dividend;
      int last = 31 - trailingZeroDigits(dividend);
      BCD step = bcdOf(std::string(last, '0') + "1");
      if (below(2) && nudged.mantissa.getDigit(last) != 9)
        nudged.mantissa.add(step);
      else if (last > 0 || nudged.mantissa.getDigit(0) > 1)
        nudged.mantissa.subtract(step);
      return nudged.normalize();
    }
    return next();
  }

 private:
  int below(int n) { return static_cast<int>(random_() % static_cast<uint64_t>(n)); }

  int exponent() {
    switch (below(4)) {
      case 0: return below(199) - 99;
      case 1: return below(21) - 10;
      case 2: return 44 + below(12);
      default: return -55 + below(12);
    }
  }

  static int trailingZeroDigits(SIDI const& value) {
    int count = 0;
    while (count < 31 && value.mantissa.getDigit(31 - count) == 0) ++count;
    return count;
  }

  std::mt19937_64 random_;
};

TEST(SidiEquivalence, BinaryFormsMatchTheLongFormsOnRandomPairs) {
  long pairs = pairCount();
  OperandSource source(20261214);
  Comparison comparison;
  for (long i = 0; i < pairs; ++i) {
    SIDI a = source.next();
    SIDI b = source.divisorFor(a);
    ASSERT_TRUE(comparison.check(a, b));
  }
  // The weighting must keep most pairs on the binary forms.
  EXPECT_GT(comparison.products(), pairs / 3);
  EXPECT_GT(comparison.quotients(), pairs / 3);
}

// The operands of the arithmetic edge cases, every one with every other.
TEST(SidiEquivalence, BinaryFormsMatchOnEdgeCaseOperands) {
  std::vector<SIDI> operands;
  for (char const* text :
       {"0", "1", "-1", "2", "3", "4", "5", "7", "10", "-2.5", "0.01", "0.1", "0.2", "123", "12.345",
        "-0.004", "-123.9", "1E31", "1E32", "1E40", "1E-31", "5E50", "5E49", "2E50", "3E49", "1E-50",
        "1E50", "9E99", "9E-99", "1.0000000000000000000000000000003",
        "1.0000000000000000000000000000005", "1.111111111111111111111111111111",
        "9999999999999999999", "99999999999999999999", "9999999999999999", "999999999.99",
        "1234567890123456789", "1.234567890123456789", "-9876543210987654.32", "555000123456.07"})
    operands.push_back(dec(text));
  operands.push_back(dec(std::string(32, '9')));
  Comparison comparison;
  for (SIDI const& a : operands)
    for (SIDI const& b : operands) ASSERT_TRUE(comparison.check(a, b));
}

// Widths the binary forms refuse and operands that are not normal go to
// the long forms, whatever they hold.
TEST(SidiEquivalence, BinaryFormsRefuseWhatTheyCannotTake) {
  SIDI result = dec("42");
  SIDI twenty = dec("12345678901234567891"), nineteen = dec("1234567890123456789");
  EXPECT_FALSE(binaryProduct(twenty, nineteen, result));
  EXPECT_FALSE(binaryQuotient(nineteen, twenty, result));
  EXPECT_FALSE(binaryProduct(SIDI(), nineteen, result));
  EXPECT_FALSE(binaryQuotient(nineteen, SIDI(), result));
  EXPECT_FALSE(binaryQuotient(raw(1, 3, "05"), nineteen, result));
  EXPECT_EQ(result, dec("42"));
  EXPECT_TRUE(binaryProduct(nineteen, nineteen, result));
  EXPECT_TRUE(binaryQuotient(nineteen, nineteen, result));
  EXPECT_EQ(result, dec("1"));
}

}  // namespace
