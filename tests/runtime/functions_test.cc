#include "functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "cobolenvironment.h"

namespace {

SIDI num(char const* text) { return SIDI(text, -1); }

struct UnaryCase {
  char const* name;
  SIDI (*function)(SIDI const&);
  char const* argument;
  char const* expected;
};

TEST(NumericFunctions, GiveExactDecimalResults) {
  UnaryCase const cases[] = {
      {"ABS", ABS, "-12.5", "12.5"},
      {"ABS", ABS, "3", "3"},
      {"ABS", ABS, "0", "0"},
      {"INTEGER", INTEGER, "-2.5", "-3"},
      {"INTEGER", INTEGER, "-2", "-2"},
      {"INTEGER", INTEGER, "-0.001", "-1"},
      {"INTEGER", INTEGER, "2.7", "2"},
      {"INTEGER", INTEGER, "0.5", "0"},
      {"INTEGER", INTEGER, "123456789012345678901234.5", "123456789012345678901234"},
      {"INTEGER_PART", INTEGER_PART, "-2.5", "-2"},
      {"INTEGER_PART", INTEGER_PART, "-0.5", "0"},
      {"INTEGER_PART", INTEGER_PART, "10000000000000000000000000000000000000000.5",
       "10000000000000000000000000000000000000000"},
      {"FRACTION_PART", FRACTION_PART, "-2.5", "-.5"},
      {"FRACTION_PART", FRACTION_PART, "3.25", ".25"},
      {"FRACTION_PART", FRACTION_PART, "7", "0"},
      {"SIGN", SIGN, "-3", "-1"},
      {"SIGN", SIGN, "0", "0"},
      {"SIGN", SIGN, "0.001", "1"},
      {"FACTORIAL", FACTORIAL, "10", "3628800"},
      {"FACTORIAL", FACTORIAL, "1", "1"},
      {"FACTORIAL", FACTORIAL, "0", "1"},
      {"FACTORIAL", FACTORIAL, "-3", "1"},
      {"FACTORIAL", FACTORIAL, "2.5", "1.875"},
      {"FACTORIAL", FACTORIAL, "25", "15511210043330985984000000"},
      {"EXP10", EXP10, "3", "1000"},
      {"EXP10", EXP10, "-2", ".01"},
      {"EXP10", EXP10, "0", "1"},
      {"SQRT", SQRT, "2.25", "1.5"},
      {"SQRT", SQRT, "16", "4"},
      // Exact roots that a double's root falls just below.
      {"SQRT", SQRT, "0.09", ".3"},
      {"SQRT", SQRT, "0.0049", ".07"},
      {"SQRT", SQRT, "8.41", "2.9"},
      {"SQRT", SQRT, "2", "1.4142135623730950488016887242096"},
      {"EXP", EXP, "0", "1"},
      {"LOG", LOG, "1", "0"},
      {"LOG10", LOG10, "1000", "3"},
      {"COS", COS, "0", "1"},
      {"SIN", SIN, "0", "0"},
  };
  for (UnaryCase const& c : cases) {
    cblException = 0;
    EXPECT_EQ(c.function(num(c.argument)).toString(), c.expected)
        << c.name << " (" << c.argument << ")";
    EXPECT_EQ(cblException, 0) << c.name << " (" << c.argument << ")";
  }
}

TEST(NumericFunctions, TrigonometryGoesThroughDoublePrecision) {
  SIDI const pi = PI();
  EXPECT_NEAR(real(ATAN(num("1"))), std::atan(1.0), 1e-15);
  EXPECT_NEAR(real(ACOS(num("-1"))), real(pi), 1e-15);
  EXPECT_NEAR(real(ASIN(num("1"))) * 2, real(pi), 1e-15);
  EXPECT_NEAR(real(TAN(num("0.5"))), std::tan(0.5), 1e-15);
  EXPECT_NEAR(real(EXP(num("1"))), real(E()), 1e-15);
}

TEST(NumericFunctions, ResultsOutsideTheMathLibraryRangeSetExceptionBits) {
  cblException = 0;
  EXPECT_EQ(SQRT(num("-1")).getSign(), 0);  // not a number: ON SIZE ERROR sees it
  EXPECT_EQ(cblException, cblNotANumber);
  EXPECT_NE(cblException & sizeError, 0);

  cblException = 0;
  EXPECT_EQ(LOG(num("0")).getSign(), 0);  // minus infinity
  EXPECT_EQ(cblException, cblExponentOverflow);
}

TEST(NumericFunctions, FactorialOfAHugeArgumentStopsAtTheOverflow) {
  cblException = cblDivisionByZero;  // an earlier fault stays
  SIDI result = FACTORIAL(num("999999999"));
  EXPECT_EQ(cblException, cblDivisionByZero | cblExponentOverflow);
  EXPECT_EQ(result.exponent, 99);
}

struct BinaryCase {
  char const* name;
  SIDI (*function)(SIDI const&, SIDI const&);
  char const* a;
  char const* b;
  char const* expected;
  int exception;
};

template <size_t n>
void checkAll(BinaryCase const (&cases)[n]) {
  for (BinaryCase const& c : cases) {
    cblException = 0;
    EXPECT_EQ(c.function(num(c.a), num(c.b)).toString(), c.expected)
        << c.name << " (" << c.a << ", " << c.b << ")";
    EXPECT_EQ(cblException, c.exception) << c.name << " (" << c.a << ", " << c.b << ")";
  }
}

TEST(NumericFunctions, TwoArgumentFunctions) {
  BinaryCase const cases[] = {
      {"MOD", MOD, "-11", "5", "4", 0},
      {"MOD", MOD, "11", "-5", "-4", 0},
      {"MOD", MOD, "11", "5", "1", 0},
      {"MOD", MOD, "7.5", "2", "1.5", 0},
      {"MOD", MOD, "7", "0", "7", cblDivisionByZero},
      {"REM", REM, "-11", "5", "-1", 0},
      {"REM", REM, "11", "-5", "1", 0},
      {"REM", REM, "7.5", "2", "1.5", 0},
      {"REM", REM, "7", "0", "7", cblDivisionByZero},
      {"ANNUITY", ANNUITY, "0", "4", ".25", 0},
      {"ANNUITY", ANNUITY, "0", "0", "0", cblDivisionByZero},
      {"ANNUITY", ANNUITY, "1", "1", "2", 0},
  };
  checkAll(cases);
  // 0.1 / (1 - 1.1 ** -2): the repeating 0.576190 of the exact quotient.
  EXPECT_EQ(ANNUITY(num("0.1"), num("2")).toString().substr(0, 26), ".5761904761904761904761904");
}

TEST(Power, ZeroBaseSmallExponentsAndTheDoubleRoute) {
  BinaryCase const cases[] = {
      // 0 ** n is 0 for n > 0; for n <= 0 it is the size error.
      {"power", power, "0", "2", "0", 0},
      {"power", power, "0", "0.5", "0", 0},
      {"power", power, "0", "0", "0", cblZeroToPower},
      {"power", power, "0", "-1", "0", cblZeroToPower},
      {"power", power, "5", "0", "1", 0},
      {"power", power, "-5", "0", "1", 0},
      {"power", power, "1.1", "1", "1.1", 0},
      {"power", power, "1.1", "2", "1.21", 0},
      {"power", power, "1.1", "2.0", "1.21", 0},
      {"power", power, "1.5", "4", "5.0625", 0},
      {"power", power, "2", "-2", ".25", 0},
      {"power", power, "-2", "3", "-8", 0},
      {"power", power, "-2", "-2", ".25", 0},
      {"power", power, "-2", "-3", "-.125", 0},
      {"power", power, "8", "-1", ".125", 0},
      // Exact as long as the double holds the value.
      {"power", power, "2", "10", "1024", 0},
      {"power", power, "-2", "5", "-32", 0},
      {"power", power, "2", "100", "1267650600228229401496703205376", 0},
      {"power", power, "16", "0.5", "4", 0},
      {"power", power, "-2", "0.5", "0", cblNotANumber},
      // An odd number of halves takes the decimal square root.
      {"power", power, "0.09", "0.5", ".3", 0},
      {"power", power, "0.04", "-0.5", "5", 0},
      {"power", power, "0.04", "1.5", ".008", 0},
      {"power", power, "0.09", "-1.5", "37.037037037037037037037037037037", 0},
      {"power", power, "8.41", "2.5", "205.11149", 0},
      {"power", power, "2", "0.5", "1.4142135623730950488016887242096", 0},
      {"power", power, "-4", "1.5", "0", cblNotANumber},
      // Other fractions still go through double.
      {"power", power, "16", "0.25", "2", 0},
  };
  checkAll(cases);
  cblException = 0;
  EXPECT_EQ(power(num("10"), num("200")).exponent, 99);
  EXPECT_EQ(cblException, cblExponentOverflow);
}

// An integer exponent whose result fits 32 digits gives it exactly,
// where a double holds only some 17 of them.
TEST(Power, IntegerExponentsWithResultsOf32DigitsAreExact) {
  BinaryCase const cases[] = {
      {"power", power, "3", "37", "450283905890997363", 0},
      {"power", power, "-3", "37", "-450283905890997363", 0},
      {"power", power, "7", "30", "22539340290692258087863249", 0},
      {"power", power, "3", "67", "92709463147897837085761925410587", 0},
      {"power", power, "11", "30", "17449402268886407318558803753801", 0},
      {"power", power, "1.5", "20", "3325.25673007965087890625", 0},
      {"power", power, "2", "-10", ".0009765625", 0},
      // The power of the base does not fit, that of its reciprocal does.
      {"power", power, "0.2", "-40", "9094947017729282379150390625", 0},
  };
  checkAll(cases);
  cblException = 0;
  EXPECT_EQ(power(num(".00001"), num("12")).toString(), "." + std::string(59, '0') + "1");
  // 33 digits, and a quotient that does not end: the double's values, as
  // before.
  const std::string inexact = power(num("3"), num("68")).toString();
  EXPECT_EQ(inexact.substr(0, 16), "2781283894436935");
  EXPECT_NE(inexact, "278128389443693511257285776231761");
  EXPECT_EQ(power(num("3"), num("-5")).toString().substr(0, 8), ".0041152");
  EXPECT_EQ(cblException, 0);
}

TEST(NumericTextFunctions, NumvalAndNumvalC) {
  cblException = 0;
  EXPECT_EQ(NUMVAL(" -12.5 ", 7).toString(), "-12.5");
  EXPECT_EQ(NUMVAL("1.5CR", 5).toString(), "-1.5");
  EXPECT_EQ(NUMVAL("12345", 3).toString(), "123");
  EXPECT_EQ(NUMVAL_C("$1,234.50", 9).toString(), "1234.5");
  EXPECT_EQ(NUMVAL_C(" $ 1,234.50- ", 13).toString(), "-1234.5");
  EXPECT_EQ(cblException, 0);
  // A currency argument names the whole string, wherever the text has
  // it; an item holding it has trailing blanks that are not part of it.
  EXPECT_EQ(NUMVAL_C("EUR1,234.50", 11, "EUR", 3).toString(), "1234.5");
  EXPECT_EQ(NUMVAL_C(" EUR 99.5 ", 10, "EUR  ", 5).toString(), "99.5");
  EXPECT_EQ(NUMVAL_C("-US$ 7", 6, "US$", 3).toString(), "-7");
  EXPECT_EQ(cblException, 0);
  NUMVAL_C("US 9", 4, "USD", 3);  // not the whole string: no number
  EXPECT_EQ(cblException, cblInvalidNumericText);
  cblException = 0;
  EXPECT_EQ(NUMVAL_C("#12,345", 7, "#", 1).toString(), "12345");
  EXPECT_EQ(cblException, 0);
  EXPECT_EQ(NUMVAL("abc", 3).getSign(), 0);
  EXPECT_EQ(cblException, cblInvalidNumericText);
  // An overpunched last or first digit is no sign a reader writes.
  for (const char* text : {"12A", "12}", "J12", "12 C"}) {
    cblException = 0;
    EXPECT_EQ(NUMVAL(text, static_cast<int>(std::strlen(text))).getSign(), 0) << text;
    EXPECT_EQ(cblException, cblInvalidNumericText) << text;
  }
  cblException = 0;
  EXPECT_EQ(NUMVAL_C("$12C", 4).getSign(), 0);
  EXPECT_EQ(cblException, cblInvalidNumericText);
  cblException = 0;
  EXPECT_EQ(NUMVAL(" 12 DB ", 7).toString(), "-12");
  EXPECT_EQ(cblException, 0);
}

TEST(NumericTextFunctions, NumvalCFollowsTheProgramsSpecialNames) {
  CobolEnvironment environment;
  environment.setDecimalPointIsComma();
  environment.setCurrencySign('E', "EUR");
  cblException = 0;
  EXPECT_EQ(NUMVAL_C("E1.234,50", 9).toString(), "1234.5");
  EXPECT_EQ(NUMVAL_C("$1.234,50", 9, "$", 1).toString(), "1234.5");
  EXPECT_EQ(cblException, 0);
}

TEST(CharacterFunctions, OrdAndChar) {
  EXPECT_EQ(ORD("A", 1).toString(), "66");
  EXPECT_EQ(ORD("\377", 1).toString(), "256");
  EXPECT_EQ(ORD("\0", 1).toString(), "1");
  EXPECT_EQ(ORD("BA", 2).toString(), "67");

  char buffer[2] = {'x', 'x'};
  EXPECT_EQ(CHAR(buffer, 66 - 1), buffer);
  EXPECT_EQ(std::string(buffer, 2), "Ax");
  CHAR(buffer, 255);
  EXPECT_EQ(static_cast<unsigned char>(buffer[0]), 255u);
  EXPECT_EQ(buffer[1], 'x');
}

struct TextCase {
  char const* name;
  char* (*function)(char*, char const*, int);
  std::string argument;
  std::string expected;
};

TEST(CharacterFunctions, FillExactlyTheResultLength) {
  TextCase const cases[] = {
      {"REVERSE", REVERSE, "ABC", "CBA"},
      {"REVERSE", REVERSE, std::string("A\0B ", 4), std::string(" B\0A", 4)},
      {"REVERSE", REVERSE, "", ""},
      {"UPPER_CASE", UPPER_CASE, "abc-xyz 09", "ABC-XYZ 09"},
      {"UPPER_CASE", UPPER_CASE, "caf\351 \340", "CAF\351 \340"},
      {"LOWER_CASE", LOWER_CASE, "ABC-XYZ 09", "abc-xyz 09"},
      {"LOWER_CASE", LOWER_CASE, "CAF\311 @[", "caf\311 @["},
  };
  for (TextCase const& c : cases) {
    std::string buffer(c.argument.size() + 1, '#');
    int length = static_cast<int>(c.argument.size());
    EXPECT_EQ(c.function(&buffer[0], c.argument.data(), length), &buffer[0]) << c.name;
    EXPECT_EQ(buffer, c.expected + "#") << c.name << " (" << c.argument << ")";
  }
}

TEST(CharacterFunctions, ReverseInPlace) {
  char text[] = "ABCDE";
  REVERSE(text, text, 5);
  EXPECT_STREQ(text, "EDCBA");
}

// TRIM returns the length of what is left, which starts the buffer;
// the rest of the argument's length is spaces.
TEST(CharacterFunctions, TrimLeavesTheValueAndItsLength) {
  struct TrimCase {
    const char* name;
    int (*function)(char*, char const*, int);
    std::string argument;
    std::string value;
  };
  TrimCase const cases[] = {
      {"TRIM", TRIM, "  AB CD   ", "AB CD"},
      {"TRIM_LEADING", TRIM_LEADING, "  AB CD   ", "AB CD   "},
      {"TRIM_TRAILING", TRIM_TRAILING, "  AB CD   ", "  AB CD"},
      {"TRIM", TRIM, "ABC", "ABC"},
      {"TRIM", TRIM, "    ", ""},
      {"TRIM_LEADING", TRIM_LEADING, "    ", ""},
      {"TRIM_TRAILING", TRIM_TRAILING, "    ", ""},
      {"TRIM", TRIM, "", ""},
      // Only spaces go: a NUL or a tab stays.
      {"TRIM", TRIM, std::string(" \0A\t ", 5), std::string("\0A\t", 3)},
  };
  for (TrimCase const& c : cases) {
    std::string buffer(c.argument.size() + 1, '#');
    const int length = static_cast<int>(c.argument.size());
    EXPECT_EQ(c.function(&buffer[0], c.argument.data(), length), static_cast<int>(c.value.size())) << c.name;
    EXPECT_EQ(buffer, c.value + std::string(c.argument.size() - c.value.size(), ' ') + "#")
        << c.name << " (" << c.argument << ")";
  }
}

TEST(IntegerText, UnsignedDigitsOfTheIntegerPartAtLeastTheFewest) {
  struct Case {
    char const* value;
    int fewest;
    char const* expected;
  };
  Case const cases[] = {
      {"42", 9, "000000042"},
      {"-3.9", 9, "000000003"},   // the sign and the fraction are not sent
      {"0.25", 1, "0"},
      {"0", 3, "000"},
      {"1234567890", 9, "1234567890"},  // more digits than the fewest
      {"16010101", 8, "16010101"},
      {"2432902008176640000", 9, "2432902008176640000"},
      // Beyond the 32 digits the value holds, its digits are zeros.
      {"123456789012345678901234567890123456", 1, "123456789012345678901234567890120000"},
  };
  for (Case const& c : cases) {
    char buffer[integerDigitsMost];
    int const count = integerDigits(buffer, num(c.value), c.fewest);
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(count)), c.expected) << c.value;
  }
}

TEST(Constants, PiAndEHoldThirtyTwoDigits) {
  EXPECT_EQ(PI().toString(), "3.1415926535897932384626433832795");
  EXPECT_EQ(E().toString(), "2.7182818284590452353602874713526");
  // Not read as text: a decimal comma does not change them.
  CobolEnvironment environment;
  environment.setDecimalPointIsComma();
  EXPECT_EQ(SIDI::pi(), PI());
  EXPECT_EQ(SIDI::e().toString(), "2.7182818284590452353602874713526");
}

TEST(Random, TheSameSeedRepeatsTheSequence) {
  SIDI first = RANDOM(num("12345"));
  SIDI second = RANDOM();
  EXPECT_EQ(RANDOM(num("12345")), first);
  EXPECT_EQ(RANDOM(), second);
  EXPECT_NE(first, second);
  EXPECT_NE(RANDOM(num("54321")), first);
  // The seed's fraction does not count.
  EXPECT_EQ(RANDOM(num("12345.9")), first);
}

TEST(Random, ValuesLieInTheUnitInterval) {
  RANDOM(num("1"));
  SIDI const one(1);
  SIDI sum;
  for (int i = 0; i < 200; ++i) {
    SIDI value = RANDOM();
    EXPECT_GE(value.getSign(), 0);
    EXPECT_LT(value, one);
    sum = sum + value;
  }
  // Far from all-zero or all-nine digits: the mean of 200 draws.
  EXPECT_GT(sum, SIDI(70));
  EXPECT_LT(sum, SIDI(130));
}

TEST(Random, ASeedBeyondNineDigitsSetsTheTooLargeBit) {
  cblException = 0;
  SIDI value = RANDOM(num("12345678901"));
  EXPECT_EQ(cblException, cblValueTooLarge);
  EXPECT_EQ(value, RANDOM(num("0")));
}

}  // namespace
