// The intrinsic functions that generated code calls by their COBOL names
// ('_' for '-'), exponentiation for '**', and the decimal constants and
// random numbers behind PI, E and RANDOM.
//
// Numeric functions take and give decimal values. Alphanumeric ones fill
// the buffer passed first with exactly the result's length and return it
// (TRIM returns the length, which varies).
// Nothing throws or prints: faults only set bits of cblException.
// The runtime library defines them all; the compiler, which shares this
// header, never calls them. The statistical functions are members of
// Statistics (statistics.h).
#ifndef FUNCTIONS_H
#define FUNCTIONS_H

#include "sidi.h"

// base ** exponent. A zero base gives 0, and with an exponent of zero or
// below it also sets bit 0x20. An integer exponent whose result fits 32
// digits gives that result exactly. Otherwise exponents from -4 to 4 are
// decimal products, cut to 32 digits; an odd number of halves (0.5,
// -1.5, ...) raises the decimal square root to that many (a negative base
// sets bit 0x40); any other exponent goes through double.
SIDI power(SIDI const& base, SIDI const& exponent);

// ---- Numeric functions.
SIDI ABS(SIDI const& x);
// Through the math library in double precision.
SIDI ACOS(SIDI const& x);
SIDI ASIN(SIDI const& x);
SIDI ATAN(SIDI const& x);
SIDI COS(SIDI const& x);
SIDI SIN(SIDI const& x);
SIDI TAN(SIDI const& x);
SIDI EXP(SIDI const& x);
SIDI LOG(SIDI const& x);
SIDI LOG10(SIDI const& x);
// The decimal square root (squareRoot): exact to 32 digits, cut after
// them. A negative argument sets bit 0x40, the size error.
SIDI SQRT(SIDI const& x);
SIDI EXP10(SIDI const& x);
// rate / (1 - (1 + rate) ** -periods); 1 / periods for a zero rate.
SIDI ANNUITY(SIDI const& rate, SIDI const& periods);
// n × (n - 1) × ... down to the last factor above 0; 1 for n <= 0. A
// product beyond the decimal range stops at the first overflow (bit 0x1).
SIDI FACTORIAL(SIDI const& n);
SIDI INTEGER(SIDI const& x);       // the greatest integer not above x
SIDI INTEGER_PART(SIDI const& x);  // toward zero
SIDI FRACTION_PART(SIDI const& x);
SIDI MOD(SIDI const& a, SIDI const& b);  // a - b × INTEGER (a / b)
SIDI REM(SIDI const& a, SIDI const& b);  // a - b × INTEGER_PART (a / b)
SIDI SIGN(SIDI const& x);
SIDI NUMVAL(char const* text, int length);
// Without a currency text the environment's currency sign is dropped;
// with one, that whole string is (trailing blanks aside).
SIDI NUMVAL_C(char const* text, int length, char const* currency = nullptr, int currencyLength = 0);
SIDI ORD(char const* text, int length);  // code of the first byte + 1
SIDI PI();
SIDI E();
SIDI RANDOM();                  // in [0, 1)
SIDI RANDOM(SIDI const& seed);  // restarts the sequence from the seed

// ---- Dates: day 1 is 1601-01-01 of the Gregorian calendar. Dates
// outside 1601-01-01 to 9999-12-31, and days that are not in a month or
// year, give 0.
SIDI INTEGER_OF_DATE(SIDI const& yyyymmdd);
SIDI DATE_OF_INTEGER(SIDI const& day);
SIDI INTEGER_OF_DAY(SIDI const& yyyyddd);
SIDI DAY_OF_INTEGER(SIDI const& day);

// ---- Alphanumeric functions.
// One byte of the given code: generated code passes the COBOL argument
// minus 1, so FUNCTION CHAR (66) is "A".
char* CHAR(char* buffer, int code);
char* REVERSE(char* buffer, char const* text, int length);
char* LOWER_CASE(char* buffer, char const* text, int length);  // A-Z only
char* UPPER_CASE(char* buffer, char const* text, int length);  // a-z only
// TRIM, whose value has a length of its own: the text without its
// leading and trailing spaces (TRIM), only the leading ones
// (TRIM_LEADING) or only the trailing ones (TRIM_TRAILING) goes into the
// buffer, which holds length bytes, spaces after the value; the value's
// length is returned: 0 for a text of spaces only.
int TRIM(char* buffer, char const* text, int length);
int TRIM_LEADING(char* buffer, char const* text, int length);
int TRIM_TRAILING(char* buffer, char const* text, int length);

// ---- The text of an integer value, as an integer function sends it to
// an alphanumeric operand: the unsigned digits of the integer part, at
// least fewest of them with leading zeros, written into buffer, which
// holds integerDigitsMost characters; returns how many were written.
const int integerDigitsMost = 100;  // every integer part a SIDI can have
int integerDigits(char* buffer, SIDI const& value, int fewest);

// PI, E and RANDOM use the constants and the generator of SIDI.

#endif
