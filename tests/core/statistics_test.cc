#include "statistics.h"

#include <gtest/gtest.h>

namespace {

TEST(Statistics, StartsEmptyAndSortedAndFreesItsValues) {
  Statistics empty;
  EXPECT_EQ(empty.values, nullptr);
  EXPECT_EQ(empty.count, 0);
  EXPECT_EQ(empty.capacity, 0);
  EXPECT_EQ(empty.sorted, 1);

  // Filled as the runtime fills it; the sanitizer build checks that the
  // destructor frees every value and the array.
  Statistics filled;
  filled.values = new SIDI*[8];
  filled.capacity = 8;
  for (int i = 0; i < 3; ++i) filled.values[filled.count++] = new SIDI(i);
  filled.sorted = 0;
}

}  // namespace
