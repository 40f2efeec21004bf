#ifndef INTRINSICS_H
#define INTRINSICS_H

// Test stand-in of the HP-3000 intrinsics that the test programs call,
// with C linkage; their prototypes match the test intrinsic table
// (COBINTR beside this header). Each sets the condition code that CCODE
// gives: 0 when it did its work, -1 when it could not.

extern "C" {
// The decimal text of value into text (at most 10 characters); its
// length.
short ASCII(int value, short base, char* text);
// Writes length characters of text and a line end on standard output.
void PRINT(char* text, short length, short control);
}

#endif
