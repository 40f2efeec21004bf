#include "dates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "cobolclock.h"
#include "cobolenvironment.h"

namespace {

// 2024-03-05 12:07:09.456789 UTC, a Tuesday.
constexpr time_t kTuesdayNoon = 1709640429;

struct timeval fixedMoment;

void fixedClock(struct timeval* now) { *now = fixedMoment; }

// Runs the date functions at a fixed moment in a fixed time zone.
class DateTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    char const* zone = std::getenv("TZ");
    hadZone_ = zone != nullptr;
    if (hadZone_) savedZone_ = zone;
    cobolClock = fixedClock;
    at(kTuesdayNoon, 456789, "UTC0");
  }
  void TearDown() override {
    cobolClock = systemClock;
    if (hadZone_)
      setenv("TZ", savedZone_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  // POSIX zone rules need no time-zone database: "XXX-2" is two hours
  // ahead of UTC.
  static void at(time_t seconds, long microseconds, char const* zone) {
    fixedMoment.tv_sec = seconds;
    fixedMoment.tv_usec = microseconds;
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  bool hadZone_ = false;
  std::string savedZone_;
};

TEST_F(DateTexts, CurrentDateCarriesTheOffsetFromUtc) {
  at(kTuesdayNoon, 456789, "XXX-2");
  EXPECT_STREQ(CURRENT_DATE(), "2024030514070945+0200");
  at(kTuesdayNoon, 456789, "XXX+5");
  EXPECT_STREQ(CURRENT_DATE(), "2024030507070945-0500");
  at(kTuesdayNoon, 0, "XXX+3:30");
  EXPECT_STREQ(CURRENT_DATE(), "2024030508370900-0330");
  at(kTuesdayNoon, 999999, "UTC0");
  EXPECT_STREQ(CURRENT_DATE(), "2024030512070999+0000");
}

// The offset is the one in force at that moment, daylight saving included.
TEST_F(DateTexts, CurrentDateFollowsDaylightSaving) {
  const char* centralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
  at(1721044800, 0, centralEurope);  // 15 July 2024, 12:00 UTC
  EXPECT_STREQ(CURRENT_DATE(), "2024071514000000+0200");
  at(1705320000, 0, centralEurope);  // 15 January 2024, 12:00 UTC
  EXPECT_STREQ(CURRENT_DATE(), "2024011513000000+0100");
}

TEST_F(DateTexts, ShortFormsOfDateAndTime) {
  at(kTuesdayNoon, 456789, "XXX-2");  // 14:07:09 local
  EXPECT_STREQ(CURRENT_DATE3000(), "03/05/24");
  EXPECT_STREQ(TIME_OF_DAY3000(), "14:07:09");
  EXPECT_STREQ(WHEN_COMPILED3000(), "03/05/24 14:07:09");
  EXPECT_STREQ(cobolTime(), "14070945");
  EXPECT_STREQ(cobolYYMMDD(), "240305");
  EXPECT_STREQ(cobolYYYYMMDD(), "20240305");
  EXPECT_STREQ(cobolYYDDD(), "24065");
  EXPECT_STREQ(cobolYYYYDDD(), "2024065");
  EXPECT_STREQ(cobolDayOfWeek(), "2");
}

TEST_F(DateTexts, DayOfWeekCountsSundayAsSeven) {
  at(1710072000, 0, "UTC0");  // Sunday 10 March 2024
  EXPECT_STREQ(cobolDayOfWeek(), "7");
  at(1710072000 + 86400, 0, "UTC0");
  EXPECT_STREQ(cobolDayOfWeek(), "1");
}

// New Year's Eve in UTC is already New Year's Day two hours east.
TEST_F(DateTexts, LocalTimeDecidesTheDay) {
  at(1704065400, 0, "UTC0");  // 2023-12-31 23:30 UTC
  EXPECT_STREQ(cobolYYYYDDD(), "2023365");
  at(1704065400, 0, "XXX-2");
  EXPECT_STREQ(cobolYYYYDDD(), "2024001");
  EXPECT_STREQ(cobolYYMMDD(), "240101");
}

TEST_F(DateTexts, EachFunctionReusesItsBuffer) {
  char* first = cobolTime();
  at(kTuesdayNoon + 1, 0, "UTC0");
  EXPECT_EQ(cobolTime(), first);
  EXPECT_STREQ(first, "12071000");
}

TEST(CobolEnvironmentStack, DefaultsWithoutAnyEnvironment) {
  ASSERT_EQ(CobolEnvironment::tos, 0);
  EXPECT_EQ(CobolEnvironment::getPoint(), '.');
  EXPECT_EQ(CobolEnvironment::getComma(), ',');
  EXPECT_EQ(CobolEnvironment::getCurrencySymbol(), '$');
  EXPECT_EQ(CobolEnvironment::getCurrencyString(), nullptr);
}

TEST(CobolEnvironmentStack, InnermostEnvironmentRules) {
  CobolEnvironment caller;
  caller.setDecimalPointIsComma();
  caller.setCurrencySign('E', "EUR");
  EXPECT_EQ(CobolEnvironment::getPoint(), ',');
  EXPECT_EQ(CobolEnvironment::getComma(), '.');
  EXPECT_EQ(CobolEnvironment::getCurrencySymbol(), 'E');
  EXPECT_STREQ(CobolEnvironment::getCurrencyString(), "EUR");
  {
    CobolEnvironment called;
    EXPECT_EQ(CobolEnvironment::getPoint(), '.');
    EXPECT_EQ(CobolEnvironment::getCurrencySymbol(), '$');
    EXPECT_EQ(CobolEnvironment::getCurrencyString(), nullptr);
  }
  EXPECT_EQ(CobolEnvironment::getPoint(), ',');
  caller.setCurrencySign('#', nullptr);
  EXPECT_EQ(CobolEnvironment::getCurrencyString(), nullptr);
}

TEST(CobolEnvironmentStack, KeepsTheCurrencyStringItsOwn) {
  char text[] = "CHF";
  CobolEnvironment environment;
  environment.setCurrencySign('F', text);
  text[0] = 'X';
  EXPECT_STREQ(CobolEnvironment::getCurrencyString(), "CHF");
}

// Deep CALL chains grow the stack past its first eight entries.
TEST(CobolEnvironmentStack, GrowsAndShrinksWithNesting) {
  struct Level {
    static void enter(int depth) {
      CobolEnvironment environment;
      if (depth % 2) environment.setDecimalPointIsComma();
      ASSERT_EQ(CobolEnvironment::tos, depth);
      EXPECT_EQ(CobolEnvironment::getPoint(), depth % 2 ? ',' : '.');
      if (depth < 20) enter(depth + 1);
      EXPECT_EQ(CobolEnvironment::tos, depth);
      EXPECT_EQ(CobolEnvironment::getPoint(), depth % 2 ? ',' : '.');
    }
  };
  Level::enter(1);
  EXPECT_EQ(CobolEnvironment::tos, 0);
  EXPECT_GE(CobolEnvironment::allocated, 24);
}

TEST(CobolEnvironmentStack, OneEndingOutOfTurnLeavesTheOthersInOrder) {
  auto* outer = new CobolEnvironment;
  outer->setDecimalPointIsComma();
  CobolEnvironment inner;
  delete outer;
  EXPECT_EQ(CobolEnvironment::tos, 1);
  EXPECT_EQ(CobolEnvironment::getPoint(), '.');
}

}  // namespace
