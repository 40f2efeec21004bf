// The text of an operand as console DISPLAY shows it, without line end,
// for every argument form generated code passes an operand in. Texts
// (items, literals, figurative constants, edited items) lose their
// trailing blanks: the text of an item whose content names something,
// such as the file name that ASSIGN USING keeps in a data item, never
// ends in the blanks that fill the item. Numbers give their value as
// DISPLAY shows a computed value: 12.5, -.5, 0.
#ifndef TOSTRING_H
#define TOSTRING_H

#include <string>
#include <type_traits>

#include "fieldtypes.h"
#include "sidi.h"

std::string toString(char const* text, int length);
std::string toString(CobXchar const* text, int length);
// A figurative constant or ALL literal: its text once.
std::string toString(char const* text, int length, int repeat);
// Edited items: their characters as they stand.
std::string toString(CobNEchar const* field, char const* program, int word);
std::string toString(CobAEchar const* field, char const* program, int word);

inline std::string toString(SIDI const& value) { return value.toString(); }

// A plain number: integer literals, ZERO, TRUE and FALSE, counters.
template <typename T>
inline typename std::enable_if<std::is_integral<T>::value && !std::is_same<T, char>::value,
                               std::string>::type
toString(T value) {
  if (std::is_signed<T>::value) return SIDI(static_cast<long long>(value)).toString();
  return SIDI(static_cast<unsigned long long>(value)).toString();
}

// A numeric field with its attribute word: zoned, packed, binary,
// native, floating-point and index items, TALLY and RETURN-CODE, and
// numeric literals written as a digit string with a separate sign.
template <typename Field>
inline typename std::enable_if<!std::is_same<Field, char>::value &&
                                   !std::is_same<Field, CobXchar>::value &&
                                   std::is_constructible<SIDI, Field const*, int>::value,
                               std::string>::type
toString(Field const* field, int word) {
  return SIDI(field, word).toString();
}

#endif
