// ADD and SUBTRACT of one operand into a packed or zoned item, digit by
// digit in one 128-bit number where that computes what the decimal form
// would.
//
// The decimal form reads both operands as SIDI values, adds them and
// stores the sum. When the target has 1 to 31 digits and the source has
// no more decimals than the target, and no more than 31 digits once its
// decimals are lined up with the target's, both values and their sum are
// whole numbers of the target's last digit of at most 32 digits: these
// stores add the digits as read, lined up by a shift, and write them
// back through the same layouts. They give the same digits, sign and
// cblException bits, only faster; any other pair takes the decimal form.
// As there, nothing is stored while cblException is set; integer digits
// that do not fit set cblValueTooLarge and are dropped, or with a
// non-zero keep leave the target unchanged.
#ifndef DECIMALADD_H
#define DECIMALADD_H

#include "fieldtypes.h"

// target = target + source and target = target - source, for target and
// source each a CobZchar or a CobPchar item.
template <typename Target, typename Source>
void decimalAdd(Target* target, int targetWord, Source const* source, int sourceWord, int keep);
template <typename Target, typename Source>
void decimalSubtract(Target* target, int targetWord, Source const* source, int sourceWord,
                     int keep);

// target = target + units x 10^-decimals, decimals being the target's:
// an integer literal already scaled to the target (SUBTRACT passes it
// negated).
template <typename Target>
void decimalAdd(Target* target, int targetWord, long long units, int keep);

#endif
