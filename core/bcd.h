// BCD: a 32-digit decimal mantissa, four bits per digit.
//
// Digit 0 is the most significant. Read as one unsigned 128-bit number
// (high above low) written in hexadecimal, the mantissa shows its digits
// in order: 1.23 is high 0x1230000000000000, low 0. Every digit is 0-9.
#ifndef BCD_H
#define BCD_H

#include <cstdint>
#include <iosfwd>

struct BCD {
  uint64_t low;   // digits 16 to 31, digit 31 in the lowest four bits
  uint64_t high;  // digits 0 to 15, digit 0 in the highest four bits

  BCD() : low(0), high(0) {}
  BCD(uint64_t highHalf, uint64_t lowHalf) : low(lowHalf), high(highHalf) {}

  // Decimal sum modulo 10^32; returns the carry out of digit 0.
  int add(BCD const& other);
  // Decimal difference modulo 10^32; returns 1 when this was greater or
  // equal, else 0 (the digits then hold 10^32 minus the difference).
  int subtract(BCD const& other);
  // Adds 5 at digit n and keeps digits 0 to n-1; returns the carry out
  // of digit 0. n of 32 or more changes nothing; below 0 clears all.
  int round(int n);
  // Keeps digits 0 to n-1 and clears the rest.
  void truncate(int n);
  // Shifts left until digit 0 is non-zero; returns the digits shifted.
  int normalizeLeft();

  bool isNormalLeft() const { return (high >> 60) != 0 || isZero(); }
  bool isZero() const { return (high | low) == 0; }
  int getDigit(int i) const;

  int dShl();                 // returns the digit that left digit 0
  int dShr();                 // returns the digit that left digit 31
  void shiftDigitIn(int d);   // shifts right, d enters at digit 0
  void dShl(int n);
  void dShr(int n);
  void bShl(int n);
  void bShr(int n);

  // The mantissas compared as unsigned 128-bit numbers.
  bool operator==(BCD const& o) const { return high == o.high && low == o.low; }
  bool operator!=(BCD const& o) const { return !(*this == o); }
  bool operator>(BCD const& o) const {
    return high != o.high ? high > o.high : low > o.low;
  }
  bool operator<(BCD const& o) const { return o > *this; }
  bool operator>=(BCD const& o) const { return !(o > *this); }
  bool operator<=(BCD const& o) const { return !(*this > o); }
};

// -1, 0 or 1 as a is smaller than, equal to or larger than b.
inline int compare(BCD const& a, BCD const& b) {
  return a > b ? 1 : (b > a ? -1 : 0);
}

// Debugging output: the high and low halves in the stream's base.
std::ostream& operator<<(std::ostream& out, BCD const& value);

#endif
