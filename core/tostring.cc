/*
 * Brings text and edited operands down to one routine that cuts trailing blanks; edited items
 * first get their length from editedSize().
 */
#include "tostring.h"

#include "editedmove.h"

std::string toString(char const* text, int length) {
  // A negative length counts as 0, and a text of blanks alone gives an empty string.
  int end = length > 0 ? length : 0;
  while (end > 0 && text[end - 1] == ' ') --end;
  return std::string(text, end);
}

std::string toString(CobXchar const* text, int length) {
  return toString(reinterpret_cast<char const*>(text), length);
}

std::string toString(char const* text, int length, int repeat) {
  (void)repeat;
  return toString(text, length);
}

std::string toString(CobNEchar const* field, char const* program, int word) {
  return toString(reinterpret_cast<char const*>(field), editedSize(program, word));
}

std::string toString(CobAEchar const* field, char const* program, int word) {
  return toString(reinterpret_cast<char const*>(field), editedSize(program, word));
}
