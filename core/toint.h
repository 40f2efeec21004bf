// The integer of a decimal text, as the compiler reads level numbers and
// the ordinals of SYMBOLIC CHARACTERS.
#ifndef TOINT_H
#define TOINT_H

// An optional '+' or '-', then digits up to the first other character.
// No blanks are skipped: " 5" gives 0, as does a text without digits.
// Too many digits wrap around instead of overflowing.
int toInt(char const* text);

#endif
