#include <gtest/gtest.h>

#include "functions.h"

namespace {

int asInt(SIDI const& value) { return integer(value); }

struct DateCase {
  int yyyymmdd;
  int day;
};

// Day numbers checked against another COBOL implementation.
TEST(DateFunctions, DatesAndDayNumbersBothWays) {
  DateCase const cases[] = {
      {16010101, 1},      {16041231, 1461},   {17000301, 36219},  {17010101, 36525},
      {19000228, 109266}, {19000301, 109267}, {19010101, 109573}, {20000229, 145791},
      {20001231, 146097}, {20010101, 146098}, {20240115, 154512}, {99991231, 3067671},
  };
  for (DateCase const& c : cases) {
    EXPECT_EQ(asInt(INTEGER_OF_DATE(SIDI(c.yyyymmdd))), c.day) << c.yyyymmdd;
    EXPECT_EQ(asInt(DATE_OF_INTEGER(SIDI(c.day))), c.yyyymmdd) << c.day;
  }
}

struct DayCase {
  int yyyyddd;
  int day;
};

TEST(DateFunctions, YearDaysAndDayNumbersBothWays) {
  DayCase const cases[] = {
      {1601001, 1},      {1604366, 1461},   {1700365, 36524},   {1701001, 36525},
      {2000366, 146097}, {2001001, 146098}, {9999365, 3067671},
  };
  for (DayCase const& c : cases) {
    EXPECT_EQ(asInt(INTEGER_OF_DAY(SIDI(c.yyyyddd))), c.day) << c.yyyyddd;
    EXPECT_EQ(asInt(DAY_OF_INTEGER(SIDI(c.day))), c.yyyyddd) << c.day;
  }
}

// Every day of the first 400-year cycle and beyond, then a sample of the
// rest up to 9999-12-31: each conversion comes back to the day it left,
// and every date it makes is a valid one.
TEST(DateFunctions, EveryDayComesBackThroughBothForms) {
  for (int n = 1; n <= 3067671; n += n < 150000 ? 1 : 97) {
    SIDI day(n);
    ASSERT_EQ(asInt(INTEGER_OF_DATE(DATE_OF_INTEGER(day))), n);
    ASSERT_EQ(asInt(INTEGER_OF_DAY(DAY_OF_INTEGER(day))), n);
  }
}

TEST(DateFunctions, InvalidDatesGiveZero) {
  int const invalidDates[] = {19000229, 20001301, 20000001,  20000100, 20000132,
                              20000431, 16001231, 100000101, 0,        -20000101};
  for (int date : invalidDates) EXPECT_EQ(INTEGER_OF_DATE(SIDI(date)).getSign(), 0) << date;
  int const invalidYearDays[] = {1999366, 2000000, 2000367, 1600001, 10000001};
  for (int date : invalidYearDays) EXPECT_EQ(INTEGER_OF_DAY(SIDI(date)).getSign(), 0) << date;
  int const invalidDays[] = {0, -1, -146097, 3067672};
  for (int n : invalidDays) {
    EXPECT_EQ(DATE_OF_INTEGER(SIDI(n)).getSign(), 0) << n;
    EXPECT_EQ(DAY_OF_INTEGER(SIDI(n)).getSign(), 0) << n;
  }
}

TEST(DateFunctions, ArgumentsAreTakenAsIntegers) {
  cblException = 0;
  EXPECT_EQ(asInt(INTEGER_OF_DATE(SIDI("20000229.9", -1))), 145791);
  EXPECT_EQ(asInt(DATE_OF_INTEGER(SIDI("1.5", -1))), 16010101);
  EXPECT_EQ(cblException, 0);
  // Ten integer digits are too many for the conversion.
  EXPECT_EQ(INTEGER_OF_DATE(SIDI("2000022900", -1)).getSign(), 0);
  EXPECT_EQ(cblException, cblValueTooLarge);
}

}  // namespace
