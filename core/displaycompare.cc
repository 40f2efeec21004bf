#include "displaycompare.h"

#include <algorithm>
#include <cstring>

#include "fieldlayout.h"
#include "movefamily.h"

namespace {

// Exponents of the fills' values: normal values stay within -99 to 99.
constexpr int32_t fillExponent = 1000;

SIDI fillValue(DisplayFill fill) {
  SIDI value;
  value.sign = fill == displayHighValues ? 1 : -1;
  // Of two negative values the one with the larger exponent is lower.
  value.exponent = fill == displayLowValues ? fillExponent + 1 : fillExponent;
  value.mantissa = BCD(uint64_t(1) << 60, 0);
  return value;
}

// displayFill behind the cheap test.
DisplayFill fillOf(CobZchar const* field, int word) {
  return beginsWithDigit(field) ? displayHoldsNumber : displayFill(field, word);
}

unsigned char fillByte(DisplayFill fill) {
  switch (fill) {
    case displayLowValues: return 0x00;
    case displaySpaces: return ' ';
    default: return 0xFF;
  }
}

}  // namespace

DisplayFill displayFill(CobZchar const* field, int word) {
  ZonedLayout layout = zonedLayout(static_cast<unsigned int>(word));
  int size = layout.digits + (layout.signOffset >= 0 ? 1 : 0);
  if (size <= 0) return displayHoldsNumber;
  unsigned char const* bytes = reinterpret_cast<unsigned char const*>(field);
  unsigned char first = bytes[0];
  if (first != 0x00 && first != ' ' && first != 0xFF) return displayHoldsNumber;
  for (int i = 1; i < size; ++i) {
    if (bytes[i] != first) return displayHoldsNumber;
  }
  return first == 0x00 ? displayLowValues : first == ' ' ? displaySpaces : displayHighValues;
}

long long fillUnits(CobZchar const* field, int word) {
  switch (displayFill(field, word)) {
    case displayLowValues: return lowValuesUnits;
    case displaySpaces: return spacesUnits;
    case displayHighValues: return highValuesUnits;
    case displayHoldsNumber: break;
  }
  return 0;
}

SIDI comparedValue(CobZchar const* field, int word) {
  DisplayFill fill = fillOf(field, word);
  return fill == displayHoldsNumber ? SIDI(field, word) : fillValue(fill);
}

void comparedDigits(CobZchar* target, int targetWord, CobZchar const* field, int word) {
  const int digits = digitsFromFlag(static_cast<unsigned int>(targetWord));
  const ZonedLayout layout = zonedLayout(static_cast<unsigned int>(word));
  const int textDigits = std::min(digits, layout.digits);
  const bool separateSign = layout.signOffset >= 0;
  DisplayFill fill = fillOf(field, word);
  if (fill != displayHoldsNumber) {
    const int length = std::max(digits, textDigits + (separateSign ? 1 : 0));
    std::memset(target, fillByte(fill), static_cast<size_t>(length));
    return;
  }
  move0(target, targetWord, field, word);
  if (separateSign) target[textDigits] = ' ';
}
