#include "alphacompare.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Operand {
  std::string text;
  int all;
};

struct CompareCase {
  Operand a;
  Operand b;
  int expectedSign;
};

int sign(int value) { return (value > 0) - (value < 0); }

class AlphanumericCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(AlphanumericCompare, GivesTheOrderOfBothOperands) {
  CompareCase const& c = GetParam();
  int const na = static_cast<int>(c.a.text.size());
  int const nb = static_cast<int>(c.b.text.size());
  EXPECT_EQ(sign(compare(c.a.text.data(), na, c.a.all, c.b.text.data(), nb, c.b.all)),
            c.expectedSign);
  // Exchanging the operands reverses the order.
  EXPECT_EQ(sign(compare(c.b.text.data(), nb, c.b.all, c.a.text.data(), na, c.a.all)),
            -c.expectedSign);
  if (!c.a.all && !c.b.all) {
    EXPECT_EQ(sign(compare(c.a.text.data(), na, c.b.text.data(), nb)), c.expectedSign);
  }
}

INSTANTIATE_TEST_SUITE_P(
    SpacePadding, AlphanumericCompare,
    ::testing::Values(CompareCase{{"AB", 0}, {"AB ", 0}, 0}, CompareCase{{"AB", 0}, {"ABC", 0}, -1},
                      CompareCase{{"AB", 0}, {"AA", 0}, 1}, CompareCase{{"", 0}, {"   ", 0}, 0},
                      CompareCase{{"", 0}, {"", 0}, 0},
                      // Bytes after the common part compare with the space.
                      CompareCase{{"AB", 0}, {"AB\x1F", 0}, 1},
                      CompareCase{{"AB", 0}, {"AB!", 0}, -1},
                      // Bytes compare unsigned: 0xE9 sorts after 'z'.
                      CompareCase{{"\xE9", 0}, {"z", 0}, 1},
                      CompareCase{{"A", 0}, {"A \xE9", 0}, -1}));

INSTANTIATE_TEST_SUITE_P(
    AllLiterals, AlphanumericCompare,
    ::testing::Values(
        // The ALL operand repeats over the longer item...
        CompareCase{{"ABAB", 0}, {"AB", 1}, 0}, CompareCase{{"ABA", 0}, {"AB", 1}, 0},
        CompareCase{{"AB  ", 0}, {"AB", 1}, -1}, CompareCase{{"ABAC", 0}, {"AB", 1}, 1},
        CompareCase{{"    ", 0}, {" ", 1}, 0}, CompareCase{{"000", 0}, {"0", 1}, 0},
        // ...and is cut to a shorter one.
        CompareCase{{"ABC", 0}, {"ABCDE", 1}, 0}, CompareCase{{"ABC ", 0}, {"ABCDE", 1}, -1},
        CompareCase{{"AB", 0}, {"AC", 1}, -1},
        // An empty ALL operand is no filler: the rest meets spaces.
        CompareCase{{"  ", 0}, {"", 1}, 0}, CompareCase{{"A", 0}, {"", 1}, 1}));

TEST(AlphanumericCompareBounds, NegativeLengthsCountAsEmpty) {
  EXPECT_EQ(compare("  ", 2, "XYZ", -3), 0);
  EXPECT_EQ(compare("XYZ", -1, 0, "", 0, 0), 0);
}

}  // namespace
