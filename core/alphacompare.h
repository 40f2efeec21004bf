// Comparison of alphanumeric operands, as IF and EVALUATE compare them.
//
// Bytes compare as unsigned values. Operands of different lengths
// compare as if the shorter one were extended with spaces; an ALL
// literal (or figurative constant) is instead repeated over the other
// operand's length, and one longer than the other operand is cut to it.
#ifndef ALPHACOMPARE_H
#define ALPHACOMPARE_H

// Negative, 0 or positive as a is below, equal to or above b.
int compare(void const* a, int aLength, void const* b, int bLength);
// The same, where an operand whose all flag is non-zero repeats itself.
int compare(void const* a, int aLength, int aAll, void const* b, int bLength, int bAll);

#endif
