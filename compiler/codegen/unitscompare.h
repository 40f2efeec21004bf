#ifndef UNITSCOMPARE_H
#define UNITSCOMPARE_H

// Numeric relations in whole numbers: packed, zoned and binary items and
// numeric literals compared as their units (the value times 10 to the
// scale), in 64-bit integers, instead of as decimal numbers.

#include "cgen.h"

class Descriptor;

// left op right (op as C++ prints it) when both operands have units of
// at most 18 digits at a common scale (a binary item as it is, up to 19),
// and not both are literals; null otherwise. Packed items give their
// units through decimalUnits and zoned ones through comparedUnits, which
// read them as the decimal comparison does, so the result is the decimal
// comparison's for any content (a zoned item filled with HIGH-VALUES,
// LOW-VALUES or spaces beyond every number).
Clip* unitsCompare(const Descriptor& left, const Descriptor& right, const char* op);

#endif
