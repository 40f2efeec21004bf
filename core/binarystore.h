// Native arithmetic on binary and floating-point items: the stores that
// generated code uses where a statement's result needs no decimal
// computation.
//
// A binary item with a picture keeps the picture's digits, never the
// width of its storage: PIC 99 COMP receiving 1234 holds 34, and the
// lost digits set cblValueTooLarge. The result is computed exactly in
// 128 bits first, so 18-digit operands never wrap on the way. An
// unsigned picture stores the magnitude. Native items without a picture
// (attribute word without digits) store the value cut to their width,
// unsigned ones its magnitude, as the decimal stores do.
//
// A zero divisor, and a quotient too large for a native item (the most
// negative value divided by -1), set a size-error bit and leave the
// target unchanged: a division never traps.
#ifndef BINARYSTORE_H
#define BINARYSTORE_H

#include <cstring>
#include <limits>
#include <type_traits>

#include "cblexception.h"
#include "fieldtypes.h"

typedef __int128 CobWide;

namespace binaryStoreDetail {

// A result computes in CobWide, or in long long where both operands have
// at most 18 digits: the unsigned type of its magnitude, and the most
// digits of a power of ten that type holds.
template <typename Value>
struct Width;
template <>
struct Width<CobWide> {
  typedef unsigned __int128 Magnitude;
  static constexpr int digits = 38;
};
template <>
struct Width<long long> {
  typedef unsigned long long Magnitude;
  static constexpr int digits = 19;
};

template <typename Value>
inline typename Width<Value>::Magnitude magnitudeOf(Value value) {
  typedef typename Width<Value>::Magnitude Magnitude;
  return value < 0 ? 0 - static_cast<Magnitude>(value) : static_cast<Magnitude>(value);
}

// The value cut to the word's digits; lost digits set cblValueTooLarge.
// An unsigned picture keeps the magnitude. A word without digits leaves
// the value to the width and signedness of the item's type.
template <typename Value>
inline Value pictureValue(Value value, int word) {
  const int digits = digitsFromFlag(static_cast<unsigned int>(word));
  if (digits == 0) return value;
  typename Width<Value>::Magnitude magnitude = magnitudeOf(value);
  const bool negative = value < 0 && (word & cobSigned) != 0;
  if (digits <= Width<Value>::digits) {
    typename Width<Value>::Magnitude limit = 1;
    for (int i = 0; i < digits; ++i) limit *= 10;
    if (magnitude >= limit) {
      cblException |= cblValueTooLarge;
      magnitude %= limit;
    }
  }
  const Value kept = static_cast<Value>(magnitude);
  return negative ? -kept : kept;
}

template <typename T, typename Value>
inline T cutToWidth(Value value) {
  if (std::is_signed<T>::value) return static_cast<T>(value);
  return static_cast<T>(magnitudeOf(value));
}

template <typename T, bool isSigned, typename Value>
inline void storeValue(CobInt<T, isSigned>* target, Value value, int word) {
  target->value = cutToWidth<T>(pictureValue(value, word));
}

// Native integer items, which may lie unaligned in their record.
template <typename T, typename Value>
inline typename std::enable_if<std::is_integral<T>::value>::type storeValue(T* target, Value value, int word) {
  T stored = cutToWidth<T>(pictureValue(value, word));
  std::memcpy(target, &stored, sizeof stored);
}

template <typename T>
inline bool fitsIn(CobWide value) {
  return std::is_signed<T>::value
             ? value >= static_cast<CobWide>(std::numeric_limits<T>::min()) &&
                   value <= static_cast<CobWide>(std::numeric_limits<T>::max())
             : magnitudeOf(value) <= std::numeric_limits<T>::max();
}

}  // namespace binaryStoreDetail

// ---- Stores of an exact integer value.

template <typename T, bool isSigned>
inline void storeBinary(CobInt<T, isSigned>* target, CobWide value, int word) {
  binaryStoreDetail::storeValue(target, value, word);
}

template <typename T>
inline typename std::enable_if<std::is_integral<T>::value>::type storeBinary(T* target,
                                                                           CobWide value,
                                                                           int word) {
  binaryStoreDetail::storeValue(target, value, word);
}

// ---- target = a op b. The two-operand statements pass the target's
// own value as a.

template <typename Target>
inline void binaryAdd(Target* target, CobWide a, CobWide b, int word) {
  storeBinary(target, a + b, word);
}
template <typename Target>
inline void binarySubtract(Target* target, CobWide a, CobWide b, int word) {
  storeBinary(target, a - b, word);
}
// The same where both operands have at most 18 digits, whose sum and
// difference 64 bits hold: g++ compiles them at less cost, and they
// store what the 128-bit forms store.
template <typename Target>
inline void binaryAdd64(Target* target, long long a, long long b, int word) {
  binaryStoreDetail::storeValue(target, a + b, word);
}
template <typename Target>
inline void binarySubtract64(Target* target, long long a, long long b, int word) {
  binaryStoreDetail::storeValue(target, a - b, word);
}
// Operands of up to 18 digits always fit 128 bits; a product beyond
// them (two huge unsigned 64-bit values) leaves the target unchanged.
template <typename Target>
inline void binaryMultiply(Target* target, CobWide a, CobWide b, int word) {
  CobWide product;
  if (__builtin_mul_overflow(a, b, &product)) {
    cblException |= cblValueTooLarge;
    return;
  }
  storeBinary(target, product, word);
}

// The quotient truncated toward zero.
template <typename T, bool isSigned>
inline void binaryDivide(CobInt<T, isSigned>* target, CobWide a, CobWide b, int word) {
  if (b == 0) {
    cblException |= cblDivisionByZero;
    return;
  }
  storeBinary(target, a / b, word);
}
template <typename T>
inline typename std::enable_if<std::is_integral<T>::value>::type binaryDivide(T* target,
                                                                            CobWide a, CobWide b,
                                                                            int word) {
  if (b == 0) {
    cblException |= cblDivisionByZero;
    return;
  }
  const CobWide quotient = a / b;
  if (digitsFromFlag(static_cast<unsigned int>(word)) == 0 &&
      !binaryStoreDetail::fitsIn<T>(quotient)) {
    cblException |= cblValueTooLarge;
    return;
  }
  storeBinary(target, quotient, word);
}

// ---- Floating-point items compute natively in double precision. A
// result beyond the item's type sets cblValueTooLarge and leaves the item
// as it is: no item ever holds an infinity or a NaN.

template <typename T>
inline typename std::enable_if<std::is_floating_point<T>::value>::type storeReal(T* target,
                                                                               double value) {
  const double limit = std::numeric_limits<T>::max();
  if (!(value >= -limit && value <= limit)) {  // a NaN fails both
    cblException |= cblValueTooLarge;
    return;
  }
  const T stored = static_cast<T>(value);
  std::memcpy(target, &stored, sizeof stored);
}

// A zero divisor leaves the item as it is.
template <typename T>
inline typename std::enable_if<std::is_floating_point<T>::value>::type realDivide(T* target,
                                                                                double a,
                                                                                double b) {
  if (b == 0) {
    cblException |= cblDivisionByZero;
    return;
  }
  storeReal(target, a / b);
}

#endif
