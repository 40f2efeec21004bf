#include "toint.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct ToIntCase {
  char const* text;
  int value;
};

class ToInt : public ::testing::TestWithParam<ToIntCase> {};

TEST_P(ToInt, ReadsSignAndDigitsUpToTheFirstOther) {
  EXPECT_EQ(toInt(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, ToInt,
                         ::testing::Values(ToIntCase{"77", 77}, ToIntCase{"-42x", -42},
                                           ToIntCase{"+05", 5}, ToIntCase{" 5", 0},
                                           ToIntCase{"", 0}, ToIntCase{"-", 0},
                                           ToIntCase{"1 2", 1}, ToIntCase{"+-3", 0},
                                           ToIntCase{"2147483647", INT_MAX},
                                           ToIntCase{"-2147483648", INT_MIN}));

TEST(ToIntBounds, OverflowWrapsAndNullGivesZero) {
  EXPECT_EQ(toInt("4294967297"), 1);  // 2^32 + 1
  EXPECT_EQ(toInt(nullptr), 0);
}

}  // namespace
