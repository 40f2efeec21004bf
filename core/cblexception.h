// The process-wide word of decimal exception bits.
//
// Decimal operations never stop a computation: each fault sets one bit
// here and the computation goes on with a defined value. Generated code
// clears the word before a statement and tests it afterwards for
// ON SIZE ERROR; the core itself never clears it.
#ifndef CBLEXCEPTION_H
#define CBLEXCEPTION_H

extern int cblException;

enum CblExceptionBit {
  cblExponentOverflow = 0x1,    // an exponent above 99, held at 99
  cblExponentUnderflow = 0x2,   // an exponent below -99, held at -99
  cblDivisionByZero = 0x4,      // the quotient is zero
  cblValueTooLarge = 0x8,       // integer digits do not fit the target
  cblInvalidNumericText = 0x10, // a text that is not a number
  cblZeroToPower = 0x20,        // zero raised to a power
  cblNotANumber = 0x40          // a math function without a numeric result
};

// ON SIZE ERROR tests these bits: every bit that makes a later store
// leave its target unchanged, but invalid numeric text.
constexpr int sizeError = cblExponentOverflow | cblExponentUnderflow | cblDivisionByZero |
                          cblValueTooLarge | cblZeroToPower | cblNotANumber;
// Tested after a record number is moved into a relative key.
constexpr int overflowError = cblValueTooLarge;

#endif
