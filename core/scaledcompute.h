// COMPUTE in 128-bit integers: packed and zoned items read as whole
// numbers of their last digit, and the stores of such numbers.
//
// Generated code takes this form for a COMPUTE whose expression adds,
// subtracts and multiplies packed and zoned items and numeric literals,
// with at most one division at its top, when every value on the way has
// at most 31 digits from its highest possible digit down to its scale,
// and the quotient's digits down to the target's decimals are at most
// 32. The decimal form is then exact up to its one truncation, of the
// quotient to 32 digits, and that truncation drops nothing the store
// keeps: both forms store the same digits and set the same bits.
#ifndef SCALEDCOMPUTE_H
#define SCALEDCOMPUTE_H

#include "binarystore.h"
#include "fieldtypes.h"

// The item's value times 10 to its decimals, for 1 to 31 digits.
CobWide scaledValue(CobZchar const* field, int word);
CobWide scaledValue(CobPchar const* field, int word);

// Stores value x 10^-scale into a packed or zoned item of 1 to 31
// digits: the digits past the target's decimals dropped toward zero, the
// rest as a decimal store would. value x 10^(decimals - scale) must fit
// 128 bits.
template <typename Target>
void storeScaled(Target* target, int word, CobWide value, int scale, int keep);

// Stores dividend / divisor, truncated toward zero, the operands scaled
// so that the quotient counts the target's last digit. A zero divisor
// sets cblDivisionByZero and stores nothing.
template <typename Target>
void storeQuotient(Target* target, int word, CobWide dividend, CobWide divisor, int keep);

#endif
