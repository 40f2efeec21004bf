// How a store places a value's digits on its target's digit positions.
//
// Internal to the core: the stores of sidi_store.cc and the edited move
// share it. Generated code never sees this header.
#ifndef DIGITALIGN_H
#define DIGITALIGN_H

#include "bcd128.h"
#include "sidi.h"

namespace digitAlign {

// The target's digit positions: d digits, c of them decimals. A native
// target has neither and keeps every integer digit of the value.
struct Positions {
  int digits;
  int decimals;
  bool native;
};

// The value's digits aligned on the target's positions, digit 0 on its
// first position, rounded half up when asked; `digits` gets the number of
// positions to write. Integer digits that do not fit set bit 0x8 and are
// dropped; false when the size-error flag then forbids the store.
bool alignDigits(SIDI const& value, Positions target, bool rounded, int sizeErrorFlag,
                 u128& aligned, int& digits);

}  // namespace digitAlign

#endif
