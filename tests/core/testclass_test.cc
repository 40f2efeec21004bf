/*
 * Checks testClass, which tells whether a field belongs to a COBOL class such as NUMERIC or
 * ALPHABETIC. The pointer type picks the rule: text is judged byte by byte, zoned and packed items
 * by their digits and sign, and binary items by their magnitude. The second argument is a length
 * for text and a descriptor word for numeric items, and the third is a class kind or a table of a
 * user's own class. The helpers derive that second argument from a literal, and the tables give 1
 * or 0 as the expected answer.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "trandle.h"

namespace {

int testText(std::string const& text, int kind) {
  return testClass(reinterpret_cast<CobXchar const*>(text.data()), static_cast<int>(text.size()), kind);
}

TEST(AlphanumericClass, EveryByteMustPassTheKind) {
  struct Case {
    const char* text;
    int numeric, alphabetic, upper, lower, boolean;
  } cases[] = {
      {"AB C", 0, 1, 1, 0, 0},
      {"ab c", 0, 1, 0, 1, 0},
      {"0123456789", 1, 0, 0, 0, 0},
      {"12a", 0, 0, 0, 0, 0},
      {"A1", 0, 0, 0, 0, 0},
      {" ", 0, 1, 1, 1, 0},
      {"AZaz", 0, 1, 0, 0, 0},
      {"\xC4", 0, 0, 0, 0, 0},  // bytes above 127 are in no class
      {"", 1, 1, 1, 1, 1},      // an empty field passes every kind
  };
  // Kind 0 must give the same answer as cobolClassBoolean, and a plain char pointer the same as a
  // CobXchar one. A letter class also admits spaces, which is why a single space is alphabetic,
  // upper and lower at once.
  for (auto const& c : cases) {
    EXPECT_EQ(testText(c.text, cobolClassNumeric), c.numeric) << c.text;
    EXPECT_EQ(testText(c.text, cobolClassAlphabetic), c.alphabetic) << c.text;
    EXPECT_EQ(testText(c.text, cobolClassAlphabeticUpper), c.upper) << c.text;
    EXPECT_EQ(testText(c.text, cobolClassAlphabeticLower), c.lower) << c.text;
    EXPECT_EQ(testText(c.text, cobolClassBoolean), c.boolean) << c.text;
    EXPECT_EQ(testText(c.text, 0), c.boolean) << c.text;
    EXPECT_EQ(testClass(c.text, static_cast<int>(std::strlen(c.text)), cobolClassAlphabetic),
              c.alphabetic)
        << c.text;
  }
}

TEST(UserClass, TableDecidesEveryByte) {
  // One entry for each byte value, where a nonzero entry admits the byte.
  char vowels[256] = {};
  // The loop variable is unsigned, so the byte E9 selects entry 233. As a signed char it would be
  // a negative index.
  for (unsigned char c : std::string("AEIOU\xE9")) vowels[c] = 1;
  EXPECT_EQ(testClass("AEIOU", 5, vowels), 1);
  // The literal is split because a hex escape takes in all hex digits that follow; written
  // together, the 'A' would become part of the escape.
  EXPECT_EQ(testClass("\xE9" "A", 2, vowels), 1);
  EXPECT_EQ(testClass("AEB", 3, vowels), 0);
  EXPECT_EQ(testClass("", 0, vowels), 1);
}

int testZoned(const char* image, unsigned int flags) {
  unsigned int digits = static_cast<unsigned int>(std::strlen(image));
  // A separate sign is part of the image but not a digit: "+123" has four characters and a digit
  // count of 3.
  if (flags & cobSignSeparate) --digits;
  return testClass(reinterpret_cast<CobZchar const*>(image), cobFlag(digits, 0, flags),
                   cobolClassNumeric);
}

// A signed item passes with a plain last digit as well as with a punched one, as "123" and "12J"
// show. The sign is accepted only where the flags place it: "J23" passes as leading, while "12J"
// then fails because its last byte must be a plain digit.
TEST(ZonedClass, NumericHonoursTheSignLayout) {
  const unsigned int trailing = cobSigned | cobSignTrailing;
  const unsigned int alternative = trailing | cobAlternativeSign;
  const unsigned int leading = cobSigned | cobSignLeading;
  const unsigned int separateLeading = leading | cobSignSeparate;
  const unsigned int separateTrailing = trailing | cobSignSeparate;
  struct Case {
    const char* image;
    unsigned int flags;
    int numeric;
  } cases[] = {
      {"123", 0, 1},
      {"12J", trailing, 1},
      {"12}", trailing, 1},
      {"12{", trailing, 1},
      {"12A", trailing, 1},
      {"123", trailing, 1},
      {"12p", trailing, 0},  // 'p' to 'y' only with the alternative sign
      {"12p", alternative, 1},
      {"12J", alternative, 0},
      {"12}", alternative, 0},
      {"12{", alternative, 1},
      {"12S", trailing, 0},
      {"1 2", trailing, 0},
      {"12J", 0, 0},  // an unsigned item has no overpunch
      {"J23", leading, 1},
      {"12J", leading, 0},
      {"+123", separateLeading, 1},
      {"-123", separateLeading, 1},
      {" 123", separateLeading, 0},  // a space is no sign
      {"*123", separateLeading, 0},
      {"123-", separateTrailing, 1},
      {"123+", separateTrailing, 1},
      {"123 ", separateTrailing, 0},
      {"123*", separateTrailing, 0},
      {"-12-", separateTrailing, 0},  // the sign stands in its own place only
      {"12J-", separateTrailing, 0},  // no overpunch beside a separate sign
  };
  for (auto const& c : cases) EXPECT_EQ(testZoned(c.image, c.flags), c.numeric) << c.image;

  CobZchar const* field = reinterpret_cast<CobZchar const*>("123");
  // Digits alone do not make a zoned item alphabetic: the other class is refused for this type.
  EXPECT_EQ(testClass(field, static_cast<int>(cobFlag(3, 0, 0)), cobolClassAlphabetic), 0);
}

// Three digits and the sign fill two bytes exactly. In 12 3C the digits are 1, 2 and 3 and the
// sign is C, and a signed item also accepts A and F there. Four digits need five halves, so the
// first half of three bytes is padding.
TEST(PackedClass, NumericNeedsDigitHalvesAndASignHalf) {
  struct Case {
    unsigned int digits;
    unsigned char bytes[3];
    int numeric;
  } cases[] = {
      {3, {0x12, 0x3C}, 1},
      {3, {0x12, 0x34}, 0},        // sign half 4
      {3, {0x12, 0x3F}, 1},
      {3, {0x12, 0x3A}, 1},
      {3, {0x1B, 0x3C}, 0},        // a digit half B
      {3, {0x12, 0xAC}, 0},        // the last digit in the sign byte
      {4, {0xF1, 0x23, 0x4D}, 1},  // the pad half of an even count is not read
      {4, {0x01, 0x2E, 0x4D}, 0},
      {0, {0x0C}, 0},              // no digits: not numeric
  };
  for (auto const& c : cases) {
    int word = static_cast<int>(cobFlag(c.digits, 0, cobSigned));
    EXPECT_EQ(testClass(reinterpret_cast<CobPchar const*>(c.bytes), word, cobolClassNumeric), c.numeric)
        << c.digits << " digits, " << int(c.bytes[0]) << " " << int(c.bytes[1]);
  }
  unsigned char valid[2] = {0x12, 0x3C};
  EXPECT_EQ(testClass(reinterpret_cast<CobPchar const*>(valid), static_cast<int>(cobFlag(3, 0, 0)),
                      cobolClassAlphabetic),
            0);
}

// Holds the digits at 123 and runs through the 16 possible sign halves. C and D, which mark signed
// values, must fail here although the signed test accepts C.
TEST(PackedClass, UnsignedNumericNeedsTheNoSignHalf) {
  int word = static_cast<int>(cobFlag(3, 0, 0));
  for (unsigned char half = 0; half < 16; ++half) {
    unsigned char bytes[2] = {0x12, static_cast<unsigned char>(0x30 | half)};
    EXPECT_EQ(testClass(reinterpret_cast<CobPchar const*>(bytes), word, cobolClassNumeric),
              half == 0xF ? 1 : 0)
        << "sign half " << int(half);
  }
}

// The digit count of the word limits the magnitude and the sign is ignored, so -999 passes for
// three digits and 1000 does not. A count of 0 sets no limit.
TEST(BinaryClass, MagnitudeMustFitTheDigits) {
  int threeDigits = static_cast<int>(cobFlag(3, 0, cobSigned));
  CobInt16 item;
  item = 999;
  EXPECT_EQ(testClass(&item, threeDigits, cobolClassNumeric), 1);
  item = 1000;
  EXPECT_EQ(testClass(&item, threeDigits, cobolClassNumeric), 0);
  item = -999;
  EXPECT_EQ(testClass(&item, threeDigits, cobolClassNumeric), 1);
  EXPECT_EQ(testClass(&item, threeDigits, cobolClassAlphabetic), 0);

  CobUnt8 byte;
  byte = 200;
  EXPECT_EQ(testClass(&byte, threeDigits, cobolClassNumeric), 1);
  EXPECT_EQ(testClass(&byte, static_cast<int>(cobFlag(2, 0, 0)), cobolClassNumeric), 0);

  long native = 5;
  EXPECT_EQ(testClass(&native, 0, cobolClassNumeric), 1);
  // The magnitude is 9223372036854775808, one more than a long long can hold, so it must be formed
  // without negating in that type. It has 19 digits and therefore fails for 18.
  long long extreme = LLONG_MIN;
  EXPECT_EQ(testClass(&extreme, 0, cobolClassNumeric), 1);
  EXPECT_EQ(testClass(&extreme, static_cast<int>(cobFlag(19, 0, 0)), cobolClassNumeric), 1);
  EXPECT_EQ(testClass(&extreme, static_cast<int>(cobFlag(18, 0, 0)), cobolClassNumeric), 0);
  // 18446744073709551615 has 20 digits, so a count of 19 is one too few.
  unsigned long long largest = ULLONG_MAX;
  EXPECT_EQ(testClass(&largest, static_cast<int>(cobFlag(19, 0, 0)), cobolClassNumeric), 0);
  EXPECT_EQ(testClass(&largest, static_cast<int>(cobFlag(20, 0, 0)), cobolClassNumeric), 1);

  // A native item may lie unaligned in its record.
  unsigned char record[5] = {0};
  int value = 12345;
  // memcpy places the value at an odd offset without a misaligned write in the test itself.
  std::memcpy(record + 1, &value, sizeof value);
  int const* unaligned = reinterpret_cast<int const*>(record + 1);
  EXPECT_EQ(testClass(unaligned, static_cast<int>(cobFlag(5, 0, 0)), cobolClassNumeric), 1);
  EXPECT_EQ(testClass(unaligned, static_cast<int>(cobFlag(4, 0, 0)), cobolClassNumeric), 0);

  // Floating items have no digit count to exceed, so even 1e300 is numeric, but they too are
  // refused as alphabetic.
  double real = 1e300;
  float single = -1.0f;
  EXPECT_EQ(testClass(&real, 0, cobolClassNumeric), 1);
  EXPECT_EQ(testClass(&single, 0, cobolClassNumeric), 1);
  EXPECT_EQ(testClass(&real, 0, cobolClassAlphabetic), 0);
}

}  // namespace
