// The numeric and alphanumeric intrinsic functions, exponentiation, and
// the constants and random numbers of the decimal type.
#include "functions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cobolenvironment.h"

namespace {

// A positive value from its 32 digits, the first at 10^exponent.
SIDI fromDigits(char const (&digits)[33], int exponent) {
  SIDI value;
  for (int i = 31; i >= 0; --i) value.mantissa.shiftDigitIn(digits[i] - '0');
  value.sign = 1;
  value.exponent = exponent;
  return value;
}

// A double result; one that is not a number (the square root of a
// negative value) is a size error, unlike a text that is no number.
SIDI fromDouble(double value) {
  if (std::isnan(value)) {
    cblException |= cblNotANumber;
    return SIDI();
  }
  return SIDI(value);
}

// A math library function applied in double precision.
SIDI throughDouble(double (*function)(double), SIDI const& x) {
  return fromDouble(function(real(x)));
}

SIDI product(SIDI const& base, int factors) {
  SIDI result = base;
  for (int i = 1; i < factors; ++i) result = result * base;
  return result;
}

// Digits from digit 0 to the last non-zero one of a non-zero value.
int significantDigits(SIDI const& value) {
  int count = 32;
  while (count > 1 && value.mantissa.getDigit(count - 1) == 0) --count;
  return count;
}

// x × y when that product is exact, for x and y powers of one base. The
// base's digits without their trailing zeros are not a multiple of 10, so
// neither are their powers: the exact product of na and nb significant
// digits has na + nb digits, or na + nb - 1 when its first column is
// zero, which the product shows by an exponent one lower.
bool exactProduct(SIDI const& x, SIDI const& y, SIDI& product) {
  const int columns = significantDigits(x) + significantDigits(y);
  const int shortExponent = x.exponent + y.exponent;  // product may be x or y
  product = x * y;
  return columns <= 32 || (columns == 33 && product.exponent == shortExponent);
}

// base ** n for n >= 1 by repeated squaring, when every product on the
// way is exact and stays within the exponent range: the powers on the way
// have no more digits than the result, so they are exact whenever the
// result fits 32 digits.
bool exactPower(SIDI const& base, long n, SIDI& result) {
  const int earlier = cblException;
  cblException = 0;
  SIDI square = base;
  bool started = false;
  bool exact = true;
  while (exact && n > 0) {
    if (n & 1) {
      if (started) {
        exact = exactProduct(result, square, result);
      } else {
        result = square;
        started = true;
      }
    }
    n >>= 1;
    if (exact && n > 0) exact = exactProduct(square, square, square);
  }
  exact = exact && cblException == 0;
  cblException = earlier;
  return exact;
}

// 1 / value when that quotient is exact: a quotient cut short times the
// value stays below 1.
bool exactReciprocal(SIDI const& value, SIDI& reciprocal) {
  reciprocal = SIDI(1) / value;
  return reciprocal * value == SIDI(1);
}

// base ** exponent for an integer exponent whose result fits 32 digits;
// false for any other exponent or result. A negative exponent takes the
// reciprocal of the exact power, or raises an exact reciprocal of the
// base.
bool exactIntegerPower(SIDI const& base, SIDI const& exponent, SIDI& result) {
  SIDI whole = exponent;
  if (exponent.exponent >= 9 || whole.truncate(0) != exponent) return false;
  const long n = integer(exponent);
  if (n > 0) return exactPower(base, n, result);
  SIDI magnitude, reciprocal;
  if (exactPower(base, -n, magnitude)) return exactReciprocal(magnitude, result);
  return exactReciprocal(base, reciprocal) && exactPower(reciprocal, -n, result);
}

// 2n when the exponent n is an odd number of halves (0.5, -1.5, ...),
// else 0.
int oddHalves(SIDI const& exponent) {
  const SIDI halves = exponent * SIDI(2);
  SIDI whole = halves;
  if (halves.exponent >= 9 || whole.truncate(0) != halves) return 0;
  const int count = integer(halves);
  return count % 2 != 0 ? count : 0;
}

// -4 to 4 when the value is one of those integers, else 0.
int smallExponent(SIDI const& exponent) {
  for (int k = 1; k <= 4; ++k) {
    if (exponent == SIDI(k)) return k;
    if (exponent == SIDI(-k)) return -k;
  }
  return 0;
}

}  // namespace

SIDI power(SIDI const& base, SIDI const& exponent) {
  if (base.getSign() == 0) {
    // 0 ** n is 0 for n > 0; for n <= 0 it has no value.
    if (exponent.getSign() <= 0) cblException |= cblZeroToPower;
    return SIDI();
  }
  if (exponent.getSign() == 0) return SIDI(1);
  SIDI exact;
  if (exactIntegerPower(base, exponent, exact)) return exact;
  int k = smallExponent(exponent);
  if (k > 0) return product(base, k);
  if (k < 0) return SIDI(1) / product(base, -k);
  // A half exponent takes the decimal square root, which a double's root
  // can fall just below: 0.09 ** 0.5 is 0.3, not 0.2999...
  if (const int halves = oddHalves(exponent)) {
    const SIDI root = squareRoot(base);
    if (root.getSign() == 0) return root;
    return power(root, SIDI(halves));
  }
  return fromDouble(std::pow(real(base), real(exponent)));
}

SIDI ABS(SIDI const& x) {
  SIDI result = x;
  if (result.getSign() < 0) result.negate();
  return result;
}

SIDI ACOS(SIDI const& x) {
  return throughDouble([](double v) { return std::acos(v); }, x);
}
SIDI ASIN(SIDI const& x) {
  return throughDouble([](double v) { return std::asin(v); }, x);
}
SIDI ATAN(SIDI const& x) {
  return throughDouble([](double v) { return std::atan(v); }, x);
}
SIDI COS(SIDI const& x) {
  return throughDouble([](double v) { return std::cos(v); }, x);
}
SIDI SIN(SIDI const& x) {
  return throughDouble([](double v) { return std::sin(v); }, x);
}
SIDI TAN(SIDI const& x) {
  return throughDouble([](double v) { return std::tan(v); }, x);
}
SIDI EXP(SIDI const& x) {
  return throughDouble([](double v) { return std::exp(v); }, x);
}
SIDI LOG(SIDI const& x) {
  return throughDouble([](double v) { return std::log(v); }, x);
}
SIDI LOG10(SIDI const& x) {
  return throughDouble([](double v) { return std::log10(v); }, x);
}
SIDI SQRT(SIDI const& x) { return squareRoot(x); }

SIDI EXP10(SIDI const& x) { return power(SIDI(10), x); }

SIDI ANNUITY(SIDI const& rate, SIDI const& periods) {
  if (rate.getSign() == 0) return SIDI(1) / periods;
  return rate / (SIDI(1) - power(SIDI(1) + rate, -periods));
}

// The loop runs once per factor, so a huge argument would run for ever;
// its product leaves the decimal range after some 70 factors, and the
// first overflow ends it.
SIDI FACTORIAL(SIDI const& n) {
  SIDI result(1);
  int earlier = cblException;
  cblException = 0;
  for (SIDI k = n; k.getSign() > 0; k = k - SIDI(1)) {
    result = result * k;
    if (cblException & cblExponentOverflow) break;
  }
  cblException |= earlier;
  return result;
}

SIDI INTEGER_PART(SIDI const& x) {
  SIDI result = x;
  return result.truncate(0);
}

SIDI INTEGER(SIDI const& x) {
  SIDI result = INTEGER_PART(x);
  if (x.getSign() < 0 && result != x) result = result - SIDI(1);
  return result;
}

SIDI FRACTION_PART(SIDI const& x) { return x - INTEGER_PART(x); }

SIDI MOD(SIDI const& a, SIDI const& b) { return a - b * INTEGER(a / b); }

SIDI REM(SIDI const& a, SIDI const& b) { return a - b * INTEGER_PART(a / b); }

SIDI SIGN(SIDI const& x) { return SIDI(x.getSign()); }

// A number written for a reader: digits, a decimal point, blanks and one
// sign (+ or - before or after, CR or DB after). The overpunched sign a
// numeric text may otherwise end in is no part of it: "12A" is no number,
// not 121.
SIDI NUMVAL(char const* text, int length) {
  int end = length;
  while (end > 0 && text[end - 1] == ' ') --end;
  if (end >= 2 && (std::memcmp(text + end - 2, "CR", 2) == 0 || std::memcmp(text + end - 2, "DB", 2) == 0))
    end -= 2;
  for (int i = 0; i < end; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isalpha(c) || c == '{' || c == '}') {
      cblException |= cblInvalidNumericText;
      return SIDI();
    }
  }
  return SIDI(text, length);
}

// The currency text is the whole string a program names (EUR, US$), not
// only its first character; its trailing blanks, which an item holding a
// shorter string has, are not part of it.
SIDI NUMVAL_C(char const* text, int length, char const* currency, int currencyLength) {
  const char comma = CobolEnvironment::getComma();
  const char symbol = CobolEnvironment::getCurrencySymbol();
  if (currency == nullptr) {
    currency = &symbol;
    currencyLength = 1;
  }
  while (currencyLength > 1 && currency[currencyLength - 1] == ' ') --currencyLength;
  const std::string sign(currency, currencyLength > 0 ? currencyLength : 0);
  std::string kept;
  for (int i = 0; i < length;) {
    if (!sign.empty() && sign != " " && length - i >= static_cast<int>(sign.size()) &&
        sign.compare(0, sign.size(), text + i, sign.size()) == 0) {
      i += static_cast<int>(sign.size());
    } else {
      if (text[i] != comma) kept += text[i];
      ++i;
    }
  }
  return NUMVAL(kept.data(), static_cast<int>(kept.size()));
}

SIDI ORD(char const* text, int) { return SIDI(static_cast<unsigned char>(text[0]) + 1); }

SIDI PI() { return SIDI::pi(); }

SIDI E() { return SIDI::e(); }

SIDI RANDOM() { return SIDI::rand(); }

SIDI RANDOM(SIDI const& seed) {
  SIDI::setSeed(seed);
  return SIDI::rand();
}

int integerDigits(char* buffer, SIDI const& value, int fewest) {
  // Mantissa digit 0 stands for 10 to the power of the exponent.
  int count = value.getSign() != 0 && value.exponent >= 0 ? value.exponent + 1 : 0;
  if (count < fewest) count = fewest;
  if (count > integerDigitsMost) count = integerDigitsMost;
  for (int i = 0; i < count; ++i) {
    const int digit = value.exponent - (count - 1 - i);
    const bool held = value.getSign() != 0 && digit >= 0 && digit < 32;
    buffer[i] = static_cast<char>('0' + (held ? value.mantissa.getDigit(digit) : 0));
  }
  return count;
}

char* CHAR(char* buffer, int code) {
  buffer[0] = static_cast<char>(code);
  return buffer;
}

char* REVERSE(char* buffer, char const* text, int length) {
  if (length <= 0) return buffer;
  if (buffer == text)
    std::reverse(buffer, buffer + length);
  else
    std::reverse_copy(text, text + length, buffer);
  return buffer;
}

char* LOWER_CASE(char* buffer, char const* text, int length) {
  for (int i = 0; i < length; ++i)
    buffer[i] = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
  return buffer;
}

char* UPPER_CASE(char* buffer, char const* text, int length) {
  for (int i = 0; i < length; ++i)
    buffer[i] = text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 'a' + 'A') : text[i];
  return buffer;
}

namespace {

// The spaces text starts with.
int leadingSpaces(char const* text, int length) {
  int count = 0;
  while (count < length && text[count] == ' ') ++count;
  return count;
}

// The length of text without its trailing spaces.
int untilTrailingSpaces(char const* text, int length) {
  while (length > 0 && text[length - 1] == ' ') --length;
  return length > 0 ? length : 0;
}

// The count characters of text from first at the start of buffer, spaces
// after them up to length, the argument's: whatever reads past the value
// (a longer item passed BY CONTENT) finds spaces. Returns count.
int trimmedInto(char* buffer, char const* text, int length, int first, int count) {
  if (count > 0) std::memmove(buffer, text + first, static_cast<size_t>(count));
  if (length > count) std::memset(buffer + count, ' ', static_cast<size_t>(length - count));
  return count;
}

}  // namespace

int TRIM_LEADING(char* buffer, char const* text, int length) {
  const int first = leadingSpaces(text, length);
  return trimmedInto(buffer, text, length, first, length - first);
}

int TRIM_TRAILING(char* buffer, char const* text, int length) {
  return trimmedInto(buffer, text, length, 0, untilTrailingSpaces(text, length));
}

int TRIM(char* buffer, char const* text, int length) {
  const int end = untilTrailingSpaces(text, length);
  const int first = leadingSpaces(text, end);
  return trimmedInto(buffer, text, length, first, end - first);
}

// Built from the digits, not read as text, so that the program's
// DECIMAL-POINT IS COMMA cannot change them.
SIDI SIDI::pi() { return fromDigits("31415926535897932384626433832795", 0); }

SIDI SIDI::e() { return fromDigits("27182818284590452353602874713526", 0); }

void SIDI::setSeed(SIDI const& seed) { std::srand(static_cast<unsigned int>(integer(seed))); }

// Each draw gives its last four decimal digits, units first, each shifted
// in at the top, eight draws in all.
SIDI SIDI::rand() {
  SIDI value;
  value.sign = 1;
  value.exponent = -1;
  for (int draw = 0; draw < 8; ++draw) {
    int drawn = std::rand();
    for (int place = 0; place < 4; ++place) {
      value.mantissa.shiftDigitIn(drawn % 10);
      drawn /= 10;
    }
  }
  return value.normalize();
}
