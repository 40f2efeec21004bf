// Conversions into SIDI from machine numbers and from numeric fields.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "bcd128.h"
#include "fieldlayout.h"
#include "sidi.h"

using namespace bcd128;

namespace {

// Native items may lie unaligned in their record.
template <typename T>
T readUnaligned(T const* field) {
  T value;
  // Copying the bytes avoids reading through a misaligned pointer, which is undefined behaviour
  // and traps on some machines.
  std::memcpy(&value, field, sizeof value);
  return value;
}

unsigned long long magnitudeOf(long long value) {
  unsigned long long bits = static_cast<unsigned long long>(value);
  // Negating in unsigned arithmetic keeps the most negative value defined: -2^63 gives 2^63, which
  // no long long can hold.
  return value < 0 ? 0 - bits : bits;
}

}  // namespace

// The digits come right-aligned; the leading zeros then leave.
void SIDI::setMagnitude(int valueSign, unsigned long long magnitude) {
  *this = SIDI();
  // Zero stays as default-constructed, so no sign or exponent is derived from a number without
  // significant digits.
  if (magnitude == 0) return;
  // Most values are small: their digits need no 128-bit division.
  u128 digits = magnitude < kTenToThe8    ? u128(eightDigitsFromBinary(uint32_t(magnitude)))
                : magnitude < kTenToThe16 ? digitsFromSixteenDigitGroups(0, magnitude)
                                          : digitsFromBinary(magnitude);
  // For 1234 the count is 28: the exponent becomes 31 - 28 = 3, and the shift by 112 bits brings
  // the 1 to digit 0, giving 1.234 x 10^3.
  int leadingZeros = leadingZeroDigits(digits);
  sign = valueSign;
  exponent = 31 - leadingZeros;
  mantissa = split(digits << (4 * leadingZeros));
}

void SIDI::set(long long value) { setMagnitude(value < 0 ? -1 : 1, magnitudeOf(value)); }

void SIDI::set(unsigned long long value) { setMagnitude(1, value); }

void SIDI::set(double value) {
  *this = SIDI();
  // NaN and infinity leave the default value behind and report through cblException, where the bit
  // is added to those already set.
  if (std::isnan(value)) {
    cblException |= cblInvalidNumericText;
    return;
  }
  if (std::isinf(value)) {
    cblException |= cblExponentOverflow;
    return;
  }
  // Negative zero compares equal to 0 too, so it never gets a sign.
  if (value == 0) return;
  // "d.ddd...E+x": the digits are read around whatever decimal point the
  // C library writes.
  char text[64];
  // One digit before the point and 31 after it make the 32 a mantissa holds; fabs keeps the minus
  // out of the text.
  std::snprintf(text, sizeof text, "%.31E", std::fabs(value));
  u128 digits = 0;
  int count = 0;
  char const* p = text;
  // Stopping at the E keeps the exponent's digits out of the mantissa and leaves p where atoi
  // needs it: 250 prints as 2.5...E+02 and gets exponent 2.
  for (; *p != 'E' && *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') continue;
    if (count < 32) digits |= u128(*p - '0') << (kTopShift - 4 * count);
    ++count;
  }
  sign = value < 0 ? -1 : 1;
  exponent = *p == 'E' ? std::atoi(p + 1) : 0;
  mantissa = split(digits);
}

SIDI::SIDI(int value) : SIDI(static_cast<long long>(value)) {}
SIDI::SIDI(long value) : SIDI(static_cast<long long>(value)) {}
SIDI::SIDI(long long value) { set(value); }
SIDI::SIDI(unsigned int value) : SIDI(static_cast<unsigned long long>(value)) {}
SIDI::SIDI(unsigned long value) : SIDI(static_cast<unsigned long long>(value)) {}
SIDI::SIDI(unsigned long long value) { set(value); }

SIDI::SIDI(double value) {
  set(value);
  normalize();
}

void SIDI::applyDecimals(int word) {
  if (sign == 0) return;
  // The decimals only move the point: 12345 has exponent 4, and with two decimals it becomes 2, so
  // the value is 123.45.
  exponent -= decimalsFromFlag(static_cast<unsigned int>(word));
  normalize();
}

// The bits travel as long long for both kinds; with isSigned false they are cast back, so a
// pattern of all ones reads as 2^64 - 1, not as -1.
void SIDI::setField(long long bits, bool isSigned, int word) {
  if (isSigned)
    set(bits);
  else
    set(static_cast<unsigned long long>(bits));
  applyDecimals(word);
}

SIDI::SIDI(signed char const* field, int word) { setField(readUnaligned(field), true, word); }
SIDI::SIDI(unsigned char const* field, int word) { setField(readUnaligned(field), false, word); }
SIDI::SIDI(short const* field, int word) { setField(readUnaligned(field), true, word); }
SIDI::SIDI(unsigned short const* field, int word) { setField(readUnaligned(field), false, word); }
SIDI::SIDI(int const* field, int word) { setField(readUnaligned(field), true, word); }
SIDI::SIDI(unsigned int const* field, int word) { setField(readUnaligned(field), false, word); }
SIDI::SIDI(long const* field, int word) { setField(readUnaligned(field), true, word); }
SIDI::SIDI(unsigned long const* field, int word) {
  setField(static_cast<long long>(readUnaligned(field)), false, word);
}
SIDI::SIDI(long long const* field, int word) { setField(readUnaligned(field), true, word); }
SIDI::SIDI(unsigned long long const* field, int word) {
  setField(static_cast<long long>(readUnaligned(field)), false, word);
}

// Widening a float to double is exact, so the digits are those of the stored binary value, not of
// the shortest decimal text for it.
SIDI::SIDI(float const* field, int word) : SIDI(static_cast<double>(readUnaligned(field))) {
  applyDecimals(word);
}

SIDI::SIDI(double const* field, int word) : SIDI(readUnaligned(field)) { applyDecimals(word); }

// The item's first digit is mantissa digit 0: its exponent is the count
// of integer positions less one.
SIDI::SIDI(CobPchar const* field, int word) {
  unsigned int w = static_cast<unsigned int>(word);
  sign = loadPacked(field, w, mantissa);
  // Five digits with two decimals give 5 - 1 - 2 = 2: the digits 12345 stand for 1.2345 x 10^2, or
  // 123.45.
  exponent = digitsFromFlag(w) - 1 - decimalsFromFlag(w);
  normalize();
}

SIDI::SIDI(CobZchar const* field, int word) {
  unsigned int w = static_cast<unsigned int>(word);
  sign = loadZoned(field, w, mantissa);
  exponent = digitsFromFlag(w) - 1 - decimalsFromFlag(w);
  normalize();
}
