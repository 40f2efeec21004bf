/*
 * Gives the current date and time as fixed-width digit texts in several layouts. Each function
 * takes one reading of the clock through localMoment, so its fields belong to the same instant,
 * and builds its text with a DateText over its own static buffer. The returned text therefore
 * lasts only until the next call of the same function.
 */
#include "dates.h"

#include <ctime>

#include "cobolclock.h"

void systemClock(struct timeval* now) { gettimeofday(now, nullptr); }

// Every text below gets its time through this pointer, so another clock put here changes them all.
CobolClock cobolClock = systemClock;

namespace {

struct LocalMoment {
  struct tm fields;
  int hundredths;
  bool known;  // false when the platform could not convert the time
};

LocalMoment localMoment() {
  struct timeval now;
  cobolClock(&now);
  LocalMoment moment;
  time_t seconds = now.tv_sec;
  moment.known = localtime_r(&seconds, &moment.fields) != nullptr;
  // Zeroed fields keep the texts at full width: the date then reads 19000100, as month and year
  // are offset but the day is not.
  if (!moment.known) moment.fields = tm();
  moment.hundredths = static_cast<int>(now.tv_usec / 10000);
  return moment;
}

// Builds a text of fixed-width numbers: each number shows its last
// `width` digits, zero-filled, so no field can outgrow its buffer.
class DateText {
 public:
  explicit DateText(char* buffer) : end_(buffer) {}

  // Digits are filled in from the right, so 2024 with width 2 gives "24". The NUL is overwritten
  // by the next field, so a buffer needs one byte more than its widths add up to.
  DateText& number(long value, int width) {
    if (value < 0) value = -value;
    for (int i = width - 1; i >= 0; --i, value /= 10) end_[i] = static_cast<char>('0' + value % 10);
    end_ += width;
    *end_ = '\0';
    return *this;
  }
  DateText& character(char c) {
    *end_++ = c;
    *end_ = '\0';
    return *this;
  }

 private:
  char* end_;
};

long yearOf(tm const& t) { return t.tm_year + 1900L; }

DateText& monthDayYear(DateText& text, tm const& t) {
  return text.number(t.tm_mon + 1, 2)
      .character('/')
      .number(t.tm_mday, 2)
      .character('/')
      .number(yearOf(t), 2);
}

DateText& hoursMinutesSeconds(DateText& text, tm const& t) {
  return text.number(t.tm_hour, 2)
      .character(':')
      .number(t.tm_min, 2)
      .character(':')
      .number(t.tm_sec, 2);
}

}  // namespace

char* CURRENT_DATE() {
  static char buffer[22];
  LocalMoment now = localMoment();
  tm const& t = now.fields;
  DateText text(buffer);
  text.number(yearOf(t), 4).number(t.tm_mon + 1, 2).number(t.tm_mday, 2);
  text.number(t.tm_hour, 2).number(t.tm_min, 2).number(t.tm_sec, 2).number(now.hundredths, 2);
  if (!now.known) {
    // Five zeros fill the places of the sign, hours and minutes, so the text has 21 characters
    // either way.
    text.number(0, 5);
    return buffer;
  }
  // tm_gmtoff includes daylight saving, unlike the global timezone.
  long offset = t.tm_gmtoff;
  // The sign goes out before the offset is made positive. An offset of -12600 seconds gives
  // "-0330": 3 whole hours, then 1800 seconds left as 30 minutes.
  text.character(offset >= 0 ? '+' : '-');
  if (offset < 0) offset = -offset;
  text.number(offset / 3600, 2).number(offset % 3600 / 60, 2);
  return buffer;
}

char* CURRENT_DATE3000() {
  static char buffer[9];
  DateText text(buffer);
  monthDayYear(text, localMoment().fields);
  return buffer;
}

char* WHEN_COMPILED3000() {
  static char buffer[18];
  tm const t = localMoment().fields;
  DateText text(buffer);
  hoursMinutesSeconds(monthDayYear(text, t).character(' '), t);
  return buffer;
}

char* TIME_OF_DAY3000() {
  static char buffer[9];
  DateText text(buffer);
  hoursMinutesSeconds(text, localMoment().fields);
  return buffer;
}

char* cobolTime() {
  static char buffer[9];
  LocalMoment now = localMoment();
  tm const& t = now.fields;
  DateText(buffer)
      .number(t.tm_hour, 2)
      .number(t.tm_min, 2)
      .number(t.tm_sec, 2)
      .number(now.hundredths, 2);
  return buffer;
}

char* cobolDayOfWeek() {
  static char buffer[2];
  int weekday = localMoment().fields.tm_wday;  // 0 for Sunday
  // Days run from 1 for Monday to 7 for Sunday.
  DateText(buffer).number(weekday == 0 ? 7 : weekday, 1);
  return buffer;
}

char* cobolYYMMDD() {
  static char buffer[7];
  tm const t = localMoment().fields;
  DateText(buffer).number(yearOf(t), 2).number(t.tm_mon + 1, 2).number(t.tm_mday, 2);
  return buffer;
}

char* cobolYYYYMMDD() {
  static char buffer[9];
  tm const t = localMoment().fields;
  DateText(buffer).number(yearOf(t), 4).number(t.tm_mon + 1, 2).number(t.tm_mday, 2);
  return buffer;
}

char* cobolYYDDD() {
  static char buffer[6];
  tm const t = localMoment().fields;
  // tm_yday counts from 0, so 1 January becomes 001.
  DateText(buffer).number(yearOf(t), 2).number(t.tm_yday + 1, 3);
  return buffer;
}

char* cobolYYYYDDD() {
  static char buffer[8];
  tm const t = localMoment().fields;
  DateText(buffer).number(yearOf(t), 4).number(t.tm_yday + 1, 3);
  return buffer;
}
