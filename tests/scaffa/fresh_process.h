#ifndef FRESH_PROCESS_H
#define FRESH_PROCESS_H

// Scenarios that need a pool nobody has used yet. A death test in the
// "threadsafe" style re-executes the test binary, so the scenario runs in
// a fresh process; it ends with exit(0), or reports a broken expectation
// on standard error and exits with status 1.

#include <cstdio>
#include <cstdlib>

#include "gtest/gtest.h"

#define REQUIRE(condition)                                                 \
  do {                                                                     \
    if (!(condition)) {                                                    \
      std::fprintf(stderr, "line %d: expected %s\n", __LINE__, #condition); \
      std::exit(1);                                                        \
    }                                                                      \
  } while (0)

class FreshPoolTest : public testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

#define EXPECT_SCENARIO_PASSES(scenario) \
  EXPECT_EXIT(scenario(), testing::ExitedWithCode(0), "")

#endif
