// Moves into edited items, whose runtime arguments are the typed address,
// the picture program and the attribute word.
//
// The numeric-edited move itself and the reading of a numeric-edited item
// are members of SIDI; these are the text forms that generated code calls.
#ifndef EDITEDMOVE_H
#define EDITEDMOVE_H

#include "fieldtypes.h"

// The bytes an edited item occupies: its picture's characters, and one
// more for a separate sign (bit 0x10 of the word).
int editedSize(char const* program, int word);

// A numeric text edited into a numeric-edited item: the text is read as
// a number and stored with size-error flag 0. The last argument is not
// used.
void move(CobNEchar* target, char const* program, int word, char const* text, int length, int);

// Alphanumeric-edited: the source's characters fill the 9, A and X
// positions in turn, spaces once it is used up (or, with `all`, it starts
// again); insertion characters stand as the picture has them. The word is
// not used.
void move(CobAEchar* target, char const* program, int word, char const* source, int length,
          int all);

#endif
