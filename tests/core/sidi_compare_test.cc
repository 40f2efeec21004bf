#include "sidi.h"

#include <gtest/gtest.h>

#include "decimal_text.h"

namespace {

// Every pair is checked in both directions and through all six operators,
// so that each operator agrees with the order the pair states.
TEST(SidiCompare, AllOperatorsFollowNumericOrder) {
  struct Case {
    const char* a;
    const char* b;
    int order;  // -1: a < b, 0: equal, 1: a > b
  } cases[] = {
      {"-2", "-3", 1},     {"0", "0", 0},         {"1E5", "9E4", 1},
      {"-1E5", "-9E4", -1}, {"1.5", "1.25", 1},   {"-1.5", "-1.25", -1},
      {"0", "1E-99", -1},  {"0", "-1E-99", 1},    {"-1E99", "1E-99", -1},
      {"12.5", "12.50", 0}, {"-7", "-7", 0},      {"0.1", "0.09", 1},
  };
  for (auto const& c : cases) {
    for (bool swapped : {false, true}) {
      SIDI a = dec(swapped ? c.b : c.a), b = dec(swapped ? c.a : c.b);
      int order = swapped ? -c.order : c.order;
      SCOPED_TRACE(std::string(swapped ? c.b : c.a) + " vs " + (swapped ? c.a : c.b));
      EXPECT_EQ(a > b, order > 0);
      EXPECT_EQ(a < b, order < 0);
      EXPECT_EQ(a >= b, order >= 0);
      EXPECT_EQ(a <= b, order <= 0);
      EXPECT_EQ(a == b, order == 0);
      EXPECT_EQ(a != b, order != 0);
    }
  }
}

}  // namespace
