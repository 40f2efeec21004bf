// The text of an item whose content names something, such as the file
// name that ASSIGN USING keeps in a data item: its bytes with the
// trailing blanks cut. Generated code passes the item in its argument
// form: a text address and a length, or a character address and a
// length for an edited or numeric display item.
#ifndef TOSTRING_H
#define TOSTRING_H

#include <string>

#include "fieldtypes.h"

std::string toString(char const* text, int length);
std::string toString(CobXchar const* text, int length);

#endif
