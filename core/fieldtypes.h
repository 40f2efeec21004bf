// The storage types of generated data and the attribute word.
//
// Generated code casts storage to these types, and passes operands to the
// runtime as typed addresses whose pointer type selects the overload. So
// every byte type is a distinct one-byte type, and a binary item is one
// CobInt over an integer of exactly the item's size.
#ifndef FIELDTYPES_H
#define FIELDTYPES_H

#include <cstdint>
#include <cstring>

// One byte of an item. Generated code assigns characters to single bytes
// and reads them back, so every byte type converts from and to the byte.
template <typename Field>
struct ByteField {
  unsigned char byte;

  operator unsigned char() const { return byte; }
  Field& operator=(unsigned char c) {
    byte = c;
    return static_cast<Field&>(*this);
  }
};

struct CobXchar : ByteField<CobXchar> {    // alphanumeric and group data
  using ByteField<CobXchar>::operator=;
};
struct CobAEchar : ByteField<CobAEchar> {  // alphanumeric-edited
  using ByteField<CobAEchar>::operator=;
};
struct CobNEchar : ByteField<CobNEchar> {  // numeric-edited
  using ByteField<CobNEchar>::operator=;
};
struct CobZchar : ByteField<CobZchar> {    // zoned decimal (numeric DISPLAY)
  using ByteField<CobZchar>::operator=;
};
struct CobPchar : ByteField<CobPchar> {    // packed decimal
  using ByteField<CobPchar>::operator=;
};

// A binary item with a picture over the native integer T. A signed item
// stores values cut to its width; an unsigned one stores the magnitude.
// Items lie at any offset in their record, hence the byte alignment.
template <typename T, bool isSigned>
struct __attribute__((packed)) CobInt {
  T value;

  CobInt& operator=(long long v) {
    value = isSigned || v >= 0 ? T(v) : T(0ULL - static_cast<unsigned long long>(v));
    return *this;
  }
  // Sign-extended for a signed item, zero-extended for an unsigned one.
  operator long long() const { return static_cast<long long>(value); }

  // The native arithmetic of simple ADD, SUBTRACT, MULTIPLY and DIVIDE.
  // It wraps instead of overflowing, and stores as operator= does.
  CobInt& operator+=(long long v) { return *this = wrap(unsignedValue() + wideBits(v)); }
  CobInt& operator-=(long long v) { return *this = wrap(unsignedValue() - wideBits(v)); }
  CobInt& operator*=(long long v) { return *this = wrap(unsignedValue() * wideBits(v)); }
  // A zero divisor leaves the item unchanged rather than trap.
  CobInt& operator/=(long long v) {
    if (v == 0) return *this;
    if (v == -1) return *this = wrap(0ULL - unsignedValue());
    return *this = static_cast<long long>(*this) / v;
  }
  CobInt& operator++() { return *this += 1; }
  CobInt& operator--() { return *this -= 1; }
  CobInt operator++(int) {
    CobInt old = *this;
    *this += 1;
    return old;
  }
  CobInt operator--(int) {
    CobInt old = *this;
    *this -= 1;
    return old;
  }

 private:
  unsigned long long unsignedValue() const { return wideBits(*this); }
  static unsigned long long wideBits(long long v) { return static_cast<unsigned long long>(v); }
  static long long wrap(unsigned long long bits) { return static_cast<long long>(bits); }
};

typedef CobInt<signed char, true> CobInt8;
typedef CobInt<unsigned char, false> CobUnt8;
typedef CobInt<short, true> CobInt16;
typedef CobInt<unsigned short, false> CobUnt16;
typedef CobInt<int32_t, true> CobInt32;
typedef CobInt<uint32_t, false> CobUnt32;
typedef CobInt<long long, true> CobInt64;
typedef CobInt<unsigned long long, false> CobUnt64;

// -1, 0 or 1 as the binary item of type Binary at p is below, equal to
// or above the one at q: the comparison of binary sort keys. The items
// compare as the integers they hold, an unsigned one by its magnitude.
template <typename Binary>
inline int getSign(void const* p, void const* q) {
  Binary a, b;
  std::memcpy(&a, p, sizeof a);
  std::memcpy(&b, q, sizeof b);
  if (a.value < b.value) return -1;
  return a.value > b.value ? 1 : 0;
}

// Native binary and floating-point items that may lie at any address:
// at an offset that is not a multiple of their size, or in a LINKAGE
// record whose address the caller gives. The lowered alignment makes the
// compiler access them byte-safely, and keeps structures of own storage
// free of padding.
typedef short __attribute__((aligned(1))) CobUnalignedShort;
typedef unsigned short __attribute__((aligned(1))) CobUnalignedUShort;
typedef int __attribute__((aligned(1))) CobUnalignedInt;
typedef unsigned int __attribute__((aligned(1))) CobUnalignedUInt;
typedef long long __attribute__((aligned(1))) CobUnalignedLongLong;
typedef unsigned long long __attribute__((aligned(1))) CobUnalignedULongLong;
typedef float __attribute__((aligned(1))) CobUnalignedFloat;
typedef double __attribute__((aligned(1))) CobUnalignedDouble;

// Index items: a 4-byte signed integer, used as a native number.
typedef int32_t CobIndex;

static_assert(sizeof(CobXchar) == 1 && sizeof(CobAEchar) == 1 && sizeof(CobNEchar) == 1 &&
                  sizeof(CobZchar) == 1 && sizeof(CobPchar) == 1,
              "a byte field type must be one byte");
static_assert(sizeof(CobInt8) == 1 && sizeof(CobUnt8) == 1, "8-bit binary items");
static_assert(sizeof(CobInt16) == 2 && sizeof(CobUnt16) == 2, "16-bit binary items");
static_assert(sizeof(CobInt32) == 4 && sizeof(CobUnt32) == 4, "32-bit binary items");
static_assert(sizeof(CobInt64) == 8 && sizeof(CobUnt64) == 8, "64-bit binary items");
static_assert(alignof(CobInt32) == 1 && alignof(CobInt64) == 1,
              "binary items lie at any offset");
static_assert(sizeof(CobIndex) == 4, "index items");
static_assert(sizeof(int) == 4 && sizeof(long long) == 8,
              "4- and 8-byte native items are int and long long");
static_assert(alignof(CobUnalignedInt) == 1 && alignof(CobUnalignedDouble) == 1,
              "unaligned native items lie at any offset");

// The attribute word of a numeric operand: digits in bits 24 to 31,
// decimals (a signed byte, negative for P scaling) in bits 16 to 23,
// and the flags below.
enum CobFlagBit {
  cobSigned = 0x2,
  cobSignLeading = 0x4,
  cobSignTrailing = 0x8,
  cobSignSeparate = 0x10,
  cobJustified = 0x20,
  cobBlankWhenZero = 0x40,
  cobRounded = 0x80,
  cobAsteriskWhenZero = 0x100,  // an edited item whose digit positions are all '*'
  cobAlternativeSign = 0x200
};

inline unsigned int cobFlag(unsigned int digits, int decimals, unsigned int flags) {
  return digits << 24 | (static_cast<unsigned int>(decimals) & 0xff) << 16 | flags;
}

inline int digitsFromFlag(unsigned int word) { return static_cast<int>(word >> 24); }

inline int decimalsFromFlag(unsigned int word) {
  return static_cast<signed char>((word >> 16) & 0xff);
}

#endif
