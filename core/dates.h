// The date and time texts of ACCEPT FROM DATE, DAY, DAY-OF-WEEK and TIME,
// of FUNCTION CURRENT-DATE and of the HP-3000 registers CURRENT-DATE,
// TIME-OF-DAY and WHEN-COMPILED, all in local time.
//
// Each function returns its own static buffer, which its next call
// overwrites.
#ifndef DATES_H
#define DATES_H

// YYYYMMDDhhmmsscc and the offset from UTC in force at that moment:
// "+hhmm" (ahead or equal) or "-hhmm", 21 characters.
char* CURRENT_DATE();
char* CURRENT_DATE3000();   // MM/DD/YY
char* WHEN_COMPILED3000();  // MM/DD/YY hh:mm:ss
char* TIME_OF_DAY3000();    // hh:mm:ss
char* cobolTime();          // hhmmsscc (hundredths)
char* cobolDayOfWeek();     // 1 for Monday to 7 for Sunday
char* cobolYYMMDD();
char* cobolYYYYMMDD();
char* cobolYYDDD();  // day of the year 001 to 366
char* cobolYYYYDDD();

#endif
