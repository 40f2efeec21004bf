// Test-only builders of BCD and SIDI values from readable texts.
#ifndef DECIMAL_TEXT_H
#define DECIMAL_TEXT_H

#include <cstdlib>
#include <string>

#include "sidi.h"

// A mantissa whose first digits are the given ones, the rest zeros.
inline BCD bcdOf(std::string const& digits) {
  BCD result;
  for (int i = static_cast<int>(digits.size()) - 1; i >= 0; --i) result.shiftDigitIn(digits[i] - '0');
  return result;
}

// The 32 digits of a mantissa as text.
inline std::string digitsOf(BCD const& value) {
  std::string text;
  for (int i = 0; i < 32; ++i) text += static_cast<char>('0' + value.getDigit(i));
  return text;
}

// A value as stored, normal or not.
inline SIDI raw(int sign, int exponent, std::string const& digits) {
  SIDI value;
  value.sign = sign;
  value.exponent = exponent;
  value.mantissa = bcdOf(digits);
  return value;
}

// The normal value of a text such as "-12.5", "1E31" or "9.99E-5"; of
// more than 32 significant digits the first 32 are kept.
inline SIDI dec(std::string const& text) {
  size_t pos = 0;
  int sign = 1;
  if (text[pos] == '-' || text[pos] == '+') sign = text[pos++] == '-' ? -1 : 1;
  std::string digits;
  int integerDigits = 0;
  bool seenPoint = false;
  for (; pos < text.size() && text[pos] != 'E'; ++pos) {
    if (text[pos] == '.') {
      seenPoint = true;
      continue;
    }
    if (digits.empty() && text[pos] == '0') {  // a leading zero
      if (seenPoint) --integerDigits;
      continue;
    }
    digits += text[pos];
    if (!seenPoint) ++integerDigits;
  }
  int scale = pos < text.size() ? std::atoi(text.c_str() + pos + 1) : 0;
  if (digits.empty()) return SIDI();
  return raw(sign, integerDigits - 1 + scale, digits.substr(0, 32));
}

#endif
