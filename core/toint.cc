/*
 * Accumulates the digits in unsigned arithmetic and applies the sign last; a null text gives 0.
 */
#include "toint.h"

int toInt(char const* text) {
  if (text == nullptr) return 0;
  bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  unsigned int value = 0;  // unsigned, so that wrapping is defined
  for (; *text >= '0' && *text <= '9'; ++text) value = value * 10 + (*text - '0');
  return static_cast<int>(negative ? 0U - value : value);
}
