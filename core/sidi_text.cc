// SIDI values from numeric texts and back to text.
#include <cstring>
#include <string>

#include "bcd128.h"
#include "cobolenvironment.h"
#include "editedmove.h"
#include "fieldlayout.h"
#include "sidi.h"

using namespace bcd128;

namespace {

bool isBlank(char c) { return c == ' '; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The digit of an overpunched end character of a text, or -1: only the
// codes themselves count ('{', '}', 'A' to 'R', 'p' to 'y').
int textOverpunch(char c, bool& negative) {
  unsigned char code = static_cast<unsigned char>(c);
  negative = false;
  bool isCode =
      code == '{' || code == '}' || (code >= 'A' && code <= 'R') || (code >= 'p' && code <= 'y');
  return isCode ? overpunchDigit(code, negative) : -1;
}

bool endsWith(char const* begin, char const* end, char const* suffix) {
  size_t length = std::strlen(suffix);
  return static_cast<size_t>(end - begin) >= length &&
         std::memcmp(end - length, suffix, length) == 0;
}

// The sign written before or after the number, removed with the blanks
// it leaves. Returns -1, 1, or 0 when none is written.
int takeWrittenSign(char const*& begin, char const*& end) {
  int sign = 0;
  if (*begin == '-' || *begin == '+') {
    sign = *begin++ == '-' ? -1 : 1;
  } else if (end[-1] == '-' || end[-1] == '+') {
    sign = *--end == '-' ? -1 : 1;
  } else if (endsWith(begin, end, "CR") || endsWith(begin, end, "DB")) {
    sign = -1;
    end -= 2;
  }
  return sign;
}

}  // namespace

// The digits are gathered from the first significant one, so leading
// zeros never crowd out the 32 digits a mantissa holds.
void SIDI::set(char const* text, int length) {
  *this = SIDI();
  if (text == nullptr) return;
  if (length < 0) length = static_cast<int>(std::strlen(text));
  char const* begin = text;
  char const* end = text + length;
  while (begin < end && isBlank(*begin)) ++begin;
  while (end > begin && isBlank(end[-1])) --end;
  if (begin == end) return;
  int writtenSign = takeWrittenSign(begin, end);
  while (begin < end && isBlank(*begin)) ++begin;
  while (end > begin && isBlank(end[-1])) --end;

  char point = CobolEnvironment::getPoint();
  char comma = CobolEnvironment::getComma();
  char const* decimalPoint = nullptr;  // the last point in the text
  for (char const* p = end; p > begin;)
    if (*--p == point) {
      decimalPoint = p;
      break;
    }

  bool negative = writtenSign < 0;
  u128 digits = 0;
  int held = 0;
  int integerDigits = 0;  // digits before the decimal point
  int leadingZeros = 0;   // zeros before the first significant digit
  for (char const* p = begin; p < end; ++p) {
    int digit = -1;
    if (isDigit(*p)) {
      digit = *p - '0';
    } else if (writtenSign == 0 && (p == begin || p == end - 1)) {
      bool overpunchNegative;
      digit = textOverpunch(*p, overpunchNegative);
      negative = negative || overpunchNegative;
    }
    if (digit >= 0) {
      if (decimalPoint == nullptr || p < decimalPoint) ++integerDigits;
      if (held == 0 && digit == 0) {
        ++leadingZeros;
      } else if (held < 32) {
        digits |= u128(digit) << (kTopShift - 4 * held++);
      }
    } else if (*p != comma && p != decimalPoint) {
      cblException |= cblInvalidNumericText;  // also a point before the last
    }
  }
  if (held == 0) return;
  sign = negative ? -1 : 1;
  exponent = integerDigits - leadingZeros - 1;
  mantissa = split(digits);
}

SIDI::SIDI(char const* text, int length) {
  set(text, length);
  normalize();
}

SIDI::SIDI(CobAEchar const* field, char const* program, int word)
    : SIDI(reinterpret_cast<char const*>(field), editedSize(program, word)) {}

SIDI::SIDI(std::string const& text) : SIDI(text.data(), static_cast<int>(text.size())) {}

SIDI::SIDI(CobXchar const* field, int length)
    : SIDI(reinterpret_cast<char const*>(field), length < 0 ? 0 : length) {}

std::string SIDI::toString() const {
  if (sign == 0) return "0";
  std::string text;
  if (sign < 0) text += '-';
  int integerDigits = exponent + 1;
  for (int i = 0; i < integerDigits; ++i) text += static_cast<char>('0' + mantissa.getDigit(i));
  int lastNonZero = 31;
  while (lastNonZero >= 0 && mantissa.getDigit(lastNonZero) == 0) --lastNonZero;
  if (lastNonZero >= integerDigits) {
    text += '.';
    for (int i = integerDigits; i < 0; ++i) text += '0';
    for (int i = integerDigits < 0 ? 0 : integerDigits; i <= lastNonZero; ++i)
      text += static_cast<char>('0' + mantissa.getDigit(i));
  }
  return text;
}
