#include "textscan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int size(std::string const& s) { return static_cast<int>(s.size()); }

struct ScanCase {
  std::string area;
  std::string text;
  int before;
  int after;
  int all;
  int leading;
};

class TextScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(TextScan, FindsAndCountsTheText) {
  ScanCase const& c = GetParam();
  char const* a = c.area.data();
  char const* t = c.text.data();
  EXPECT_EQ(beforeFirst(a, size(c.area), t, size(c.text)), c.before);
  EXPECT_EQ(afterFirst(a, size(c.area), t, size(c.text)), c.after);
  EXPECT_EQ(countAll(a, size(c.area), t, size(c.text)), c.all);
  EXPECT_EQ(countLeading(a, size(c.area), t, size(c.text)), c.leading);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextScan,
    ::testing::Values(ScanCase{"ABCD", "C", 2, 3, 1, 0}, ScanCase{"ABCD", "Z", 4, 4, 0, 0},
                      ScanCase{"ABAB", "AB", 0, 2, 2, 2}, ScanCase{"AAA", "AA", 0, 2, 1, 1},
                      ScanCase{"0012", "0", 0, 1, 2, 2}, ScanCase{"00100", "0", 0, 1, 4, 2},
                      // A text matches only where it fits.
                      ScanCase{"ABC", "CD", 3, 3, 0, 0}, ScanCase{"AB", "ABC", 2, 2, 0, 0},
                      // A zero-length text occurs nowhere.
                      ScanCase{"ABC", "", 3, 3, 0, 0}, ScanCase{"", "A", 0, 0, 0, 0}));

TEST(TextScanBounds, NegativeSizesScanNothing) {
  EXPECT_EQ(beforeFirst("AB", -2, "A", 1), 0);
  EXPECT_EQ(afterFirst("AB", -2, "A", 1), 0);
  EXPECT_EQ(countAll("AB", -2, "A", 1), 0);
  EXPECT_EQ(countLeading("AB", -2, "A", 1), 0);
  EXPECT_EQ(countAll("AB", 2, "A", -1), 0);
}

struct ConvertCase {
  std::string data;
  std::string from;
  std::string to;
  std::string expected;
};

class ConvertCharacters : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertCharacters, ReplacesByTheSamePositionOfTheToTable) {
  ConvertCase const& c = GetParam();
  // Guard bytes after the to-table show that it is never read past.
  std::string to = c.to + "##";
  std::string data = c.data;
  EXPECT_EQ(convertCharacters(&data[0], size(data), c.from.data(), size(c.from), to.data(),
                              size(c.to)),
            size(c.data));
  EXPECT_EQ(data, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertCharacters,
    ::testing::Values(ConvertCase{"abcabc", "abc", "XYZ", "XYZXYZ"},
                      ConvertCase{"hello", "lo", "LO", "heLLO"},
                      // A repeated from-byte converts by its first position.
                      ConvertCase{"aab", "aab", "123", "113"},
                      // Bytes above 0x7F convert like any other.
                      ConvertCase{"\xE9t\xE9", "\xE9", "e", "ete"},
                      // A short to-table repeats (TO SPACE); an empty one
                      // converts nothing.
                      ConvertCase{"ABCABC", "ABC", " ", "      "},
                      ConvertCase{"ABCD", "ABCD", "12", "1212"},
                      ConvertCase{"ABC", "ABC", "", "ABC"},
                      ConvertCase{"ABC", "", "XYZ", "ABC"}));

TEST(ConvertCharactersBounds, NoLengthChangesNothing) {
  char data[] = "AB";
  EXPECT_EQ(convertCharacters(data, 0, "A", 1, "X", 1), 0);
  EXPECT_EQ(convertCharacters(data, -4, "A", 1, "X", 1), -4);  // BEFORE ahead of AFTER
  EXPECT_STREQ(data, "AB");
}

}  // namespace
