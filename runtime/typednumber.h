// The number an operator typed into a numeric screen field, read the way
// the field shows its values, so that the text of the item's own value
// always gives that value back.
#ifndef TYPEDNUMBER_H
#define TYPEDNUMBER_H

#include "sidi.h"

// A numeric DISPLAY field. Without a decimal point the digits are the
// item's stored digits, as the field shows them: with an implied point
// (V) the last ones are the decimals, so 0001250 in 9(5)V99 is 12.50.
// Text with the program's decimal point is read as written. A sign
// before or after, CR, DB or an overpunched end digit make it negative.
// A text that is no number sets cblException.
SIDI typedDisplayNumber(char const* text, int length, int word);

// A numeric-edited field of size characters. Text laid out as the
// picture edits some value (what the field showed, or digits typed over
// it) is de-edited as a MOVE from the item does. Any other text is read
// free-form: blanks, check-protection asterisks, the currency sign and
// grouping characters are passed over, and the rest read as a number
// with its sign, CR or DB. A text that is no number sets cblException.
SIDI typedEditedNumber(char const* text, int length, char const* program, int word, int size);

#endif
