// INTEGER-OF-DATE, DATE-OF-INTEGER, INTEGER-OF-DAY and DAY-OF-INTEGER:
// day numbers counted from 1601-01-01, the first day of a 400-year cycle
// of the Gregorian calendar.
#include <algorithm>

#include "functions.h"

namespace {

constexpr int normalYear = 365;
constexpr int leapYear = 366;
constexpr int fourYears = 1461;
constexpr int normalCentury = 36524;
constexpr int leapCentury = 36525;  // the century that ends a 400-year cycle
constexpr int cycle = 146097;       // days in 400 years

constexpr int firstYear = 1601;
constexpr int lastYear = 9999;
constexpr int lastDay = 3067671;  // 9999-12-31

static_assert(leapCentury == normalCentury + 1 && fourYears == 3 * normalYear + leapYear &&
                  cycle == 4 * normalCentury + 1,
              "calendar constants");

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int monthLength(int year, int month) {
  static int const lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

int yearLength(int year) { return isLeapYear(year) ? leapYear : normalYear; }

// Days from 1601-01-01 to the 1st of January of the year.
int daysBeforeYear(int year) {
  int y = year - firstYear;
  return (y / 400) * cycle + ((y % 400) / 100) * normalCentury + ((y % 100) / 4) * fourYears +
         (y % 4) * normalYear;
}

bool isValidYear(int year) { return year >= firstYear && year <= lastYear; }

bool isValidDay(int day) { return day >= 1 && day <= lastDay; }

}  // namespace

SIDI INTEGER_OF_DATE(SIDI const& yyyymmdd) {
  int date = integer(yyyymmdd);
  int year = date / 10000;
  int month = date / 100 % 100;
  int day = date % 100;
  if (!isValidYear(year) || month < 1 || month > 12 || day < 1 || day > monthLength(year, month))
    return SIDI();
  int dayOfYear = day - 1;
  for (int m = 1; m < month; ++m) dayOfYear += monthLength(year, m);
  return SIDI(daysBeforeYear(year) + dayOfYear + 1);
}

// The caps at 3 put the last day of a 400-year cycle into the fourth
// century, and the last day of a leap year into the fourth year.
SIDI DATE_OF_INTEGER(SIDI const& dayNumber) {
  int n = integer(dayNumber);
  if (!isValidDay(n)) return SIDI();
  int inCycle = (n - 1) % cycle;
  int century = std::min(inCycle / normalCentury, 3);
  int inCentury = inCycle - century * normalCentury;
  int inFourYears = inCentury % fourYears;
  int yearInFour = std::min(inFourYears / normalYear, 3);
  int year = ((n - 1) / cycle) * 400 + century * 100 + (inCentury / fourYears) * 4 + yearInFour +
             firstYear;
  int rest = inFourYears - yearInFour * normalYear;
  int month = 1;
  while (rest >= monthLength(year, month)) rest -= monthLength(year, month++);
  return SIDI(year * 10000 + month * 100 + rest + 1);
}

SIDI INTEGER_OF_DAY(SIDI const& yyyyddd) {
  int date = integer(yyyyddd);
  int year = date / 1000;
  int day = date % 1000;
  if (!isValidYear(year) || day < 1 || day > yearLength(year)) return SIDI();
  return SIDI(daysBeforeYear(year) + day);
}

SIDI DAY_OF_INTEGER(SIDI const& dayNumber) {
  int n = integer(dayNumber);
  if (!isValidDay(n)) return SIDI();
  int cycles = (n - 1) / cycle;
  int rest = n - cycles * cycle - 1;
  int century = std::min(rest / normalCentury, 3);
  rest -= century * normalCentury;
  int fours = rest / fourYears;
  rest -= fours * fourYears;
  int yearInFour = std::min(rest / normalYear, 3);
  rest -= yearInFour * normalYear;
  return SIDI((cycles * 400 + century * 100 + fours * 4 + yearInFour + firstYear) * 1000 + rest +
              1);
}
