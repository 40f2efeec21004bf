/*
 * Checks the statistical functions of Statistics by adding decimal values and comparing the text
 * of each result. The table test runs each case on a new object through a member pointer, so no
 * values carry over between cases. The later tests keep one object over several calls, which shows
 * how the array grows and how the sorted flag follows additions and queries. The global
 * cblException is set to 0 before the calls whose effect on it is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "functions.h"
#include "statistics.h"

namespace {

struct StatisticsCase {
  char const* name;
  SIDI (Statistics::*function)();
  // Added in this order, which matters to PRESENT_VALUE: the first value is the rate, so 0.1, 110,
  // 121 gives 110/1.1 + 121/1.21 = 200.
  std::vector<char const*> arguments;
  // Compared as text, so the form counts too: a fraction below one has no leading zero, as in
  // ".3".
  char const* expected;
};

std::string evaluate(StatisticsCase const& c) {
  Statistics statistics;
  for (char const* argument : c.arguments) statistics.addValue(SIDI(argument, -1));
  return (statistics.*c.function)().toString();
}

// The values are given out of order, so the order-based functions show
// that they sort; negative values show the sense of the ordering.
TEST(StatisticalFunctions, ResultsOverArgumentLists) {
  // VARIANCE divides by the number of values, not by one less: 1, 2, 3, 4 have mean 2.5 and
  // squared deviations adding up to 5, and 5/4 = 1.25.
  StatisticsCase const cases[] = {
      {"SUM", &Statistics::SUM, {"1.5", "2.25", "-1"}, "2.75"},
      {"SUM", &Statistics::SUM, {}, "0"},
      {"MEAN", &Statistics::MEAN, {"1", "2", "3", "4"}, "2.5"},
      {"MEAN", &Statistics::MEAN, {"1", "2"}, "1.5"},
      {"MEAN", &Statistics::MEAN, {"1", "1", "2"}, "1.3333333333333333333333333333333"},
      {"MEDIAN", &Statistics::MEDIAN, {"1", "3", "2", "4"}, "2.5"},
      {"MEDIAN", &Statistics::MEDIAN, {"5", "1", "3"}, "3"},
      {"MEDIAN", &Statistics::MEDIAN, {"-7"}, "-7"},
      {"MEDIAN", &Statistics::MEDIAN, {}, "0"},
      {"VARIANCE", &Statistics::VARIANCE, {"1", "2", "3", "4"}, "1.25"},
      {"VARIANCE", &Statistics::VARIANCE, {"5"}, "0"},
      {"VARIANCE", &Statistics::VARIANCE, {}, "0"},
      {"STANDARD_DEVIATION",
       &Statistics::STANDARD_DEVIATION,
       {"2", "4", "4", "4", "5", "5", "7", "9"},
       "2"},
      {"STANDARD_DEVIATION", &Statistics::STANDARD_DEVIATION, {"3"}, "0"},
      // The root of the variance 0.09 is exact, not a double's 0.2999...
      {"STANDARD_DEVIATION", &Statistics::STANDARD_DEVIATION, {"0.2", "0.8"}, ".3"},
      {"STANDARD_DEVIATION", &Statistics::STANDARD_DEVIATION, {"1", "2"}, ".5"},
      {"MIN", &Statistics::MIN, {"3", "-1", "8"}, "-1"},
      {"MIN", &Statistics::MIN, {"-1.25", "-1.5", "0"}, "-1.5"},
      {"MIN", &Statistics::MIN, {}, "0"},
      {"MAX", &Statistics::MAX, {"3", "-1", "8"}, "8"},
      {"MAX", &Statistics::MAX, {"-1.5", "-1.25"}, "-1.25"},
      {"MAX", &Statistics::MAX, {}, "0"},
      {"MIDRANGE", &Statistics::MIDRANGE, {"3", "-1", "8"}, "3.5"},
      {"MIDRANGE", &Statistics::MIDRANGE, {}, "0"},
      {"RANGE", &Statistics::RANGE, {"3", "-1", "8"}, "9"},
      {"RANGE", &Statistics::RANGE, {"4"}, "0"},
      {"PRESENT_VALUE", &Statistics::PRESENT_VALUE, {"0.1", "110", "121"}, "200"},
      {"PRESENT_VALUE", &Statistics::PRESENT_VALUE, {"0.1", "110"}, "100"},
      {"PRESENT_VALUE", &Statistics::PRESENT_VALUE, {"0", "5", "6", "7"}, "18"},
      {"PRESENT_VALUE", &Statistics::PRESENT_VALUE, {"5"}, "5"},
      {"PRESENT_VALUE", &Statistics::PRESENT_VALUE, {}, "0"},
  };
  for (StatisticsCase const& c : cases) {
    // Cleared for each case, so that an exception raised by one is not reported again for those
    // after it.
    cblException = 0;
    EXPECT_EQ(evaluate(c), c.expected) << c.name << " of " << c.arguments.size() << " values";
    EXPECT_EQ(cblException, 0) << c.name;
  }
}

TEST(StatisticalFunctions, MeanOfNoValuesIsADivisionByZero) {
  Statistics statistics;
  cblException = 0;
  // The result is still usable as a zero; only the exception tells it from a real mean of 0.
  EXPECT_EQ(statistics.MEAN().getSign(), 0);
  EXPECT_EQ(cblException, cblDivisionByZero);
}

// More values than the first block of the array holds, in descending
// order.
TEST(StatisticalFunctions, ManyValuesGrowTheArray) {
  Statistics statistics;
  for (int i = 20; i >= 1; --i) statistics.addValue(SIDI(i));
  EXPECT_EQ(statistics.count, 20);
  EXPECT_EQ(statistics.capacity, 24);
  EXPECT_EQ(statistics.SUM().toString(), "210");
  // With an even count the two middle values are averaged: (10 + 11) / 2.
  EXPECT_EQ(statistics.MEDIAN().toString(), "10.5");
  EXPECT_EQ(statistics.MIN().toString(), "1");
  EXPECT_EQ(statistics.MAX().toString(), "20");
  EXPECT_EQ(statistics.RANGE().toString(), "19");
  // For 1 to n this is (n * n - 1) / 12, here 399 / 12.
  EXPECT_EQ(statistics.VARIANCE().toString(), "33.25");
}

TEST(StatisticalFunctions, AValueAddedAfterSortingIsSortedIn) {
  Statistics statistics;
  statistics.addValue(SIDI(2));
  statistics.addValue(SIDI(1));
  EXPECT_EQ(statistics.sorted, 0);
  EXPECT_EQ(statistics.MAX().toString(), "2");
  // MAX has sorted the values as a side effect.
  EXPECT_EQ(statistics.sorted, 1);
  statistics.addValue(SIDI(0));
  // Adding must clear the flag, or the next query could take the values as still in order and miss
  // the new 0.
  EXPECT_EQ(statistics.sorted, 0);
  EXPECT_EQ(statistics.MIN().toString(), "0");
  EXPECT_EQ(statistics.MAX().toString(), "2");
}

}  // namespace
