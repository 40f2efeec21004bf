// Comparisons read a numeric DISPLAY item filled with HIGH-VALUES,
// LOW-VALUES or spaces beyond every number, in both of their forms (the
// units and the decimal value), and every other content as the decimal
// form reads it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "displaycompare.h"
#include "fieldlayout.h"
#include "movefamily.h"
#include "sidi.h"

namespace {

CobZchar const* item(std::string const& bytes) { return reinterpret_cast<CobZchar const*>(bytes.data()); }

int sizeOf(unsigned word) { return digitsFromFlag(word) + ((word & cobSignSeparate) != 0 ? 1 : 0); }

// The item of the word holding the value, as a MOVE stores it.
std::string holding(unsigned word, long long value) {
  std::string bytes(sizeOf(word), '0');
  cblException = 0;
  SIDI(value).move(reinterpret_cast<CobZchar*>(&bytes[0]), static_cast<int>(word), 0);
  cblException = 0;
  return bytes;
}

long long largest(int digits) {
  long long value = 0;
  for (int i = 0; i < digits; ++i) value = value * 10 + 9;
  return value;
}

std::vector<unsigned> everyLayout() {
  std::vector<unsigned> words;
  for (int digits : {1, 2, 6, 8, 9, 16, 17, 18}) {
    for (unsigned flags : {0u, unsigned(cobSigned), unsigned(cobSigned | cobSignLeading),
                           unsigned(cobSigned | cobSignSeparate), unsigned(cobSigned | cobSignSeparate | cobSignLeading)}) {
      for (int decimals : {0, 2}) {
        if (decimals < digits) words.push_back(cobFlag(digits, decimals, flags));
      }
    }
  }
  return words;
}

TEST(DisplayCompare, FillsLieBeyondEveryNumberInBothForms) {
  for (unsigned word : everyLayout()) {
    int w = static_cast<int>(word);
    const int digits = digitsFromFlag(word);
    const bool isSigned = (word & cobSigned) != 0;
    const std::string high(sizeOf(word), '\xFF');
    const std::string low(sizeOf(word), '\0');
    const std::string spaces(sizeOf(word), ' ');
    const std::vector<std::string> numbers = {holding(word, largest(digits)), holding(word, 0),
                                              holding(word, isSigned ? -largest(digits) : 1)};
    for (std::string const& number : numbers) {
      SIDI value = comparedValue(item(number), w);
      long long units = comparedUnits(item(number), w);
      EXPECT_TRUE(comparedValue(item(high), w) > value) << number << " word " << std::hex << word;
      EXPECT_TRUE(comparedValue(item(spaces), w) < value) << number << " word " << std::hex << word;
      EXPECT_TRUE(comparedValue(item(low), w) < value) << number << " word " << std::hex << word;
      EXPECT_GT(comparedUnits(item(high), w), units) << number << " word " << std::hex << word;
      EXPECT_LT(comparedUnits(item(spaces), w), units) << number << " word " << std::hex << word;
      EXPECT_LT(comparedUnits(item(low), w), units) << number << " word " << std::hex << word;
      // A number reads as the decimal form and its units reads it.
      EXPECT_TRUE(value == SIDI(item(number), w));
      EXPECT_EQ(units, decimalUnits(item(number), w));
    }
    // Spaces lie above LOW-VALUES, and a fill equals itself.
    EXPECT_TRUE(comparedValue(item(low), w) < comparedValue(item(spaces), w));
    EXPECT_LT(comparedUnits(item(low), w), comparedUnits(item(spaces), w));
    for (std::string const& fill : {high, low, spaces}) {
      EXPECT_TRUE(comparedValue(item(fill), w) == comparedValue(item(fill), w));
    }
  }
}

// Only a whole fill counts: other content that is no number, a fill in
// part or a fill with a sign, reads as the decimal form reads it.
TEST(DisplayCompare, OtherContentReadsAsTheDecimalForm) {
  const unsigned unsignedWord = cobFlag(6, 0, 0);
  const unsigned separateWord = cobFlag(4, 0, cobSigned | cobSignSeparate | cobSignLeading);
  const std::vector<std::pair<unsigned, std::string>> contents = {
      {unsignedWord, std::string("\xFF\xFF\xFF" "123", 6)},
      {unsignedWord, std::string("   12 ", 6)},
      {unsignedWord, std::string("\0\0\0\0\0" "1", 6)},
      {unsignedWord, std::string("\xFF\xFF\xFF\xFF\xFF ", 6)},
      {separateWord, std::string("-    ", 5)},
      {separateWord, std::string("+\xFF\xFF\xFF\xFF", 5)},
      {cobFlag(3, 0, cobSigned), std::string("00}", 3)},
      {cobFlag(1, 0, cobSigned), std::string("J", 1)},
  };
  for (auto const& [word, bytes] : contents) {
    EXPECT_EQ(displayFill(item(bytes), static_cast<int>(word)), displayHoldsNumber);
    EXPECT_TRUE(comparedValue(item(bytes), static_cast<int>(word)) == SIDI(item(bytes), static_cast<int>(word)));
    EXPECT_EQ(comparedUnits(item(bytes), static_cast<int>(word)), decimalUnits(item(bytes), static_cast<int>(word)));
  }
  EXPECT_EQ(displayFill(item(std::string(" ", 1)), static_cast<int>(cobFlag(1, 0, 0))), displaySpaces);
  EXPECT_EQ(displayFill(item(std::string("\xFF\xFF\xFF\xFF\xFF", 5)), static_cast<int>(separateWord)),
            displayHighValues);
}

// The factor scales a number's units to the other operand's, never a
// fill's.
TEST(DisplayCompare, TheFactorScalesNumbersOnly) {
  const int word = static_cast<int>(cobFlag(6, 1, cobSigned));
  EXPECT_EQ(comparedUnits(item("00012J"), word, 100), -12100);
  EXPECT_EQ(comparedUnits(item("      "), word, 100), spacesUnits);
  EXPECT_EQ(comparedUnits(item(std::string(6, '\xFF')), word, 100), highValuesUnits);
  EXPECT_EQ(comparedUnits(item(std::string(6, '\0')), word, 100), lowValuesUnits);
}

// Against text a signed or scaled item shows its integer digits, or its
// fill over as many characters.
TEST(DisplayCompare, DigitsForTextKeepTheFill) {
  const int word = static_cast<int>(cobFlag(6, 2, cobSigned));
  const int digitsWord = static_cast<int>(cobFlag(4, 0, 0));
  std::string digits(4, '?');
  comparedDigits(reinterpret_cast<CobZchar*>(&digits[0]), digitsWord, item("01234N"), word);
  EXPECT_EQ(digits, "0123");
  for (char fill : {'\xFF', '\0', ' '}) {
    comparedDigits(reinterpret_cast<CobZchar*>(&digits[0]), digitsWord, item(std::string(6, fill)), word);
    EXPECT_EQ(digits, std::string(4, fill));
  }
}

// A separate sign's place reads as a space after the digits, and a fill
// covers it too; digits that scaling positions add lie beyond the item's
// own characters, which a separate sign follows.
TEST(DisplayCompare, DigitsForTextHoldTheItemsOwnSize) {
  struct Case {
    unsigned word;
    int targetDigits;
    std::string stored;
    std::string text;
  };
  const unsigned trailing = cobSigned | cobSignSeparate;
  const unsigned leading = trailing | cobSignLeading;
  const Case cases[] = {{cobFlag(3, 0, trailing), 3, "111-", "111 "},
                        {cobFlag(3, 0, leading), 3, "+121", "121 "},
                        {cobFlag(3, -2, trailing), 5, "111+", "111 0"},
                        {cobFlag(3, -2, cobSigned), 5, "11A", "11100"},
                        {cobFlag(3, 0, leading), 3, std::string(4, '\xFF'), std::string(4, '\xFF')},
                        {cobFlag(3, 0, trailing), 3, "    ", "    "},
                        {cobFlag(3, -2, trailing), 5, std::string(4, '\0'), std::string(5, '\0')}};
  for (const Case& c : cases) {
    std::string text(c.text.size(), '?');
    comparedDigits(reinterpret_cast<CobZchar*>(&text[0]), static_cast<int>(cobFlag(c.targetDigits, 0, 0)),
                   item(c.stored), static_cast<int>(c.word));
    EXPECT_EQ(text, c.text) << c.stored;
  }
}

// A binary value of 19 digits stays on its side of every number of 18
// and never reaches a fill's units.
TEST(DisplayCompare, ClampedUnitsKeepTheOrderOfEighteenDigits) {
  const long long most = largest(18);
  EXPECT_EQ(clampedUnits(most), most);
  EXPECT_EQ(clampedUnits(-most), -most);
  EXPECT_EQ(clampedUnits(12), 12);
  EXPECT_GT(clampedUnits(highValuesUnits), most);
  EXPECT_LT(clampedUnits(highValuesUnits), highValuesUnits);
  EXPECT_LT(clampedUnits(lowValuesUnits), -most);
  EXPECT_GT(clampedUnits(lowValuesUnits), spacesUnits);
}

}  // namespace
