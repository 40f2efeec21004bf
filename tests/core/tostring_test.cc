#include "tostring.h"

#include <gtest/gtest.h>

namespace {

TEST(ToString, GivesTheBytesWithoutTrailingBlanks) {
  EXPECT_EQ(toString("OUT.DAT   ", 10), "OUT.DAT");
  EXPECT_EQ(toString(" A B  ", 6), " A B");  // leading and inner blanks stay
  EXPECT_EQ(toString("      ", 6), "");
  EXPECT_EQ(toString("ABCDEF", 3), "ABC");  // no more than the length
  EXPECT_EQ(toString("ABC", 0), "");
  EXPECT_EQ(toString("ABC", -1), "");
  EXPECT_EQ(toString(reinterpret_cast<CobXchar const*>("IN.DAT  "), 8), "IN.DAT");
}

}  // namespace
