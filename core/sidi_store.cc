// Stores of SIDI values into fields.
//
// Every store places the value's digits on the target's digit positions
// the same way: round when asked, drop (or refuse) integer digits that do
// not fit, and shift so that mantissa digit k lands on the target's k-th
// digit. Only the way the digits are then written differs.
#include <cstring>
#include <string>

#include "bcd128.h"
#include "binarystore.h"
#include "digitalign.h"
#include "fieldlayout.h"
#include "sidi.h"

using namespace bcd128;
using digitAlign::Positions;
using digitAlign::alignDigits;

namespace digitAlign {

bool alignDigits(SIDI const& value, Positions target, bool rounded, int sizeErrorFlag,
                 u128& aligned, int& digits) {
  u128 m = join(value.mantissa);
  int integerDigits = value.exponent + 1;
  if (rounded) {
    BCD copy = value.mantissa;
    int carry = copy.round(target.decimals + integerDigits);
    m = join(copy);
    if (carry) {
      m = (m >> 4) | (u128(1) << kTopShift);
      if (integerDigits >= 100)
        cblException |= cblExponentOverflow;
      else
        ++integerDigits;
    }
  }
  int d = target.native ? integerDigits : target.digits;
  int integerPositions = d - target.decimals;
  if (integerPositions < integerDigits) {
    cblException |= cblValueTooLarge;
    if (sizeErrorFlag) return false;
    m = shiftLeft(m, integerDigits - integerPositions);
  } else {
    m = shiftRight(m, integerPositions - integerDigits);
  }
  aligned = m;
  digits = d;
  return true;
}

}  // namespace digitAlign

namespace {

// A mantissa holds 32 digits: a field of up to 32 digits takes them all.
constexpr int kMaxStoredDigits = 32;

Positions positionsOf(int word, int digitCap) {
  unsigned int w = static_cast<unsigned int>(word);
  int d = digitsFromFlag(w);
  int c = decimalsFromFlag(w);
  return Positions{d < digitCap ? d : digitCap, c, false};
}

bool isRounded(int word) { return (word & cobRounded) != 0; }

// Digits 0 to count-1 as one integer, wrapping in 64 bits; positions past
// the 32 a mantissa holds are zeros.
unsigned long long toBinary(u128 digits, int count) {
  if (count <= 0) return 0;
  int held = count < 32 ? count : 32;
  u128 first = digits >> (4 * (32 - held));  // the held digits, right-aligned
  unsigned long long result = binaryFromDigits(first);
  for (int i = held; i < count; ++i) result *= 10;
  return result;
}

// Digits 0 to count-1 only; the rest cleared.
BCD firstDigits(u128 digits, int count) {
  if (count <= 0) return BCD();
  if (count < 32) digits &= ~u128(0) << (4 * (32 - count));
  return split(digits);
}

template <typename T>
void writeUnaligned(T* target, T value) {
  std::memcpy(target, &value, sizeof value);
}

// A native integer item: signed ones get the negated value, unsigned
// ones the magnitude, both cut to the item's width.
template <typename T>
void storeNative(T* target, unsigned long long magnitude, bool negative) {
  bool isSigned = static_cast<T>(-1) < static_cast<T>(0);
  writeUnaligned(target, static_cast<T>(isSigned && negative ? 0 - magnitude : magnitude));
}

// A field whose digits are all zero holds a positive zero, whatever the
// sign of the value that was cut down to it.
bool storedNegative(SIDI const& value, BCD const& digits) {
  return value.sign < 0 && !digits.isZero();
}

// Fields of more than 32 digits get zeros in front of the 32 stored ones.
int leadingZerosOf(int word) {
  int d = digitsFromFlag(static_cast<unsigned int>(word));
  return d > kMaxStoredDigits ? d - kMaxStoredDigits : 0;
}

// The digits a packed or zoned store writes, at most 32; false when it
// writes nothing.
bool decimalDigits(SIDI const& value, int word, int sizeErrorFlag, BCD& stored) {
  if (cblException != 0) return false;
  u128 aligned = 0;
  int digits = 0;
  if (value.sign != 0 && !alignDigits(value, positionsOf(word, kMaxStoredDigits), isRounded(word),
                                      sizeErrorFlag, aligned, digits))
    return false;
  stored = firstDigits(aligned, digits);
  return true;
}

}  // namespace

bool SIDI::binaryDigits(int word, int sizeErrorFlag, unsigned long long& magnitude,
                        bool& negative) const {
  if (cblException != 0) return false;
  magnitude = 0;
  negative = false;
  if (sign == 0) return true;
  Positions positions = positionsOf(word, 255);
  positions.native = positions.digits == 0 && positions.decimals == 0;
  u128 aligned;
  int digits;
  if (!alignDigits(*this, positions, isRounded(word), sizeErrorFlag, aligned, digits)) return false;
  magnitude = toBinary(aligned, digits);
  negative = sign < 0;
  return true;
}

#define NATIVE_STORE(T)                                           \
  void SIDI::move(T* target, int word, int sizeErrorFlag) const { \
    unsigned long long magnitude;                                 \
    bool negative;                                                \
    if (binaryDigits(word, sizeErrorFlag, magnitude, negative))   \
      storeNative(target, magnitude, negative);                   \
  }
NATIVE_STORE(signed char)
NATIVE_STORE(unsigned char)
NATIVE_STORE(short)
NATIVE_STORE(unsigned short)
NATIVE_STORE(int)
NATIVE_STORE(unsigned int)
NATIVE_STORE(long)
NATIVE_STORE(unsigned long)
NATIVE_STORE(long long)
NATIVE_STORE(unsigned long long)
#undef NATIVE_STORE

void SIDI::move(float* target, int, int sizeErrorFlag) const {
  if (sizeErrorFlag && (cblException & sizeError)) return;
  storeReal(target, real(*this));
}

void SIDI::move(double* target, int, int sizeErrorFlag) const {
  if (sizeErrorFlag && (cblException & sizeError)) return;
  storeReal(target, real(*this));
}

void SIDI::move(CobPchar* target, int word, int sizeErrorFlag) const {
  BCD stored;
  if (!decimalDigits(*this, word, sizeErrorFlag, stored)) return;
  storePacked(target, static_cast<unsigned int>(word), stored, storedNegative(*this, stored),
              leadingZerosOf(word));
}

void SIDI::move(CobZchar* target, int word, int sizeErrorFlag) const {
  BCD stored;
  if (!decimalDigits(*this, word, sizeErrorFlag, stored)) return;
  storeZoned(target, static_cast<unsigned int>(word), stored, storedNegative(*this, stored),
             leadingZerosOf(word));
}

void SIDI::move(CobXchar* target, int length, int sizeErrorFlag) const {
  if (cblException != 0 || length <= 0) return;
  int written = length < kMaxStoredDigits ? length : kMaxStoredDigits;
  u128 aligned = 0;
  int digits = written;
  if (sign != 0 &&
      !alignDigits(*this, Positions{written, 0, false}, false, sizeErrorFlag, aligned, digits))
    return;
  for (int i = 0; i < written; ++i) {
    target[i] = static_cast<unsigned char>('0' + int(aligned >> kTopShift));
    aligned <<= 4;
  }
  for (int i = written; i < length; ++i) target[i] = ' ';
}

void SIDI::move(std::string& target) const {
  if (cblException != 0) return;
  target = toString();
}
