/*
 * Holds the character helpers to a table of expected results, then checks how a set lookup treats
 * NUL and how two copying functions terminate and release their copies. In the table, a folding
 * helper that has no result for a character is expected to return 0, so letters, digits, the
 * neighbours of their ranges and a non-ASCII byte all go through the same assertions.
 */
#include <cstring>

#include "comp_alloc.h"
#include "comp_text.h"
#include "gtest/gtest.h"

TEST(CharHelpersTest, FoldAndClassifyAsciiOnly) {
  const struct {
    char c;
    char upper, lower, upperOrDigit;  // as, ads, ans
    bool letter, digit, upperLetter;
  } cases[] = {
      {'a', 'A', 'a', 'A', true, false, false},
      {'z', 'Z', 'z', 'Z', true, false, false},
      {'b', 'B', 'b', 'B', true, false, false},
      {'A', 'A', 'a', 'A', true, false, true},
      {'Q', 'Q', 'q', 'Q', true, false, true},
      {'Z', 'Z', 'z', 'Z', true, false, true},
      {'0', 0, 0, '0', false, true, false},
      {'1', 0, 0, '1', false, true, false},
      {'9', 0, 0, '9', false, true, false},
      // The neighbours of the letter and digit ranges.
      {'@', 0, 0, 0, false, false, false},
      {'[', 0, 0, 0, false, false, false},
      {'`', 0, 0, 0, false, false, false},
      {'{', 0, 0, 0, false, false, false},
      {'/', 0, 0, 0, false, false, false},
      {':', 0, 0, 0, false, false, false},
      {'-', 0, 0, 0, false, false, false},
      {'\0', 0, 0, 0, false, false, false},
      {static_cast<char>(0xE9), 0, 0, 0, false, false, false},
  };
  for (const auto& c : cases) {
    // Going through unsigned char makes the last row report 233 even where plain char is signed
    // and would give -23.
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.c)));
    EXPECT_EQ(as(c.c), c.upper);
    EXPECT_EQ(ads(c.c), c.lower);
    EXPECT_EQ(ans(c.c), c.upperOrDigit);
    EXPECT_EQ(isA(c.c), c.letter);
    EXPECT_EQ(isN(c.c), c.digit);
    EXPECT_EQ(isAU(c.c), c.upperLetter);
    EXPECT_EQ(isAn(c.c), c.letter || c.digit);
    EXPECT_EQ(isAnU(c.c), c.upperLetter || c.digit);
  }
}

TEST(CharHelpersTest, IsOneOfCountsTheNulInEverySet) {
  EXPECT_TRUE(isOneOf('\0', ""));
  EXPECT_TRUE(isOneOf('\0', "abc"));
  EXPECT_TRUE(isOneOf('b', "abc"));
  EXPECT_TRUE(isOneOf('c', "abc"));
  EXPECT_FALSE(isOneOf('d', "abc"));
  EXPECT_FALSE(isOneOf('a', ""));
}

TEST(MemdupTest, CopiesTheBytesAndAddsANul) {
  const char source[] = {'a', '\0', 'b', 'c'};
  char* copy = memdup(source, 3);
  EXPECT_EQ(std::memcmp(copy, source, 3), 0);
  EXPECT_EQ(copy[3], '\0');
  xfree(copy);
  // These two source bytes have no NUL behind them, so the string comparison relies on the one the
  // copy adds. That byte counts when freeing: 2 copied plus 1 gives the 3 passed to sfree.
  char* pooled = smemdup(source + 2, 2);
  EXPECT_STREQ(pooled, "bc");
  sfree(pooled, 3);
}
