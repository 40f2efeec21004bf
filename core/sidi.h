// SIDI: the decimal floating number of every computation.
//
// The value is sign x d0.d1d2...d31 x 10^exponent over a 32-digit BCD
// mantissa. A normal value is either zero (sign 0, exponent 0, all digits
// zero) or has a non-zero sign, a non-zero digit 0 and an exponent from
// -99 to 99; every operator yields a normal value from normal operands.
// Faults set bits of cblException and never stop the computation.
#ifndef SIDI_H
#define SIDI_H

#include <cstdint>
// std::string appears in declarations only; <iosfwd> declares it.
#include <iosfwd>

#include "bcd.h"
#include "cblexception.h"
#include "fieldtypes.h"

class SIDI {
 public:
  int32_t sign;      // -1 negative, 0 zero, 1 positive
  int32_t exponent;  // power of ten of mantissa digit 0
  BCD mantissa;

  SIDI() : sign(0), exponent(0), mantissa() {}

  // ---- Conversions in: every constructor yields a normal value.
  SIDI(int value);
  SIDI(long value);
  SIDI(long long value);
  SIDI(unsigned int value);
  SIDI(unsigned long value);
  SIDI(unsigned long long value);
  SIDI(double value);
  // A numeric text (see set); a negative length reads up to the NUL.
  SIDI(char const* text, int length);
  // A figurative constant or ALL literal: its text read once; the repeat
  // flag only matters to a receiving field.
  SIDI(char const* text, int length, int repeat) : SIDI(text, length) { (void)repeat; }
  explicit SIDI(std::string const& text);
  SIDI(CobXchar const* field, int length);

  // Fields described by an attribute word: the number they hold, scaled
  // by the word's decimals (negative decimals scale up).
  SIDI(CobPchar const* field, int word);
  SIDI(CobZchar const* field, int word);
  template <typename T, bool isSigned>
  SIDI(CobInt<T, isSigned> const* field, int word) {
    setField(static_cast<long long>(*field), isSigned, word);
  }
  // Native items, which may lie unaligned in their record.
  SIDI(signed char const* field, int word);
  SIDI(unsigned char const* field, int word);
  SIDI(short const* field, int word);
  SIDI(unsigned short const* field, int word);
  SIDI(int const* field, int word);  // also index items
  SIDI(unsigned int const* field, int word);
  SIDI(long const* field, int word);
  SIDI(unsigned long const* field, int word);
  SIDI(long long const* field, int word);
  SIDI(unsigned long long const* field, int word);
  SIDI(float const* field, int word);
  SIDI(double const* field, int word);
  // A numeric-edited item read through its picture program: its digits,
  // scaled by the word's decimals, negative when it shows '-', CR or DB.
  SIDI(CobNEchar const* field, char const* program, int word);
  // An alphanumeric-edited item: its characters read as a numeric text.
  SIDI(CobAEchar const* field, char const* program, int word);

  // Each set fills the whole value, not yet normalised.
  void set(int value) { set(static_cast<long long>(value)); }
  void set(unsigned int value) { set(static_cast<unsigned long long>(value)); }
  void set(long value) { set(static_cast<long long>(value)); }
  void set(long long value);
  void set(unsigned long value) { set(static_cast<unsigned long long>(value)); }
  void set(unsigned long long value);
  // Through the 32 digits that "%.31E" shows. Infinity sets bit 0x1 and
  // not-a-number bit 0x10; both give zero.
  void set(double value);
  // Blanks around; a sign before or after, or CR or DB after; an
  // overpunched first or last digit when no sign is written; the decimal
  // point and grouping character of the running program. Any other
  // character, and a decimal point before the last, sets bit 0x10 and is
  // skipped. Of more than 32 significant digits the first 32 stay.
  void set(char const* text, int length);

  // Brings the value to normal form: a zero leading digit is shifted out
  // before the exponent is held within -99 to 99 (bits 0x1 and 0x2).
  SIDI& normalize();
  // Drops the digits after the given number of decimal places, toward
  // zero (0 keeps the integer part).
  SIDI& truncate(int decimals);

  void negate() { sign = -sign; }
  int getSign() const { return sign; }
  SIDI operator-() const {
    SIDI result(*this);
    result.negate();
    return result;
  }

  // The constants and the random generator behind FUNCTION PI, E and
  // RANDOM; defined in the runtime library.
  static SIDI pi();  // 3.1415926535897932384626433832795
  static SIDI e();   // 2.7182818284590452353602874713526
  // Seeds the C library's generator with the integer part.
  static void setSeed(SIDI const& seed);
  // 32 digits drawn from the C library's generator, in [0, 1).
  static SIDI rand();

  // ---- Stores. While cblException is non-zero nothing is stored. The
  // word's ROUNDED bit rounds the dropped decimals half up; integer
  // digits that do not fit set bit 0x8 and are dropped, or with a
  // non-zero size-error flag the target keeps its content.
  template <typename T, bool isSigned>
  void move(CobInt<T, isSigned>* target, int word, int sizeErrorFlag) const {
    unsigned long long magnitude;
    bool negative;
    if (!binaryDigits(word, sizeErrorFlag, magnitude, negative)) return;
    // An unsigned picture stores the magnitude, whatever the storage type.
    const bool storesSign = isSigned && (word & cobSigned) != 0;
    target->value = static_cast<T>(storesSign && negative ? 0 - magnitude : magnitude);
  }
  // Native items take a word without digits: every integer digit is kept
  // and a value too large for the type wraps. Unsigned ones store the
  // magnitude.
  void move(signed char* target, int word, int sizeErrorFlag) const;
  void move(unsigned char* target, int word, int sizeErrorFlag) const;
  void move(short* target, int word, int sizeErrorFlag) const;
  void move(unsigned short* target, int word, int sizeErrorFlag) const;
  void move(int* target, int word, int sizeErrorFlag) const;
  void move(unsigned int* target, int word, int sizeErrorFlag) const;
  void move(long* target, int word, int sizeErrorFlag) const;
  void move(unsigned long* target, int word, int sizeErrorFlag) const;
  void move(long long* target, int word, int sizeErrorFlag) const;
  void move(unsigned long long* target, int word, int sizeErrorFlag) const;
  // The nearest double, stored even while cblException is set, unless
  // the size error is tested and has occurred. A value beyond the type
  // is a size error (cblValueTooLarge) and leaves the item unchanged.
  void move(float* target, int word, int sizeErrorFlag) const;
  void move(double* target, int word, int sizeErrorFlag) const;
  // A field of more than 32 digits gets zeros in its first ones. A value
  // whose stored digits are all zero is stored as a positive zero.
  void move(CobPchar* target, int word, int sizeErrorFlag) const;
  void move(CobZchar* target, int word, int sizeErrorFlag) const;
  // The integer part as unsigned digits, right-aligned and zero-filled in
  // the first characters up to 32; spaces fill the rest of a longer field.
  void move(CobXchar* target, int length, int sizeErrorFlag) const;
  // Edits the value into a numeric-edited item by its picture program.
  // A zero value is blanked with 0x40 (BLANK WHEN ZERO, or every digit
  // position Z or floating), or, when every digit position is '*', filled
  // with '*' by 0x100; 0x80 rounds.
  void move(CobNEchar* target, char const* program, int word, int sizeErrorFlag) const;
  void move(std::string& target) const;

  // "-12.5", ".05", "0": no leading zero, no trailing zeros.
  std::string toString() const;

 private:
  // Reads a binary value; the word's decimals scale it.
  void setField(long long bits, bool isSigned, int word);
  // Lowers the exponent by the word's decimals and normalises.
  void applyDecimals(int word);
  void setMagnitude(int valueSign, unsigned long long magnitude);
  // The integer a binary store writes, as magnitude and sign. False when
  // nothing may be stored.
  bool binaryDigits(int word, int sizeErrorFlag, unsigned long long& magnitude,
                    bool& negative) const;
};

// Exact but for truncation to 32 digits; nothing is ever rounded.
SIDI operator+(SIDI const& a, SIDI const& b);
SIDI operator-(SIDI const& a, SIDI const& b);
SIDI operator*(SIDI const& a, SIDI const& b);
// A zero divisor sets bit 0x4 and gives zero.
SIDI operator/(SIDI const& a, SIDI const& b);
// The square root, cut after 32 digits: a root of up to 32 digits is
// exact. A negative value sets bit 0x40 and gives zero.
SIDI squareRoot(SIDI const& value);

inline bool operator>(SIDI const& a, SIDI const& b) {
  if (a.sign != b.sign) return a.sign > b.sign;
  if (a.sign == 0) return false;
  int magnitude = a.exponent != b.exponent ? (a.exponent > b.exponent ? 1 : -1)
                                           : compare(a.mantissa, b.mantissa);
  return a.sign > 0 ? magnitude > 0 : magnitude < 0;
}

// Normal values are equal exactly when their members are.
inline bool operator==(SIDI const& a, SIDI const& b) {
  return a.sign == b.sign && a.exponent == b.exponent && a.mantissa == b.mantissa;
}
inline bool operator>=(SIDI const& a, SIDI const& b) { return a == b || a > b; }
inline bool operator<(SIDI const& a, SIDI const& b) { return !(a >= b); }
inline bool operator<=(SIDI const& a, SIDI const& b) { return !(a > b); }
inline bool operator!=(SIDI const& a, SIDI const& b) { return !(a == b); }

// The integer part; 10 or more integer digits set bit 0x8 and give 0.
int integer(SIDI const& value);

// How many times PERFORM ... TIMES runs for a count: its integer part,
// none for a negative one, and the largest long long for a count above
// it, as many as a run can ever make.
long long timesCount(SIDI const& value);
inline long long timesCount(unsigned long long value) {
  return static_cast<long long>(value < (~0ULL >> 1) ? value : ~0ULL >> 1);
}
// The nearest double.
double real(SIDI const& value);

// Debugging output: sign character, decimal exponent, ", ", mantissa.
std::ostream& operator<<(std::ostream& out, SIDI const& value);

#endif
