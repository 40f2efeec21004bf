/*
 * Table tests for functions that count or replace one character in an area given as pointer and
 * size. A counting row runs three functions over the same area and so shows how they differ. A
 * replacing row carries the function to call and checks both the changed area and the returned
 * count. The last test covers sizes of zero and below.
 */
#include "examine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ExamineCase {
  std::string area;
  char c;
  int all;
  int leading;
  // Without a match this is the whole size: "ABC" searched for 'Z' gives 3.
  int untilFirst;
};

class ExamineTallying : public ::testing::TestWithParam<ExamineCase> {};

TEST_P(ExamineTallying, CountsTheCharacter) {
  ExamineCase const& e = GetParam();
  int size = static_cast<int>(e.area.size());
  EXPECT_EQ(countAll(e.area.data(), size, e.c), e.all);
  EXPECT_EQ(countLeading(e.area.data(), size, e.c), e.leading);
  EXPECT_EQ(countUntilFirst(e.area.data(), size, e.c), e.untilFirst);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExamineTallying,
                         ::testing::Values(ExamineCase{"0012 00", '0', 4, 2, 0},
                                           ExamineCase{"AB C D", ' ', 2, 0, 2},
                                           ExamineCase{"ABC", 'Z', 0, 0, 3},
                                           ExamineCase{"", 'A', 0, 0, 0},
                                           // The character compares as a byte.
                                           ExamineCase{"\xFF\xFF" "A", '\xFF', 2, 2, 0}));

struct ReplaceCase {
  std::string area;
  char c;
  char by;
  // A pointer, so that one table serves the four replacing functions. They change the area in
  // place and return how many characters they replaced.
  int (*replace)(void*, int, char, char);
  std::string expected;
  int result;
};

class ExamineReplacing : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ExamineReplacing, ReplacesAndCounts) {
  ReplaceCase const& e = GetParam();
  // A copy, because the parameter is const and the call writes into the area.
  std::string area = e.area;
  EXPECT_EQ(e.replace(&area[0], static_cast<int>(area.size()), e.c, e.by), e.result);
  EXPECT_EQ(area, e.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExamineReplacing,
    ::testing::Values(ReplaceCase{"0012 00", '0', ' ', replaceAll, "  12   ", 4},
                      ReplaceCase{"0012 00", '0', ' ', replaceLeading, "  12 00", 2},
                      ReplaceCase{"0012 00", '1', '*', replaceUntilFirst, "**12 00", 2},
                      ReplaceCase{"0012 00", '0', '9', replaceFirst, "9012 00", 1},
                      ReplaceCase{"ABC", 'Z', '*', replaceFirst, "ABC", 0},
                      ReplaceCase{"ABC", 'Z', '*', replaceUntilFirst, "***", 3},
                      ReplaceCase{"ABC", 'Z', '*', replaceLeading, "ABC", 0}));

// The characters are chosen so that a call that did look at "AA" would show: replaceUntilFirst,
// finding no 'B' to stop at, would change both to 'C'.
TEST(ExamineBounds, NoSizeTouchesNothing) {
  char area[] = "AA";
  EXPECT_EQ(replaceAll(area, -1, 'A', 'B'), 0);
  EXPECT_EQ(replaceLeading(area, 0, 'A', 'B'), 0);
  EXPECT_EQ(replaceFirst(area, -3, 'A', 'B'), 0);
  EXPECT_EQ(replaceUntilFirst(area, -3, 'B', 'C'), 0);
  EXPECT_EQ(countUntilFirst(area, -3, 'B'), 0);
  EXPECT_STREQ(area, "AA");
}

}  // namespace
