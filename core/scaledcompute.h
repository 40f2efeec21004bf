// COMPUTE in 128-bit integers: packed and zoned items read as whole
// numbers of their last digit, and the stores of such numbers.
//
// Generated code takes this form for a COMPUTE whose expression adds,
// subtracts and multiplies packed, zoned and binary items and numeric
// literals,
// with at most one division at its top, when every value on the way has
// at most 31 digits from its highest possible digit down to its scale,
// and the quotient's digits down to the target's decimals are at most
// 32. The decimal form is then exact up to its one truncation, of the
// quotient to 32 digits, and that truncation drops nothing the store
// keeps: both forms store the same digits and set the same bits.
//
// Where every value on the way, and the value lined up with the target's
// decimals, has at most 18 digits, the same expression computes in
// long long, which g++ compiles and the machine runs at less cost; the
// 64-bit reads and stores give what the 128-bit ones give for the same
// value.
#ifndef SCALEDCOMPUTE_H
#define SCALEDCOMPUTE_H

#include "binarystore.h"
#include "fieldtypes.h"

// The item's value times 10 to its decimals, for 1 to 31 digits.
CobWide scaledValue(CobZchar const* field, int word);
CobWide scaledValue(CobPchar const* field, int word);
// The same for 1 to 18 digits.
long long scaledValue64(CobZchar const* field, int word);
long long scaledValue64(CobPchar const* field, int word);

// Stores value x 10^-scale into a packed or zoned item of 1 to 31
// digits: the digits past the target's decimals dropped toward zero, or
// rounded half up with the word's ROUNDED bit, the rest as a decimal
// store would. value x 10^(decimals - scale) must fit 128 bits.
template <typename Target>
void storeScaled(Target* target, int word, CobWide value, int scale, int keep);
// The same for a value x 10^(decimals - scale) that fits 64 bits.
template <typename Target>
void storeScaled(Target* target, int word, long long value, int scale, int keep);

// Stores dividend / divisor, truncated toward zero, the operands scaled
// so that the quotient counts the target's last digit; the word has no
// ROUNDED bit. A zero divisor sets cblDivisionByZero and stores nothing.
template <typename Target>
void storeQuotient(Target* target, int word, CobWide dividend, CobWide divisor, int keep);
// The same for operands of at most 18 digits.
template <typename Target>
void storeQuotient(Target* target, int word, long long dividend, long long divisor, int keep);

#endif
