/*
 * Checks how SIDI values arise from native integers, doubles, binary, packed and zoned fields and
 * plain texts, and how they turn back into text. Most tests compare the result with dec() of a
 * decimal text; where sign, exponent and digits matter one by one, show() spells them out. Field
 * constructors take a pointer and a word built by cobFlag from digits, decimals and sign flags.
 * Conversions report trouble through the shared cblException, so a test that expects a flag clears
 * it by hand before going on.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "cobolenvironment.h"
#include "decimal_text.h"
#include "sidi.h"

namespace {

// sign, exponent and the significant digits, as in "-E18 9223372036854775808".
std::string show(SIDI const& v) {
  std::string digits = digitsOf(v.mantissa);
  // For zero find_last_not_of returns npos, and npos + 1 wraps to 0, so all digits go and zero
  // shows as "0E0 " with its trailing blank. For 1200 the mantissa 12000... shrinks to "12" beside
  // exponent 3.
  digits.erase(digits.find_last_not_of('0') + 1);
  return std::string(v.sign < 0   ? "-"
                     : v.sign > 0 ? "+"
                                  : "0") +
         "E" + std::to_string(v.exponent) + " " + digits;
}

class SidiConversion : public ::testing::Test {
 protected:
  // cblException outlives a test, so a flag left by an earlier one would fail the checks for 0
  // here.
  void SetUp() override { cblException = 0; }
};

TEST_F(SidiConversion, IntegersKeepTheirFullRange) {
  EXPECT_EQ(show(SIDI(0)), "0E0 ");
  EXPECT_EQ(show(SIDI(-7)), "-E0 7");
  EXPECT_EQ(show(SIDI(1200)), "+E3 12");
  // The magnitude 2147483648 does not fit an int, so a conversion that negated within the type
  // would overflow; LONG_MIN and LLONG_MIN below probe the same edge at 64 bits.
  EXPECT_EQ(show(SIDI(INT_MIN)), "-E9 2147483648");
  EXPECT_EQ(show(SIDI(UINT_MAX)), "+E9 4294967295");
  // long is as wide as the machine makes it: 64 bits here.
  EXPECT_EQ(show(SIDI(LONG_MIN)), "-E18 9223372036854775808");
  EXPECT_EQ(show(SIDI(LLONG_MIN)), "-E18 9223372036854775808");
  EXPECT_EQ(show(SIDI(ULONG_MAX)), "+E19 18446744073709551615");
  EXPECT_EQ(show(SIDI(ULLONG_MAX)), "+E19 18446744073709551615");
  EXPECT_EQ(cblException, 0);
}

// Small magnitudes take shorter ways to their digits than large ones:
// every power of ten and its neighbours read the same way throughout.
TEST_F(SidiConversion, IntegersAroundEveryPowerOfTen) {
  unsigned long long power = 1;
  for (int k = 0; k <= 19; ++k, power *= 10) {
    // At k = 19 the power still fits 64 bits, but 2 * power - 1 wraps to 1553255926290448383.
    // Unsigned wrapping is defined, and the expected text is built from the wrapped value, so the
    // check holds.
    for (unsigned long long value : {power - 1, power, power + 1, 2 * power - 1}) {
      // Zero, from power - 1 at k = 0, has the sign "0" in show(), which the "+" and "-" expected
      // below cannot match.
      if (value == 0) continue;
      std::string digits = std::to_string(value);
      std::string significant = digits.substr(0, digits.find_last_not_of('0') + 1);
      std::string exponent = "E" + std::to_string(digits.size() - 1) + " " + significant;
      EXPECT_EQ(show(SIDI(value)), "+" + exponent) << value;
      // 10^19 exceeds LLONG_MAX, so the largest values have no negative counterpart in long long.
      if (value <= static_cast<unsigned long long>(LLONG_MAX)) {
        EXPECT_EQ(show(SIDI(-static_cast<long long>(value))), "-" + exponent) << value;
      }
    }
  }
  EXPECT_EQ(cblException, 0);
}

TEST_F(SidiConversion, DoublesKeepThirtyTwoDigitsOfTheirBinaryValue) {
  // 2.5, -0.125 and 1e20 are exact in binary, so they must equal their decimal texts digit for
  // digit.
  EXPECT_EQ(SIDI(2.5), dec("2.5"));
  EXPECT_EQ(SIDI(-0.125), dec("-0.125"));
  EXPECT_EQ(SIDI(1e20), dec("1E20"));
  EXPECT_EQ(SIDI(0.0), SIDI());
  // 0.1 is not exact in binary; the 32 digits show that.
  EXPECT_EQ(show(SIDI(0.1)), "+E-1 10000000000000000555111512312578");
  EXPECT_EQ(cblException, 0);
}

TEST_F(SidiConversion, DoublesWithoutValueGiveZeroAndAFlag) {
  EXPECT_EQ(SIDI(std::numeric_limits<double>::infinity()), SIDI());
  EXPECT_EQ(cblException, cblExponentOverflow);
  // Cleared so that the next check sees the bits of the NaN alone.
  cblException = 0;
  EXPECT_EQ(SIDI(std::nan("")), SIDI());
  EXPECT_EQ(cblException, cblInvalidNumericText);
}

TEST_F(SidiConversion, BinaryFieldsApplyTheWordsDecimals) {
  // One byte of offset plus the eight of the widest field. The fields below overlay the same
  // bytes, so each is filled before it is read.
  unsigned char storage[9] = {};
  auto* s16 = reinterpret_cast<CobInt16*>(storage + 1);  // unaligned on purpose
  *s16 = -12345;
  EXPECT_EQ(SIDI(s16, cobFlag(5, 2, cobSigned)), dec("-123.45"));
  // Negative decimals scale upwards: -12345 with -2 gives -1234500, where 2 gives -123.45.
  EXPECT_EQ(SIDI(s16, cobFlag(5, -2, cobSigned)), dec("-1234500"));

  auto* u8 = reinterpret_cast<CobUnt8*>(storage + 1);
  storage[1] = 200;
  EXPECT_EQ(SIDI(u8, cobFlag(3, 0, 0)), dec("200"));
  auto* s8 = reinterpret_cast<CobInt8*>(storage + 1);
  // The byte still holds 200, which is -56 as a signed char; one decimal makes it -5.6.
  EXPECT_EQ(SIDI(s8, cobFlag(3, 1, cobSigned)), dec("-5.6"));

  auto* u32 = reinterpret_cast<CobUnt32*>(storage + 1);
  std::memset(storage + 1, 0xFF, 4);
  EXPECT_EQ(SIDI(u32, cobFlag(10, 0, 0)), dec("4294967295"));
  auto* s64 = reinterpret_cast<CobInt64*>(storage + 1);
  *s64 = LLONG_MIN;
  // The value has 19 digits though the word states 18: the digit count does not cut a binary
  // field, and the 18 decimals leave one digit before the point.
  EXPECT_EQ(SIDI(s64, cobFlag(18, 18, cobSigned)), dec("-9.223372036854775808"));
}

// The pointer type T selects the constructor, so each call covers the reading of one native type.
template <typename T>
SIDI readNative(T value, int word) {
  unsigned char storage[sizeof(T) + 1];
  std::memcpy(storage + 1, &value, sizeof value);  // unaligned, as in a record
  return SIDI(reinterpret_cast<T const*>(storage + 1), word);
}

TEST_F(SidiConversion, NativeFieldsReadByTheirType) {
  EXPECT_EQ(readNative<signed char>(-5, 0), dec("-5"));
  EXPECT_EQ(readNative<unsigned char>(250, 0), dec("250"));
  EXPECT_EQ(readNative<short>(-300, 0), dec("-300"));
  EXPECT_EQ(readNative<unsigned short>(65535, 0), dec("65535"));
  // The word carries no sign flag, yet -42 stays negative: the sign comes from the native type.
  EXPECT_EQ(readNative<int>(-42, cobFlag(9, 0, 0)), dec("-42"));  // an index item
  EXPECT_EQ(readNative<unsigned int>(4000000000u, 0), dec("4000000000"));
  EXPECT_EQ(readNative<long>(LONG_MAX, 0), dec("9223372036854775807"));
  EXPECT_EQ(readNative<unsigned long>(ULONG_MAX, 0), dec("18446744073709551615"));
  EXPECT_EQ(readNative<long long>(-1, 0), dec("-1"));
  EXPECT_EQ(readNative<unsigned long long>(ULLONG_MAX, 0), dec("18446744073709551615"));
  EXPECT_EQ(readNative<double>(-2.5, 0), dec("-2.5"));
  EXPECT_EQ(readNative<float>(0.75f, 0), dec("0.75"));
  // Decimals apply even when the word states 0 digits: 1234 with 2 decimals reads 12.34.
  EXPECT_EQ(readNative<double>(1234.0, cobFlag(0, 2, 0)), dec("12.34"));
}

// Each half byte holds a digit and the last one the sign: 0x12 0x34 0x5C is 12345 with C for plus,
// and 2 decimals give 123.45. B and D mean minus. No length is passed, so the word's digit count
// has to tell where the field ends.
TEST_F(SidiConversion, PackedFields) {
  struct Case {
    std::vector<unsigned char> bytes;
    unsigned int word;
    const char* value;
  } cases[] = {
      {{0x00, 0x01, 0x2D}, cobFlag(4, 0, cobSigned), "-12"},
      {{0x00, 0x01, 0x2B}, cobFlag(4, 0, cobSigned), "-12"},
      {{0x00, 0x01, 0x2F}, cobFlag(4, 0, 0), "12"},
      {{0x12, 0x34, 0x5C}, cobFlag(5, 2, cobSigned), "123.45"},
      {{0x12, 0x3C}, cobFlag(3, -2, cobSigned), "12300"},
      {{0x00, 0x0D}, cobFlag(3, 0, cobSigned), "0"},  // a negative zero is zero
      {{0x5C}, cobFlag(0, 0, cobSigned), "0"},        // no digits: zero
  };
  for (auto const& c : cases)
    EXPECT_EQ(SIDI(reinterpret_cast<CobPchar const*>(c.bytes.data()), c.word), dec(c.value))
        << c.value;
}

// Without a separate sign, the sign shares a character with a digit: N is a negative 5, E a
// positive 5, J a negative 1. A separate sign takes a character beyond the digit count, so "-0012"
// has 4 digits.
TEST_F(SidiConversion, ZonedFields) {
  struct Case {
    const char* image;
    unsigned int word;
    const char* value;
  } cases[] = {
      {"12345", cobFlag(5, 2, 0), "123.45"},
      {"1234N", cobFlag(5, 2, cobSigned), "-123.45"},
      {"1234E", cobFlag(5, 2, cobSigned), "123.45"},
      {"J234", cobFlag(4, 0, cobSigned | cobSignLeading), "-1234"},
      {"-0012", cobFlag(4, 1, cobSigned | cobSignLeading | cobSignSeparate), "-1.2"},
      {"0012+", cobFlag(4, 1, cobSigned | cobSignTrailing | cobSignSeparate), "1.2"},
      {"0q", cobFlag(2, 0, cobSigned | cobAlternativeSign), "-1"},
      {"00}", cobFlag(3, 0, cobSigned), "0"},
      // A numeric literal handed over as zoned text: only the separate bit.
      {"12345-", cobFlag(5, 2, cobSignSeparate), "-123.45"},
      {"12345+", cobFlag(5, 2, cobSignSeparate), "123.45"},
      {"999", cobFlag(0, 0, 0), "0"},
  };
  for (auto const& c : cases)
    EXPECT_EQ(SIDI(reinterpret_cast<CobZchar const*>(c.image), c.word), dec(c.value)) << c.image;
  EXPECT_EQ(cblException, 0);
}

struct TextCase {
  const char* text;
  const char* value;
  // The exact cblException expected after the conversion. A rejected character sets a flag but the
  // remaining digits still give a value, as "12a" gives 12.
  int bits;
};

TEST_F(SidiConversion, NumericTexts) {
  // These strings must outlive the table, which keeps pointers from their c_str().
  const std::string zerosThen123 = std::string(32, '0') + "123";
  // 34 digits: the last two are dropped but still count for the scale, hence E2 in the expected
  // value, and no flag is raised.
  const std::string longDigits = "1234567890123456789012345678901234";
  TextCase cases[] = {
      {"  -12.50  ", "-12.5", 0},
      {"12.50-", "-12.5", 0},
      {"12.50CR", "-12.5", 0},
      {"12.50 DB", "-12.5", 0},
      {"+ 7", "7", 0},
      {"7 +", "7", 0},
      {"1,234.5", "1234.5", 0},
      {"123J", "-1231", 0},  // overpunched last digit
      {"J23", "-123", 0},    // overpunched first digit
      {"12{", "120", 0},
      {"12}", "-120", 0},
      {"12p", "-120", 0},
      {"12A", "121", 0},
      {"", "0", 0},
      {"     ", "0", 0},
      {"-", "0", 0},
      {".5", "0.5", 0},
      {"0.05", "0.05", 0},
      {"007", "7", 0},
      {"12.3.4", "123.4", cblInvalidNumericText},  // the last point counts
      {"1 2", "12", cblInvalidNumericText},
      {"12a", "12", cblInvalidNumericText},
      {"-12J", "-12", cblInvalidNumericText},  // no overpunch beside a sign
      {"1J2", "12", cblInvalidNumericText},    // nor inside the number
      // Leading zeros never crowd out significant digits.
      {zerosThen123.c_str(), "123", 0},
      // Of more than 32 significant digits the first 32 stay.
      {longDigits.c_str(), "12345678901234567890123456789012E2", 0},
  };
  for (auto const& c : cases) {
    cblException = 0;
    EXPECT_EQ(SIDI(c.text, static_cast<int>(std::strlen(c.text))), dec(c.value)) << c.text;
    EXPECT_EQ(cblException, c.bits) << c.text;
  }
}

TEST_F(SidiConversion, TextLengthBoundsTheText) {
  EXPECT_EQ(SIDI("12345", 3), dec("123"));
  EXPECT_EQ(SIDI("-4.5", -1), dec("-4.5"));  // up to the NUL
  EXPECT_EQ(SIDI(std::string("  8.25 ")), dec("8.25"));
  CobXchar field[4];
  // Copies no terminating NUL, so the length argument alone bounds the reads of this field.
  std::memcpy(field, "0042", 4);
  EXPECT_EQ(SIDI(field, 4), dec("42"));
  EXPECT_EQ(SIDI(field, 2), SIDI());
}

TEST_F(SidiConversion, TextsFollowTheInnermostEnvironment) {
  EXPECT_EQ(SIDI("1.234,5", -1), dec("1.2345")) << "the comma is no point by default";
  // Leaves the final check of cblException to cover just the reads from here on.
  cblException = 0;
  {
    // An environment governs texts from its construction to the end of its block. With the comma
    // as point, the "." in "1.234,5" merely groups digits.
    CobolEnvironment comma;
    comma.setDecimalPointIsComma();
    EXPECT_EQ(SIDI("1.234,5", -1), dec("1234.5"));
    {
      CobolEnvironment called;  // a called program without the clause
      EXPECT_EQ(SIDI("1,234.5", -1), dec("1234.5"));
    }
    // The inner environment is gone, so the comma is the decimal point again.
    EXPECT_EQ(SIDI("-0,25", -1), dec("-0.25"));
  }
  EXPECT_EQ(SIDI("0.25", -1), dec("0.25"));
  EXPECT_EQ(cblException, 0);
}

// The text has no exponent form: 1E35 is written out with all its 35 zeros, and values below one
// start with the point.
TEST_F(SidiConversion, ToStringHasNoLeadingOrTrailingZeros) {
  struct Case {
    const char* value;
    const char* text;
  } cases[] = {
      {"0", "0"},
      {"100", "100"},
      {"-2.5", "-2.5"},
      {"0.05", ".05"},
      {"-0.05", "-.05"},
      {"0.5", ".5"},
      {"1E35", "100000000000000000000000000000000000"},
      {"123.456", "123.456"},
      {"-1E-5", "-.00001"},
  };
  for (auto const& c : cases) EXPECT_EQ(dec(c.value).toString(), c.text) << c.value;
}

// The texts must already be in the form toString writes; "0.0001" would come back as ".0001".
TEST_F(SidiConversion, TextsRoundTripThroughToString) {
  for (const char* text : {"-123.456", ".0001", "98765432109876543210", "-7"})
    EXPECT_EQ(SIDI(text, -1).toString(), text);
}

}  // namespace
